#pragma once
// The game scene's win, lose and pause popups.

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GamePlayManager;

/// Builds them under `canvas` and wires `controller`'s winPopup, losePopup and pausePopup.
void BuildResultPopups(GamePlayManager& controller, engine::Transform& canvas);

}  // namespace game
