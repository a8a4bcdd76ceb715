#pragma once
// BuyItemPopup: the in-level popup that sells one booster for 100 coins when the player
// presses a booster with none left. The game scene's controller sets SHOP before opening it;
// the popup stays open after a purchase (the player may buy again), opens the game scene's coin
// shop over itself when coins are short, and sets PLAYING again once it has hidden.

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/session/PlayScreens.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

class VelaUIButton;
class VelaUIView;

class BuyItemPopup : public engine::Component, public BuyItemScreen {
 public:
  BuyItemPopup() = default;
  bool operator==(const BuyItemPopup&) const = default;

  static inline engine::InstanceHandle<BuyItemPopup> instance;

  static constexpr const char* kDesUndo = "Tap to recall the first tile in the Display Bar";
  static constexpr const char* kDesSuggest = "Can automatically clear a group of tile one tapped";
  static constexpr const char* kDesShuffle = "Tap to rearrange the order of tiles on the map";

  engine::Ref<VelaUIButton> btnClose;
  engine::Ref<VelaUIButton> btnBuy;
  engine::Ref<VelaUIView> popup;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Text> txtDes;
  std::shared_ptr<engine::Sprite> sprite_Undo;
  std::shared_ptr<engine::Sprite> sprite_Suggest;
  std::shared_ptr<engine::Sprite> sprite_Shuffle;
  /// The line on offer.
  ConfigItemShopData configItemShop;

  /// Offers one booster of `itemType` for COIN_PRICE_ITEM coins.
  void OpenBuyItemPopup(ConfigTypes::ITEMHELP_TYPE itemType) override;
  /// Buys the line on offer.
  void Buy();

 protected:
  void Awake() override { instance.Claim(this); }
  void Start() override;
  void OnDestroy() override;

 private:
  void FillCard();
  void ShowTimeline();
  void Finish();

  engine::Runtime<engine::Event<>::Token> closeToken_;
  engine::Runtime<engine::Event<>::Token> buyToken_;
  engine::Runtime<engine::Event<>::Token> hideToken_;
};

}  // namespace game
