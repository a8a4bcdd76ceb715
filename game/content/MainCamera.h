#pragma once
// The camera every scene of the game starts with: tagged "MainCamera", looking along +z from
// z = −10, half-height 11.04 world units on a 9:16 screen and widened or narrowed to keep that
// width on other screens.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace game {

/// Creates the scene's main camera, cleared to `background`.
engine::Camera* CreateMainCamera(engine::Color background);

}  // namespace game
