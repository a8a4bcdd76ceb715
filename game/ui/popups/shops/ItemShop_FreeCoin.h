#pragma once
// ItemShop_FreeCoin: the daily free coins, claimable once per local calendar day. The button is
// refreshed whenever the entry shows, and a claim is refused unless the day is new at that
// moment.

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

class ItemShop_FreeCoin : public engine::Component {
 public:
  ItemShop_FreeCoin() = default;
  bool operator==(const ItemShop_FreeCoin&) const = default;

  ConfigItemShopData itemShopData;
  engine::Ref<engine::Text> txtCounItem;
  engine::Ref<VelaUIButton> btnBuy;
  /// Raised after a claim was granted.
  engine::Runtime<engine::Event<>> OnClaimed;

  /// The button is interactable only on a new local day since the last claim.
  void Init_ItemShop();
  /// Grants today's free line, once.
  void Claim();

 protected:
  void OnEnable() override { Init_ItemShop(); }
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Runtime<engine::Event<>::Token> claimToken_;
};

}  // namespace game
