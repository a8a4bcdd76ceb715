#pragma once
// RewardPopup: shows a reward list its caller gives, over turning light rays, and grants it
// when the player closes the popup. Closing raises the input overlay at once, which with the
// buttons' click lockout is what stops a second grant. In the game scene the end of the hide
// hands play back to the controller. Timelines run on game time. Main thread.
//
// Lifecycle: built active, so that Awake claims `instance` and wires the button and the hide
// before it deactivates the popup; opened → shown (1.0 s) → closed: granted, hidden
// → deactivated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/io/Template.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/session/PlayScreens.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class RewardItem;
class VelaUIButton;
class VelaUIView;

class RewardPopup : public engine::Component, public RewardScreen {
 public:
  RewardPopup() = default;
  bool operator==(const RewardPopup&) const = default;

  /// The reward popup of the loaded scene, or null.
  static inline engine::InstanceHandle<RewardPopup> instance;

  engine::Ref<VelaUIButton> btnClose;
  engine::Ref<VelaUIView> popup;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::GameObject> objLight;
  /// The "collect" caption; scene data only.
  engine::Ref<engine::GameObject> txtCollect;
  engine::Runtime<std::vector<ConfigItemShopData>> listDatas;
  /// The reward tiles, one template per SHOPITEM.
  engine::Template itemCoinTemplate;
  engine::Template itemUndoTemplate;
  engine::Template itemSuggestTemplate;
  engine::Template itemShuffleTemplate;
  engine::Ref<engine::Transform> contentReward;

  /// Shows `listDatas` and grants them when the player closes the popup.
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& listDatas) override;
  /// The close button's action: grants every entry and hides the popup 0.1 s later.
  void Close();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnPopupHidden();

  engine::Runtime<std::vector<engine::Ref<RewardItem>>> tiles_;
};

}  // namespace game
