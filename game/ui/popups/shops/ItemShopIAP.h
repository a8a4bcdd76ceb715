#pragma once
// ItemShopIAP: one coin-pack entry of the coin shop: the pack's picture, coins and price, and a
// buy button that starts the purchase at the click itself (not after its animation). The buy
// button is usable only while the entry has an offer and the services session can buy now.

#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/profile/ConfigPackData.h"
#include "game/services/CoinOffer.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class VelaUIButton;

class ItemShopIAP : public engine::Component {
 public:
  ItemShopIAP() = default;
  bool operator==(const ItemShopIAP&) const = default;

  /// The item pack this entry lists (read by the item-pack variant).
  ConfigPackData configPackData;
  engine::Ref<VelaUIButton> btnBuy;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtCoinCount;
  engine::Ref<engine::Image> offerIcon;
  std::optional<CoinOffer> offer;

  /// Shows `value` with `icon` (no picture when null) and refreshes the buy button.
  void Bind(const CoinOffer& value, std::shared_ptr<engine::Sprite> icon);
  /// The buy button is interactable only with an offer and a session that can buy now.
  void InitIAP();
  /// Starts the purchase of the entry's offer.
  void TouchBuy();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Runtime<engine::Event<>::Token> buyToken_;
};

}  // namespace game
