#pragma once
// The game scene's coin shop and the buy-booster popup.

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GamePlayManager;

/// Builds them under `canvas` and wires `controller`'s shopPopup and buyItemPopup.
void BuildShopPopups(GamePlayManager& controller, engine::Transform& canvas);

}  // namespace game
