#pragma once
// The game scene's chest and reward popups.

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GamePlayManager;

/// Builds them under `canvas` and wires `controller`'s chestPopup and rewardPopup.
void BuildRewardPopups(GamePlayManager& controller, engine::Transform& canvas);

}  // namespace game
