#pragma once
// The shops: the coin shop (with, in the menu, the daily free coins, the starter offer and the
// booster lines), the game scene's buy-booster popup, and the starter-pack popup. Every object
// a shop component references through a named field carries that field's name.

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class GamePlayManager;
class ShopPopup2;
class StartPackPopup;

/// Builds the game scene's coin shop and buy-booster popup under `canvas` and wires
/// `controller`'s shopPopup and buyItemPopup.
void BuildShopPopups(GamePlayManager& controller, engine::Transform& canvas);

/// The coin shop "shopPopup" under `canvas`, inactive; with `boosterLines` (the menu's) it also
/// lists the daily free coins with their countdown, the starter offer and boosters for coins.
ShopPopup2* BuildShopPopup(engine::Transform& canvas, bool boosterLines);

/// The starter-pack popup "startPackPopup" under `canvas`, inactive.
StartPackPopup* BuildStartPackPopup(engine::Transform& canvas);

}  // namespace game
