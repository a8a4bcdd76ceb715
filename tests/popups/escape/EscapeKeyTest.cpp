// Esc in the game scene: it pauses a level being played, then continues through the pause
// popup's own button once that button shows; it leaves the win popup alone, whose coins are
// granted only through its buttons, and does nothing while a popup's input lock is up.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/ui/popups/result/PausePopup2.h"
#include "game/ui/popups/result/WinPopup2.h"
#include "tests/hud/PlaySceneFixture.h"

namespace game::testing {
namespace {

class EscapeKeyTest : public PlaySceneFixture {
 protected:
  void Escape() {
    engine::Input::QueueKey({"escape", true});
    app.Step();
    engine::Input::QueueKey({"escape", false});
    app.Step();
  }
  PausePopup2& Pause() { return *Controller().pausePopup->GetComponent<PausePopup2>(); }
};

TEST_F(EscapeKeyTest, PausesThenContinuesThroughThePausePopupsOwnButton) {
  Open(5);
  UntilPlaying();
  Escape();
  EXPECT_EQ(Config::gameState, GAME_STATE::PAUSE);
  ASSERT_TRUE(Pause().lockGroup->activeSelf()) << "the panel is still coming in";
  Escape();
  Seconds(1);
  EXPECT_EQ(Config::gameState, GAME_STATE::PAUSE) << "no press while the popup's lock is up";

  Escape();
  Seconds(1);
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
  EXPECT_FALSE(Controller().pausePopup->activeSelf());
}

TEST_F(EscapeKeyTest, LeavesTheWinPopupAlone) {
  Open(6);
  UntilPlaying();
  Config::SetCoin(40);
  Config::gameState = GAME_STATE::WIN;
  WinPopup2& win = *Controller().winPopup->GetComponent<WinPopup2>();
  win.ShowWinPopup(6, 3, 0);
  Seconds(1.5);
  Escape();
  Seconds(1);
  EXPECT_EQ(Config::currCoin, 40) << "no coins without the player's choice";
  EXPECT_TRUE(Controller().winPopup->activeSelf());
  EXPECT_FALSE(Controller().pausePopup->activeSelf());
  EXPECT_EQ(Config::gameState, GAME_STATE::WIN);
}

}  // namespace
}  // namespace game::testing
