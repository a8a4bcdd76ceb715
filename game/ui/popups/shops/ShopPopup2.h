#pragma once
// ShopPopup2: the coin shop. One entry per pack of the catalogue in force (PurchaserManager),
// each with its picture, coins, price and buy button. The scene provides at least one entry;
// the list grows by copying the first and never shrinks (surplus entries are deactivated). The
// list follows every catalogue change from the shop's first frame until it is destroyed, and
// scrolls back to the top at every opening. The shop never changes the game state.
//
// Pack pictures are taken from the entries' own pictures, in list order, the first time the
// list is filled: icon "coinsN" shows picture N; an icon past them shows none.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/services/LumenSdk.h"
#include "game/session/PlayScreens.h"

namespace engine {
class ScrollRect;
class Sprite;
}  // namespace engine

namespace game {

class ItemShopIAP;
class VelaUIButton;
class VelaUIView;

class ShopPopup2 : public engine::Component, public ShopScreen, public CoinShopScreen {
 public:
  ShopPopup2() = default;
  bool operator==(const ShopPopup2&) const = default;

  /// The shop of the loaded scene, if any.
  static inline engine::InstanceHandle<ShopPopup2> instance;

  engine::Ref<VelaUIView> popup;
  engine::Ref<VelaUIButton> btnClose;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::ScrollRect> scrollView;
  std::vector<engine::Ref<ItemShopIAP>> listItemShopIAPs;
  /// The pack pictures, captured on first use; none before.
  engine::Runtime<std::optional<std::vector<std::shared_ptr<engine::Sprite>>>> offerIcons;

  /// Refreshes the list, asks for a newer catalogue, activates the shop and shows it.
  void OpenPopup() override;
  /// Fills the list from the catalogue in force.
  void InitIAP();
  bool IsOpen() const override;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Coroutine ShowSequence();
  void Unwire();

  engine::Runtime<std::optional<engine::Event<>::Token>> catalogToken_;
  engine::Runtime<engine::Event<>::Token> showToken_;
  engine::Runtime<engine::Event<>::Token> hideToken_;
  engine::Runtime<engine::Event<>::Token> closeToken_;
};

}  // namespace game
