#pragma once
// ChestPopup: the chest that opens when the menu's chest button is tapped at a full counter.
// Opening rolls its rewards (ChestRoll), shows the closed chest flying in and shaking, bursts
// it open over light rays and confetti, lays out the reward tiles and finally offers the claim
// button. Claim grants the rewards once per opening; for a full chest it first empties the
// saved chest counter, so that a chest closed by a crash before the claim is still full at the
// next start. The timeline runs on game time. Main thread.
//
// Lifecycle: built active, so that Awake claims `instance` and wires the buttons before it
// deactivates the popup; opened → built and timeline (3.5 s) → claimed (once) →
// popup hidden → deactivated.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/io/Template.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/session/PlayScreens.h"

namespace engine {
class ParticleEffect;
class Transform;
}  // namespace engine

namespace game {

class RewardItem;
class VelaUIButton;
class VelaUIView;

class ChestPopup : public engine::Component, public ChestScreen {
 public:
  ChestPopup() = default;
  bool operator==(const ChestPopup&) const = default;

  /// The chest popup of the loaded scene, or null.
  static inline engine::InstanceHandle<ChestPopup> instance;

  engine::Ref<VelaUIButton> btnClaim;
  /// The panel with the rewards and the claim button.
  engine::Ref<VelaUIView> popup;
  /// Swallows taps once the claim is under way.
  engine::Ref<engine::GameObject> lockGroup;
  /// Light rays, the open chest, the closed chest.
  engine::Ref<engine::GameObject> objLight;
  engine::Ref<engine::GameObject> objChest;
  engine::Ref<engine::GameObject> objChest2;
  engine::Runtime<bool> claimed;
  engine::Runtime<std::vector<ConfigItemShopData>> listDatas;
  /// The reward tiles, one template per SHOPITEM.
  engine::Template itemCoinTemplate;
  engine::Template itemUndoTemplate;
  engine::Template itemSuggestTemplate;
  engine::Template itemShuffleTemplate;
  engine::Ref<engine::Transform> contentReward;
  /// The burst (fx1, fx2) and the sparkle over the rewards (fx3).
  engine::Ref<engine::ParticleEffect> fx1;
  engine::Ref<engine::ParticleEffect> fx2;
  engine::Ref<engine::ParticleEffect> fx3;

  /// Rolls the rewards (a full chest holds 1–2 suggest boosters) and plays the opening; does
  /// nothing while the popup is open.
  void OpenChestPopup(bool isFullStar) override;
  /// The claim button's action: once per opening, grants every reward in list order.
  void Claim();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Build();
  void PlayOpening();
  void OnPopupHidden();

  engine::Runtime<bool> isFullChest_;
  engine::Runtime<std::vector<engine::Ref<RewardItem>>> tiles_;
};

}  // namespace game
