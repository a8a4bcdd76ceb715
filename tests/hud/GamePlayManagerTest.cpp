// The game scene's level life on the real "Play" scene: level choice and bounds, the start,
// win, loss, continue, next and replay, and the idle hint.
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/result/LosePopup2.h"
#include "game/ui/screens/StarGroup.h"
#include "tests/hud/PlaySceneFixture.h"

namespace game::testing {
namespace {

class GamePlayManagerTest : public PlaySceneFixture {};

TEST_F(GamePlayManagerTest, LevelChoiceReadsTheProfileOrTheListAndIsBounded) {
  struct Row {
    int stored;  // "CURR_LEVEL", 0 when absent
    int picked;  // from the level list, 0 for none
    int expected;
  };
  // With nothing stored and nothing picked the level is 1. A pick beats the stored level (9
  // stored, 3 picked gives 3), and both sources are held to 1..1000, so 1500 and 2000 give 1000
  // and -3 gives 1.
  const Row rows[] = {{0, 0, 1}, {1500, 0, 1000}, {7, 0, 7},
                      {9, 3, 3}, {9, -3, 1},      {9, 2000, 1000}};
  for (const Row& row : rows) {
    // Each row binds its own profile, "player-0" to "player-5", so a CURR_LEVEL stored by one row
    // cannot be read by a later row that expects none.
    LumenSave::Unbind();
    LumenSave::Bind("player-" + std::to_string(&row - rows));
    if (row.stored) SetStored("CURR_LEVEL", row.stored);
    if (row.picked) {
      // The pick is set by hand and Open is called without a level, since a positive argument
      // would overwrite it.
      Config::isSelectLevel = true;
      Config::currSelectLevel = row.picked;
    }
    EXPECT_EQ(Open().level(), row.expected) << "stored " << row.stored << ", picked " << row.picked;
    EXPECT_FALSE(Config::isSelectLevel) << "the pick is used once";
  }
}

TEST_F(GamePlayManagerTest, StartBlocksInputUntilTheBoardHandsOver) {
  GamePlayManager& c = Open(7);
  EXPECT_EQ(Config::gameState, GAME_STATE::START);
  EXPECT_TRUE(c.lockGroup->activeSelf());
  EXPECT_EQ(c.txtLevel->text(), "Level: 7");
  EXPECT_EQ(events, std::vector<std::string>{"level_start 7"});
  ASSERT_TRUE(c.levelGame.get());
  UntilPlaying();
  EXPECT_FALSE(c.lockGroup->activeSelf());
  EXPECT_TRUE(Logged("SetStartPlayingGameSetStartPlayingGame"));
}

TEST_F(GamePlayManagerTest, WinRaisesTheHighestLevelOnceAndNextPlaysIt) {
  SetStored("CURR_LEVEL", 9);
  Config::GetCurrLevel();
  Open(3);
  UntilPlaying();
  // The second call must change nothing: the event list below still holds a single level_complete.
  Controller().SetGameWin();
  Controller().SetGameWin();
  EXPECT_EQ(events, (std::vector<std::string>{"level_start 3", "level_complete 3"}));
  EXPECT_EQ(Config::gameState, GAME_STATE::WIN);
  EXPECT_EQ(LumenSave::GetInt("CURR_LEVEL", 0), 9) << "an old level does not lower it";
  EXPECT_FALSE(Controller().btnPause->Interactable());
  EXPECT_TRUE(Controller().winPopup->activeSelf());

  // Next leads to 9, the highest level reached, and not to 4, the one after the level just won.
  Controller().SetNextGame();
  // As in Open, the load happens at the end of the first frame and the start in the second.
  // Controller() is read again afterwards, because a reference taken before the load would belong
  // to the old scene.
  app.Step(2);
  EXPECT_EQ(Controller().level(), 9);
  UntilPlaying();
  // This time the level won equals the stored one, so the stored level moves up from 9 to 10.
  Controller().SetGameWin();
  EXPECT_EQ(LumenSave::GetInt("CURR_LEVEL", 0), 10);
  EXPECT_EQ(Config::currSelectLevel, 10);
}

TEST_F(GamePlayManagerTest, ReplayPlaysTheLostLevelAgain) {
  SetStored("CURR_LEVEL", 9);
  Open(3);
  UntilPlaying();
  Controller().SetGameLose();
  EXPECT_TRUE(Controller().losePopup->activeSelf());
  // Level 3 was a pick and the pick is used up on opening, so replay has to bring the level back
  // itself; otherwise the stored 9 would be played.
  Controller().SetReplayGame();
  app.Step(2);
  EXPECT_EQ(Controller().level(), 3);
  EXPECT_EQ(Config::gameState, GAME_STATE::START) << "a new life starts over";
}

TEST_F(GamePlayManagerTest, ContinueKeepsLockedBoostersLockedAndIsOfferedOnce) {
  // Level 2 has undo open but suggest and shuffle still locked, so a continue that simply enabled
  // every button would be caught.
  GamePlayManager& c = Open(2);
  UntilPlaying();
  c.SetGameLose();
  ASSERT_TRUE(LosePopup2::instance);
  EXPECT_TRUE(c.losePopup->activeSelf());
  EXPECT_FALSE(LosePopup2::instance->isRevive);
  for (auto* button : {&c.btnPause, &c.btnUndo, &c.btnSuggest, &c.btnShuffle})
    EXPECT_FALSE((*button)->Interactable());

  c.SetRevive_Success();
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
  EXPECT_TRUE(c.btnPause->Interactable());
  EXPECT_TRUE(c.btnUndo->Interactable());
  EXPECT_FALSE(c.btnSuggest->Interactable()) << "suggest opens on level 3";
  EXPECT_FALSE(c.btnShuffle->Interactable()) << "shuffle opens on level 4";

  c.SetGameLose();
  EXPECT_TRUE(LosePopup2::instance->isRevive) << "a second loss offers no continue";
  EXPECT_EQ(events.back(), "level_failed 2");
}

TEST_F(GamePlayManagerTest, ResultsAreKeptWhenAPopupCloses) {
  GamePlayManager& c = Open(5);
  UntilPlaying();
  for (GAME_STATE result : {GAME_STATE::WIN, GAME_STATE::LOSE}) {
    // The state is written directly, so the calls are tested without playing to a result. Closing
    // a popup returns to PLAYING from PAUSE or SHOP, but must not turn a finished game back into a
    // running one.
    Config::gameState = result;
    c.SetUnPause();
    c.CloseShopSucces();
    EXPECT_EQ(Config::gameState, result);
  }
  for (GAME_STATE popup : {GAME_STATE::PAUSE, GAME_STATE::SHOP}) {
    Config::gameState = popup;
    c.SetUnPause();
    EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
  }
}

TEST_F(GamePlayManagerTest, IdleHintAfterTenSecondsFromLevelFiveFrozenWhilePaused) {
  GamePlayManager& c = Open(4);
  UntilPlaying();
  Seconds(15);
  EXPECT_FALSE(*c.isShowAutoSuggest_Shuffle) << "levels 1-4 never count idle time";

  GamePlayManager& five = Open(5);
  UntilPlaying();
  // The two waits bracket the ten second limit: 9.9 s is short of it and 10.05 s is past it.
  Seconds(9.9);
  EXPECT_FALSE(*five.isShowAutoSuggest_Shuffle);
  Seconds(0.15);
  EXPECT_TRUE(*five.isShowAutoSuggest_Shuffle);
  ASSERT_TRUE(five.handGuild.get());
  const engine::Vec3 hand = five.handGuild->transform().position();
  // Which button the hand points at depends on the deal, so the board is asked instead of one
  // button being fixed here.
  const bool suggestible = GameLevelManager::instance->CheckSuggestAvaiable();
  const engine::Vec3 button =
      (suggestible ? five.btnSuggest : five.btnShuffle)->transform().position();
  EXPECT_NEAR(hand.x, button.x, 1e-3) << "suggest when it would find tiles, else shuffle";
  EXPECT_NEAR(hand.y, button.y, 1e-3);
  EXPECT_EQ(hand.z, 0);
  Seconds(15);
  EXPECT_EQ(five.transform().childCount(), 1) << "one hand, shown once until a tap";

  five.HideTut_HandGuide();  // a tap
  EXPECT_FALSE(five.handGuild.get());
  // Only 5 + 5.1 = 10.1 s of this count. If the 20 s in PAUSE counted too, the hint would already
  // be up at the check before play resumes.
  Seconds(5);
  Config::gameState = GAME_STATE::PAUSE;
  Seconds(20);
  EXPECT_FALSE(*five.isShowAutoSuggest_Shuffle) << "paused time does not count";
  Config::gameState = GAME_STATE::PLAYING;
  Seconds(5.1);
  EXPECT_TRUE(*five.isShowAutoSuggest_Shuffle);
}

TEST_F(GamePlayManagerTest, StarMeterStandsStillWhileATutorialIsDue) {
  GamePlayManager& c = Open(3);
  UntilPlaying();
  // Without the hold, 20 s would cost about 15 points: the score stands for 5 s and then falls by
  // one a second. After TouchSuggest ends the tutorial, the same wait brings it to about 85.
  Seconds(20);
  EXPECT_EQ(c.starGroup->score(), 100) << "tutorial 3 is due";
  c.TouchSuggest();
  Seconds(20);
  EXPECT_LT(c.starGroup->score(), 90);
}

TEST_F(GamePlayManagerTest, LostStarTurnsDarkAndSpringsBack) {
  GamePlayManager& c = Open(6);
  UntilPlaying();
  StarGroup& meter = *c.starGroup;
  Seconds(30.9);
  EXPECT_EQ(meter.GetCurrStar(), 3);
  // The wait above stops just short of the loss at about 31 s. Single frames then find the frame
  // where the star goes, so the animation is checked from its beginning. The limit of 20 frames
  // keeps a meter that never falls from looping forever, and the ASSERT reports that case.
  for (int frame = 0; frame < 20 && meter.GetCurrStar() == 3; ++frame) app.Step();
  ASSERT_EQ(meter.GetCurrStar(), 2);
  app.Step(3);
  engine::Image& star = *meter.listStars[2];
  EXPECT_LT(star.transform().localScale().x, 0.9f) << "shrinking";
  // The sprite changes during the animation and not at its start: three frames in, the star is
  // smaller but still has its normal picture.
  EXPECT_EQ(star.sprite, meter.spriteStar_Normal);
  Seconds(0.5);
  EXPECT_EQ(star.sprite, meter.spriteStar_Dark);
  EXPECT_NEAR(star.transform().localScale().x, 1, 1e-3);
  // Only the lost star changes; the one before it keeps its picture.
  EXPECT_EQ(meter.listStars[1]->sprite, meter.spriteStar_Normal);
  EXPECT_NEAR(meter.imgProgress->fillAmount, meter.score() / 100, 1e-4);
}

}  // namespace
}  // namespace game::testing
