#pragma once
// WinPopup2: the popup of a cleared board. It records the level's stars and the chest's stars
// when it opens, reveals the stars one by one on game time, and grants the win's coins once,
// when the player goes on to the next level or home. The input-blocking lockGroup is up while
// it animates and while it leaves. Main thread.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/session/PlayScreens.h"

namespace engine {
class Text;
}

namespace game {

class VelaUIButton;
class VelaUIView;

class WinPopup2 : public engine::Component, public WinScreen {
 public:
  WinPopup2() = default;
  bool operator==(const WinPopup2&) const = default;

  /// The live win popup; null when none is loaded.
  static inline engine::InstanceHandle<WinPopup2> instance;

  /// The three stars, in order, each with a view.
  std::vector<engine::Ref<engine::GameObject>> listStars;
  /// The stars' background (not driven by code).
  engine::Ref<engine::GameObject> bgStars;
  engine::Ref<VelaUIView> popupReward;
  engine::Runtime<bool> rewardClaimed;
  /// Kept hidden.
  engine::Ref<VelaUIButton> btnClaim;
  /// An alternative action panel no step of the popup shows; kept hidden.
  engine::Ref<VelaUIView> popupAction;
  engine::Ref<VelaUIButton> btnNextLevel;
  engine::Ref<VelaUIButton> btnHome;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Runtime<int> countStar;
  engine::Runtime<int> coinValue;
  engine::Runtime<int> addStar;
  engine::Runtime<int> level;
  /// Shows the coins the win grants ("+N").
  engine::Ref<engine::Text> txtCoinValue;

  /// Records the stars of `_level` and the chest's, then reveals the popup. `_coinValue` (the
  /// level's configured value) is not used: the coins follow the stars.
  void ShowWinPopup(int _level, int _countStar, int _coinValue) override;
  /// Grants the win's coins, at most once per ShowWinPopup.
  void GrantCoinReward();
  void TouchNextLevel();
  void TouchHome();

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Coroutine Reveal();
};

}  // namespace game
