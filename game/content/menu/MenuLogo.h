#pragma once
// The game's logo as the loading scene and the menu show it: the fruit trio over a wooden
// ribbon with the title.

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::menu {

inline constexpr const char* kGameTitle = "Orchard Trio";

/// The logo "logo" under `parent`, centred `offset` above its middle.
engine::GameObject* GameLogo(engine::Transform& parent, engine::Vec2 offset);

}  // namespace game::menu
