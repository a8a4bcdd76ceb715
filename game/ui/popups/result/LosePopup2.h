#pragma once
// LosePopup2: the popup of a full bar. It offers one continue per level for 100 coins (or the
// coin shop when the player has fewer), then restart and home; a level that has used its
// continue goes straight to restart and home. A showing takes one way on: after a paid
// continue or "no thanks", further taps of either do nothing until the next ShowLosePopup.
// Waits are on game time; the lockGroup is up while it animates. Main thread.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/session/PlayScreens.h"

namespace engine {
class RectTransform;
}

namespace game {

class VelaUIButton;
class VelaUIView;

class LosePopup2 : public engine::Component, public LoseScreen {
 public:
  enum class REWARD_ACTION : std::int32_t { REVIVE = 0, CLOSE = 1 };

  LosePopup2() = default;
  bool operator==(const LosePopup2&) const = default;

  /// The live lose popup; null when none is loaded.
  static inline engine::InstanceHandle<LosePopup2> instance;

  /// The continue panel.
  engine::Ref<VelaUIView> popupReward;
  /// A caption of the continue panel (not driven by code).
  engine::Ref<engine::RectTransform> txtCleanAllBoxs;
  engine::Ref<VelaUIButton> btnContinue_Coin;
  engine::Ref<VelaUIButton> btnNoThanks;
  /// The restart and home panel.
  engine::Ref<VelaUIView> popupAction;
  engine::Ref<VelaUIButton> btnRestart;
  engine::Ref<VelaUIButton> btnHome;
  engine::Ref<engine::GameObject> lockGroup;
  /// What follows the continue panel's hide.
  engine::Runtime<REWARD_ACTION> rewardAction{REWARD_ACTION::CLOSE};
  engine::Runtime<int> level;
  engine::Runtime<bool> isRevive;

  /// Shows the continue offer, or restart and home at once when `_isRevive` (the level has
  /// used its continue).
  void ShowLosePopup(int _level, bool _isRevive) override;
  /// Pays 100 coins and goes on playing, or opens the coin shop with fewer coins.
  void TouchContinue();
  void TouchNoThanks();
  void TouchRestart();
  void TouchHome();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void PopupReward_HideView_Finished();
  engine::Coroutine ContinueSequence();
  engine::Coroutine ActionSequence();

  /// This showing took its way on (a paid continue or "no thanks").
  engine::Runtime<bool> isChosen;
};

}  // namespace game
