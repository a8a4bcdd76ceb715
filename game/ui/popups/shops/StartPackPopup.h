#pragma once
// StartPackPopup: the starter-pack offer. Buying it is not available: its price reads empty and
// its buy button is never interactable; a press would only say "Unable to start payment".
// The pack's lines come in one after another once the panel has shown.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/profile/ConfigPackData.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class ItemPack;
class VelaUIButton;
class VelaUIView;

class StartPackPopup : public engine::Component {
 public:
  StartPackPopup() = default;
  bool operator==(const StartPackPopup&) const = default;

  static inline engine::InstanceHandle<StartPackPopup> instance;
  static constexpr const char* kPaymentUnavailable = "Unable to start payment";

  ConfigPackData configPackData;
  std::vector<engine::Ref<ItemPack>> listItemPack;
  engine::Ref<VelaUIButton> btnClose;
  engine::Ref<VelaUIButton> btnBuy;
  engine::Ref<VelaUIView> popup;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::GameObject> lockGroup;

  /// Activates the popup and plays its entrance.
  void ShowStartPack();
  /// Fills each pack line from the pack's lines.
  void InitPacks();
  /// Empty price, buy button not interactable.
  void InitIAP();
  /// What a press of the buy button does: the notice, without sound.
  void Buy();

 protected:
  void Awake() override { instance.Claim(this); }
  void Start() override;
  void OnDestroy() override;

 private:
  void ShowTimeline();

  engine::Runtime<engine::Event<>::Token> catalogToken_;
  engine::Runtime<engine::Event<>::Token> closeToken_;
  engine::Runtime<engine::Event<>::Token> buyToken_;
  engine::Runtime<engine::Event<>::Token> hideToken_;
};

}  // namespace game
