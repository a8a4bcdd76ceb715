#pragma once
// ItemShop: a booster (or coin) line sold for coins. Too few coins: "Not enough Coin!" and
// nothing else; otherwise the price is charged, the line granted and "Buy Success!" told.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/profile/ConfigItemShopData.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class VelaUIButton;

/// The shops' two notices.
inline constexpr const char* kNotEnoughCoin = "Not enough Coin!";
inline constexpr const char* kBuySuccess = "Buy Success!";

class ItemShop : public engine::Component {
 public:
  ItemShop() = default;
  bool operator==(const ItemShop&) const = default;

  ConfigItemShopData itemShopData;
  engine::Ref<engine::Text> txtCounItem;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<VelaUIButton> btnBuy;

  /// Buys the line for its price in coins.
  void Buy();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Runtime<engine::Event<>::Token> buyToken_;
};

}  // namespace game
