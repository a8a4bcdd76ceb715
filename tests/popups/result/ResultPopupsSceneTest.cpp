// The win, lose and pause popups on the real "Play" scene: what each records and grants and
// when, the paid continue, pause and resume, the switches, and every named field showing.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/sound/MusicManager.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/result/LosePopup2.h"
#include "game/ui/popups/result/PausePopup2.h"
#include "game/ui/popups/result/WinPopup2.h"
#include "tests/hud/PlaySceneFixture.h"

namespace game::testing {
namespace {

// Drives the three result popups by calling their touch methods directly and moving game time on
// with Seconds or app.Step between checks. A typical test opens a level, waits until it is
// playing, sets up Config, shows a popup through its own method or the controller, then compares
// Config, the save and the visible fields. Because the calls bypass the pointer, a raised
// lockGroup does not stop them, so repeated calls exercise the popups' own guards.
class ResultPopupsSceneTest : public PlaySceneFixture {
 protected:
  // A field counts as shown only when its reference is set and its object and all its parents are
  // active, so a button left active inside a hidden panel is not shown. Components are asked
  // through their game object.
  template <class T>
  static bool Shown(const engine::Ref<T>& field) {
    if constexpr (std::is_same_v<T, engine::GameObject>)
      return field && field->activeInHierarchy();
    else
      return field && field->gameObject().activeInHierarchy();
  }
  // Looked up through the controller at each call, so a test that calls Open again in a loop reads
  // the popup the controller holds at that moment.
  WinPopup2& Win() { return *Controller().winPopup->GetComponent<WinPopup2>(); }
  LosePopup2& Lose() { return *Controller().losePopup->GetComponent<LosePopup2>(); }
  PausePopup2& Pause() { return *Controller().pausePopup->GetComponent<PausePopup2>(); }
};

TEST_F(ResultPopupsSceneTest, WinRecordsStarsAtOnceAndGrantsItsCoinsOnceWhenGoingOn) {
  struct Row {
    int stars, coins;
  };
  for (const Row& row : {Row{0, 0}, Row{1, 2}, Row{2, 3}, Row{3, 5}}) {
    SCOPED_TRACE(row.stars);
    Open(6);
    UntilPlaying();
    Config::SetCoin(40);
    Config::SetChestCountStar(4);
    Config::gameState = GAME_STATE::WIN;
    Win().ShowWinPopup(6, row.stars, 9);
    // Read without stepping time: the star record and the chest counter must be written inside
    // ShowWinPopup, not at the end of its animation.
    EXPECT_EQ(Config::LevelStar(6), row.stars);
    EXPECT_EQ(Config::GetChestCountStar(), 4 + row.stars);
    EXPECT_TRUE(Shown(Win().lockGroup));
    Seconds(1.5);
    EXPECT_FALSE(Shown(Win().lockGroup)) << "down once next is shown";
    EXPECT_TRUE(Shown(Win().btnNextLevel));
    EXPECT_TRUE(Shown(Win().btnHome));
    // Slots light from the left: with 2 stars, slots 0 and 1 show and slot 2 does not.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Shown(Win().listStars[i]), i < row.stars) << i;
    EXPECT_EQ(Config::currCoin, 40) << "nothing before the player goes on";

    // Both calls can pay the reward, but the showing may pay only once: with 3 stars the balance
    // goes from 40 to 45, not 50.
    Win().GrantCoinReward();
    Win().TouchNextLevel();
    EXPECT_EQ(Config::currCoin, 40 + row.coins);
    EXPECT_EQ(LumenSave::GetInt("coin", 0), 40 + row.coins);
    EXPECT_TRUE(Shown(Win().lockGroup));
    app.Step(2);
    EXPECT_EQ(Config::currCoin, 40 + row.coins) << "once per showing";
    // Empties the stored star list and has Config read it again, so the next row meets level 6
    // without a record. Otherwise the 2 star row would find the 1 star just won and add only 1 to
    // the chest.
    LumenSave::Set("levelStar", std::string("[]"));
    Config::GetLevelStar();
  }
}

TEST_F(ResultPopupsSceneTest, TheChestGainsStarsOverTheWonLevelsOwnRecord) {
  struct Row {
    int record, stars, chest, expected;
  };
  // Only the improvement is added, and the counter stops at 15: 3 stars over a record of 2 turn 5
  // into 6, 2 over 3 leave 5, and 3 new stars on 14 give 15 rather than 17.
  for (const Row& row : {Row{0, 3, 0, 3}, Row{2, 3, 5, 6}, Row{3, 2, 5, 5}, Row{0, 3, 14, 15}}) {
    SCOPED_TRACE(row.record);
    Open(12);
    // The level list last picked level 1, which holds three stars.
    Config::SetLevelStar(1, 3);
    // Sets a trap for reading the record of the selected level instead of the won one: with level
    // 1's three stars as the record, the first row would add nothing and leave the chest at 0
    // instead of 3.
    Config::currSelectLevel = 1;
    if (row.record) Config::SetLevelStar(12, row.record);
    Config::SetChestCountStar(row.chest);
    Win().ShowWinPopup(12, row.stars, 0);
    // addStar holds the gain before the chest's limit: it is 3 in the last row, although the
    // counter rises only from 14 to 15.
    EXPECT_EQ(Win().addStar, std::max(0, row.stars - row.record));
    EXPECT_EQ(Config::GetChestCountStar(), row.expected);
    EXPECT_EQ(Config::LevelStar(12), std::max(row.record, row.stars)) << "the better one is kept";
    LumenSave::Set("levelStar", std::string("[]"));
    Config::GetLevelStar();
  }
}

TEST_F(ResultPopupsSceneTest, TheLoseOffersEveryFieldThenRestartAndHome) {
  Open(2);
  UntilPlaying();
  Controller().SetGameLose();
  LosePopup2& lose = Lose();
  EXPECT_TRUE(Shown(lose.lockGroup));
  Seconds(0.5);
  EXPECT_TRUE(Shown(lose.popupReward));
  EXPECT_TRUE(Shown(lose.txtCleanAllBoxs));
  EXPECT_TRUE(Shown(lose.btnContinue_Coin));
  EXPECT_FALSE(Shown(lose.btnNoThanks)) << "no thanks comes 2.5 s after continue";
  EXPECT_FALSE(Shown(lose.lockGroup));
  // This brings the showing to 3.1 s. Continue was up by 0.5 s, so its 2.5 s lead has ended by 3.0
  // s at the latest.
  Seconds(2.6);
  EXPECT_TRUE(Shown(lose.btnNoThanks));

  lose.TouchNoThanks();
  EXPECT_TRUE(Shown(lose.lockGroup));
  Seconds(1);
  EXPECT_FALSE(Shown(lose.popupReward));
  EXPECT_TRUE(Shown(lose.popupAction));
  EXPECT_TRUE(Shown(lose.btnRestart));
  EXPECT_TRUE(Shown(lose.btnHome));
  EXPECT_FALSE(Shown(lose.lockGroup));
  lose.TouchContinue();
  EXPECT_EQ(Config::gameState, GAME_STATE::LOSE) << "the showing already took its way";
}

TEST_F(ResultPopupsSceneTest, ContinueBelowAHundredOpensTheShopAndAtAHundredRevivesOnce) {
  Open(2);
  UntilPlaying();
  // One coin below the price, the highest balance that still leads to the shop.
  Config::SetCoin(99);
  Controller().SetGameLose();
  Seconds(0.5);
  Lose().TouchContinue();
  app.Step();
  EXPECT_TRUE(Shown(Controller().shopPopup)) << "the coin shop opens over it";
  EXPECT_EQ(Config::currCoin, 99);
  EXPECT_EQ(Config::gameState, GAME_STATE::LOSE);
  EXPECT_TRUE(Shown(Controller().losePopup)) << "the popup stays";

  Controller().shopPopup->SetActive(false);  // bought or closed
  Config::SetCoin(100);
  // Opening the shop did not use up this showing, so the same popup can still take the paid
  // continue. The two calls after it must then neither charge again nor end the revived level.
  Lose().TouchContinue();
  Lose().TouchContinue();
  Lose().TouchNoThanks();
  EXPECT_EQ(Config::currCoin, 0) << "charged once";
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
  EXPECT_TRUE(Controller().isRevive);
  Seconds(1);
  EXPECT_FALSE(Shown(Controller().losePopup)) << "play goes on";

  Controller().SetGameLose();
  // The controller's revive mark has reached the popup, which now goes straight to restart and
  // home.
  EXPECT_TRUE(Lose().isRevive);
  Seconds(0.3);
  EXPECT_FALSE(Shown(Lose().popupReward)) << "a second loss offers no continue";
  EXPECT_TRUE(Shown(Lose().btnRestart));
  EXPECT_TRUE(Shown(Lose().btnHome));
}

TEST_F(ResultPopupsSceneTest, ALossThatWaitedForTheBuyBoosterPopupShowsOnceAndStays) {
  Open(5);
  UntilPlaying();
  Config::gameState = GAME_STATE::SHOP;  // the buy-booster popup is open
  Controller().SetUnPause();             // and closes; the board's wait for play ends
  Controller().SetGameLose();
  Controller().SetUnPause();  // a late close of another popup
  Controller().SetGameLose();
  // The late SetUnPause must not turn a lost level back to PLAYING, and the repeated SetGameLose
  // must not report the failure twice.
  EXPECT_EQ(Config::gameState, GAME_STATE::LOSE);
  EXPECT_EQ(std::count(events.begin(), events.end(), "level_failed 5"), 1);
  Seconds(0.5);
  EXPECT_TRUE(Shown(Lose().btnContinue_Coin));
  // If the repeated call counted as a loss after a revive, the popup would withhold the continue.
  EXPECT_FALSE(Lose().isRevive);
}

TEST_F(ResultPopupsSceneTest, PauseOpensOnlyWhilePlayingAndResumesOnlyAfterItsHide) {
  Open(5);
  // The state is forced by hand, and TouchPause must leave both it and the popup untouched.
  for (GAME_STATE state : {GAME_STATE::START, GAME_STATE::WIN, GAME_STATE::LOSE}) {
    Config::gameState = state;
    Controller().TouchPause();
    EXPECT_FALSE(Shown(Controller().pausePopup));
    EXPECT_EQ(Config::gameState, state);
  }
  UntilPlaying();
  Controller().TouchPause();
  EXPECT_EQ(Config::gameState, GAME_STATE::PAUSE);
  PausePopup2& pause = Pause();
  EXPECT_TRUE(Shown(pause.lockGroup));
  Seconds(1);
  for (bool shown : {Shown(pause.popup), Shown(pause.btnSound), Shown(pause.iconSound),
                     Shown(pause.btnMusic), Shown(pause.iconMusic), Shown(pause.btnHome),
                     Shown(pause.btnRestart), Shown(pause.btnContinue), Shown(pause.btnClose)})
    EXPECT_TRUE(shown);
  EXPECT_FALSE(Shown(pause.lockGroup));

  pause.TouchContinue();
  // A single frame, so the hide is still running when the state is checked.
  app.Step();
  EXPECT_EQ(Config::gameState, GAME_STATE::PAUSE) << "not while the panel hides";
  EXPECT_TRUE(Shown(pause.lockGroup));
  Seconds(1);
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
  EXPECT_FALSE(Shown(Controller().pausePopup));
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(ResultPopupsSceneTest, PauseRestartPlaysTheSameLevelAtOnce) {
  // The stored level differs from the opened one and is set before Open, so a restart that went by
  // the stored progress would land on 9 instead of 4.
  SetStored("CURR_LEVEL", 9);
  Open(4);
  UntilPlaying();
  Controller().TouchPause();
  Seconds(1);
  Pause().TouchRestart();
  app.Step(2);
  EXPECT_EQ(Controller().level(), 4);
}

TEST_F(ResultPopupsSceneTest, TheSwitchesSaveAtOnceAndTheirIconsFollow) {
  Open(5);
  UntilPlaying();
  Controller().TouchPause();
  Seconds(1);
  PausePopup2& pause = Pause();
  ASSERT_TRUE(MusicManager::instance);
  // Starts from music on and playing, whatever the profile held, so that the first touch is
  // certain to switch it off.
  Config::SetMusic(true);
  MusicManager::instance->PlayMusicBG();
  pause.TouchMusic();
  EXPECT_FALSE(Config::isMusic);
  EXPECT_FALSE(MusicManager::instance->audioMusic->isPlaying()) << "stopped at once";
  EXPECT_EQ(pause.iconMusic->sprite, pause.musicOff);
  pause.TouchMusic();
  EXPECT_TRUE(MusicManager::instance->audioMusic->isPlaying());
  EXPECT_EQ(pause.iconMusic->sprite, pause.musicOn);

  // The starting value is read rather than assumed, and the last touch puts it back.
  const bool sound = Config::isSound;
  pause.TouchSound();
  EXPECT_EQ(Config::isSound, !sound);
  EXPECT_EQ(pause.iconSound->sprite, Config::isSound ? pause.soundOn : pause.soundOff);
  // The default of -1 matches neither setting, so a key that was not saved fails the check.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", -1), Config::isSound ? 1 : 0);
  pause.TouchSound();
}

}  // namespace
}  // namespace game::testing
