#pragma once
// The game scene "Play": the world camera fitted to the screen's width, the background, the
// game-scene controller (which copies the level's board when it starts) and its HUD.

#include "game/session/SceneNames.h"

namespace game {

/// Registers the scene "Play".
void RegisterPlayScene();

}  // namespace game
