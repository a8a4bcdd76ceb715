/*
 * Exercises Config's static caches together with the player's document in LumenSave and the events
 * and notices that coin changes raise. The fixture binds a player, loads the coin cache from the
 * document and records published balances, so a test can compare cache, stored progress, events
 * and notices after one call. Several tests then separate these on purpose, by a failing file
 * system, an unbound store, a cleared cache or ResetProfile. Sound and music go another way,
 * through PlayerPrefs, and the two plain TEST cases need no profile at all.
 */
#include <filesystem>

#include "NoticeScreen.h"
#include "ProfileTest.h"
#include "engine/core/Engine.h"
#include "engine/core/Screen.h"
#include "engine/io/FaultyFileSystem.h"
#include "game/profile/Config.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/profile/ConfigPackData.h"
#include "game/profile/ProfileErrors.h"
#include "game/profile/ProfileHooks.h"

namespace game {
namespace {

class ConfigTest : public ProfileTest {
 protected:
  // The order matters: the coin cache is static and may hold an earlier test's balance, so it is
  // reloaded once a player is bound. The listener comes last, so events_ holds just what the test
  // itself causes.
  void SetUp() override {
    ProfileTest::SetUp();
    LumenSave::Bind(kUser);
    Config::currCoin = Config::GetCoin();
    Config::OnChangeCoin.Add([this](int coins) { events_.push_back(coins); });
  }
  // Returns a copy, which is not const, so indexing a key that is absent yields null and a failed
  // comparison instead of undefined behaviour.
  Json Progress() const { return *LumenSave::Progress(); }
  static std::vector<std::string> Notices() { return NoticeScreen::Notices(); }

  NoticeScreen screen_;
  // Balances published through OnChangeCoin, in the order they were raised.
  std::vector<int> events_;
};

TEST_F(ConfigTest, ANewProfileHasTheStartingValues) {
  // These two calls refresh the static level and star caches from the new document before
  // currLevel and the star count are checked.
  Config::GetCurrLevel();
  Config::GetLevelStar();
  EXPECT_EQ(Config::GetCoin(), 100);
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), 3);
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST), 4);
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SHUFFLE), 4);
  EXPECT_EQ(Config::currLevel, 1);
  EXPECT_EQ(Config::GetCountStars(), 0);
  EXPECT_EQ(Config::GetChestCountStar(), 0);
  EXPECT_FALSE(Config::GetTut_1_Finished());
  EXPECT_TRUE(Config::GetTut_2_Finished());  // absent reads as finished
  EXPECT_FALSE(Config::GetTut_Finished(Config::TUT::TUT_NEXTLEVEL_LEVEL1));
  EXPECT_FALSE(Config::GetBuyIAP(Config::IAP_ID::coin_1000));
}

TEST_F(ConfigTest, CoinChangesPublishTheBalanceAndOnlyGainsShowANotice) {
  Config::SetCoin(100);  // the cached balance: nothing stored, the event still raised
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
  EXPECT_TRUE(Notices().empty());
  Config::SetCoin(150);
  Config::SetCoin(120);  // spending adds nothing to the notice
  // Each event carries the new balance, not the difference; the notice shows the difference, 150 -
  // 100 = 50.
  EXPECT_EQ(events_, (std::vector<int>{100, 150, 120}));
  EXPECT_EQ(Notices(), std::vector<std::string>{"coin +50"});
  EXPECT_EQ(Progress()["coin"], 120);
  EXPECT_EQ(Config::currCoin, 120);
}

// The first two gains, 5 and 3, come 0.3 s apart and merge into "+8"; the third comes 0.6 s after
// the second and opens its own notice, "+2".
TEST_F(ConfigTest, GainsCloseTogetherReadAsOneNotice) {
  Config::SetCoin(105);
  screen_.app.StepSeconds(0.3);
  Config::SetCoin(108);
  EXPECT_EQ(Notices(), std::vector<std::string>{"coin +8"});
  screen_.app.StepSeconds(0.6);  // past the merge window since the last gain
  Config::SetCoin(110);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"coin +8", "coin +2"}));
}

TEST_F(ConfigTest, ABalanceThatCannotBeStoredIsNeitherStoredNorPublished) {
  EXPECT_THROW(Config::SetCoin(-1), InvalidDataError);
  // Only the cache is raised; the stored balance is still 100. The purchase adds to the cache:
  // 2147483600 + 48 is 2147483648, one more than an int holds, so it must be refused before
  // anything is written.
  Config::currCoin = 2147483600;
  EXPECT_THROW(Config::BuySucces_ItemShop({Config::SHOPITEM::COIN, 48, 0}), InvalidDataError);

  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);
  // With the rename failing, the new document never takes the save file's place, and the cache and
  // listeners must not run ahead of the store.
  faulty.FailAt(engine::FileOp::Rename, 1);
  EXPECT_THROW(Config::SetCoin(10), IoError);

  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Config::currCoin, 2147483600);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(ConfigTest, ShopLinesGrantCoinsOrBoostersOfTheirKind) {
  // The last field, 999, plays no part in the grant: 100 + 30 gives 130. The booster counts
  // likewise add to the starting 3, 4 and 4.
  Config::BuySucces_ItemShop({Config::SHOPITEM::COIN, 30, 999});
  Config::BuySucces_ItemShop({Config::SHOPITEM::UNDO, 2, 0});
  Config::BuySucces_ItemShop({Config::SHOPITEM::SUGGEST, 1, 0});
  Config::BuySucces_ItemShop({Config::SHOPITEM::SHUFFLE, 5, 0});
  EXPECT_EQ(Config::currCoin, 130);
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO), 5);
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SUGGEST), 5);
  EXPECT_EQ(Config::GetCount_ItemHelp(Config::ITEMHELP_TYPE::SHUFFLE), 9);
  EXPECT_THROW(Config::SetCount_ItemHelp(Config::ITEMHELP_TYPE::UNDO, -1), InvalidDataError);

  ConfigPackData pack;
  // Two lines of the same kind show that the lookup returns the first match, 3, and not the sum of
  // 10. A kind the pack lacks counts as 0.
  pack.configItemShopDatas = {{Config::SHOPITEM::UNDO, 3, 0}, {Config::SHOPITEM::UNDO, 7, 0}};
  EXPECT_EQ(Config::GetCountItem_Pack_ItemType(Config::SHOPITEM::UNDO, pack), 3);
  EXPECT_EQ(Config::GetCountItem_Pack_ItemType(Config::SHOPITEM::COIN, pack), 0);
  EXPECT_EQ(Config::ConvertItemHelpTypeToShopItem(Config::ITEMHELP_TYPE::SHUFFLE),
            Config::SHOPITEM::SHUFFLE);
}

TEST_F(ConfigTest, TheHighestLevelOnlyRises) {
  Config::SetCurrLevel(7);
  // A lower level is ignored without an error, in the cache and in the document.
  Config::SetCurrLevel(5);
  EXPECT_EQ(Config::currLevel, 7);
  EXPECT_EQ(Progress()["CURR_LEVEL"], 7);
}

TEST_F(ConfigTest, StarsOnlyGrowAndKeepTheOrderLevelsWereFirstRecorded) {
  // Level 4 keeps its better result, 2, and level 9 is recorded even with 0 stars. The stored text
  // follows the order of first recording, not level number, and the total is 2 + 3 + 0 = 5.
  Config::SetLevelStar(4, 2);
  Config::SetLevelStar(4, 1);
  Config::SetLevelStar(2, 3);
  Config::SetLevelStar(9, 0);
  EXPECT_EQ(Progress()["levelStar"], R"(["4_2","2_3","9_0"])");
  EXPECT_EQ(Config::GetCountStars(), 5);
  EXPECT_TRUE(log_.Contains(R"(["4_2","2_3","9_0"])", engine::LogLevel::Info));

  // Emptying the cache forces the values and their order to come back from the stored text alone.
  Config::currDic_LevelStars.clear();
  Config::GetLevelStar();
  EXPECT_EQ(Config::LevelStar(4), 2);
  EXPECT_EQ(Config::LevelStar(2), 3);
  EXPECT_EQ(Config::LevelStar(5), 0);
  EXPECT_EQ(Config::currDic_LevelStars.begin()->first, 4);

  EXPECT_THROW(Config::SetLevelStar(6, -1), InvalidDataError);
  EXPECT_EQ(Config::LevelStar(6), 0);
  // Checked after LevelStar(6), so neither the refused write nor the read may leave an entry
  // behind.
  EXPECT_EQ(Config::currDic_LevelStars.count(6), 0u);
}

TEST_F(ConfigTest, TheChestCounterStopsAtItsMaximum) {
  // 17 is cut to 15, and the final 3 shows that the counter may also fall, unlike levels and
  // stars.
  for (auto [n, stored] : {std::pair{17, 15}, {15, 15}, {3, 3}}) {
    Config::SetChestCountStar(n);
    EXPECT_EQ(Config::GetChestCountStar(), stored) << n;
  }
  EXPECT_THROW(Config::SetChestCountStar(-1), InvalidDataError);
}

TEST_F(ConfigTest, FlagsAreStoredUnderTheirNames) {
  Config::SetTut_1_Finished();
  Config::SetTut_4_Finished();
  Config::SetTut_Finished(Config::TUT::TUT_NEXTLEVEL_LEVEL1);
  Config::SetBuyIAP(Config::IAP_ID::coin_1000);
  EXPECT_EQ(Progress()["tut_1"], 1);
  EXPECT_EQ(Progress()["tut_4"], 1);
  EXPECT_EQ(Progress()["TUT_NEXTLEVEL_LEVEL1"], 1);
  EXPECT_EQ(Progress()["iap_coin_1000"], 1);
  EXPECT_TRUE(Config::GetTut_1_Finished() && Config::GetTut_4_Finished());
  EXPECT_FALSE(Config::GetTut_3_Finished());
  EXPECT_TRUE(Config::GetBuyIAP(Config::IAP_ID::coin_1000));
}

TEST_F(ConfigTest, ATutorialIsDueOnlyOnItsOwnLevelUntilFinished) {
  // Evaluates all four checks afresh on each call, so a step also proves that no other tutorial
  // became due.
  const auto due = [] {
    return std::vector<bool>{Config::CheckTutorial_1(), Config::CheckTutorial_2(),
                             Config::CheckTutorial_3(), Config::CheckTutorial_4()};
  };
  EXPECT_EQ(due(), (std::vector<bool>{false, false, false, false}));  // no level in play
  int level = 1;
  SetPlayingLevelHook([&level] { return level; });
  EXPECT_EQ(due(), (std::vector<bool>{true, false, false, false}));
  level = 2;  // tutorial 2 reads as finished until a document says otherwise
  EXPECT_EQ(due(), (std::vector<bool>{false, false, false, false}));
  level = 3;
  EXPECT_EQ(due(), (std::vector<bool>{false, false, true, false}));
  Config::SetTut_3_Finished();
  EXPECT_EQ(due(), (std::vector<bool>{false, false, false, false}));
  // The hook refers to the local variable level, so it must be removed before this function
  // returns.
  SetPlayingLevelHook(nullptr);
}

TEST_F(ConfigTest, TheFreeCoinsComeBackOnTheNextLocalDay) {
  // The day number is year * 10000 + day of the year: 1 February 2024 is day 32. It keeps rising
  // over New Year, from 20240366 in the leap year to 20250001.
  EXPECT_EQ(Config::GetCurrDayTime(), 20240032);
  EXPECT_TRUE(Config::CheckDaily_FreeCoin());
  Config::SetDaily_FreeCoin();
  EXPECT_FALSE(Config::CheckDaily_FreeCoin());
  engine::Clock::SetDateOverride(engine::Clock::MakeDate(2024, 2, 2));
  EXPECT_TRUE(Config::CheckDaily_FreeCoin());

  engine::Clock::SetDateOverride(engine::Clock::MakeDate(2024, 12, 31));
  EXPECT_EQ(Config::GetCurrDayTime(), 20240366);
  Config::SetDaily_FreeCoin();
  engine::Clock::SetDateOverride(engine::Clock::MakeDate(2025, 1, 1));
  EXPECT_EQ(Config::GetCurrDayTime(), 20250001);
  EXPECT_TRUE(Config::CheckDaily_FreeCoin());
  engine::Clock::SetDateOverride(engine::Clock::MakeDate(2024, 12, 30));  // set back
  // Day 20240365 lies before the claimed 20240366. The coins need a later day, not merely a
  // different one, so turning the clock back does not release them.
  EXPECT_FALSE(Config::CheckDaily_FreeCoin());
}

TEST_F(ConfigTest, SoundAndMusicAreDevicePreferencesSavedAtOnce) {
  Config::SetSound(false);
  Config::SetMusic(false);
  Config::SetMusic(true);
  // Reloading the preferences makes the getters show what was saved, not what was left in memory.
  engine::PlayerPrefs::Reload();
  Config::GetSound();
  Config::GetMusic();
  EXPECT_FALSE(Config::isSound);
  EXPECT_TRUE(Config::isMusic);
  EXPECT_FALSE(LumenSave::HasKey("sound"));  // not in the player's document

  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);
  // A failed save of a preference is only logged and the new value stays in use, whereas a failed
  // coin write throws and changes nothing.
  faulty.FailAt(engine::FileOp::Sync, 1);
  Config::SetSound(true);
  EXPECT_TRUE(Config::isSound);
  EXPECT_TRUE(log_.Contains("sound setting could not be saved", engine::LogLevel::Warning));
}

TEST(ConfigFormat, FormatTimeWritesHoursMinutesAndSeconds) {
  // Hours are not wrapped at 24: 360000 s reads as 100 hours.
  for (auto [seconds, text] : {std::pair{3661, "01:01:01"},
                               {59, "00:00:59"},
                               {0, "00:00:00"},
                               {360000, "100:00:00"},
                               {86399, "23:59:59"}})
    EXPECT_EQ(Config::FormatTime(seconds), text) << seconds;
}

TEST(ConfigScreen, WideMeansWiderThanNineBySixteen) {
  engine::Engine engine;
  // The comparison is strict: 1080x1920 and 540x960 are exactly 9:16 and not wide, while 1200/1920
  // = 0.625 exceeds 0.5625.
  for (auto [width, height, wide] :
       {std::tuple{1080, 1920, false}, {1200, 1920, true}, {540, 960, false}, {960, 540, true}}) {
    engine::Screen::SetSize(width, height);
    EXPECT_EQ(Config::CheckWideScreen(), wide) << width << "x" << height;
  }
}

TEST_F(ConfigTest, ResetProfileRestoresTheCachesWithoutTouchingTheStore) {
  // Moves the caches away from their defaults first, so that the reset has something to undo.
  Config::SetCoin(500);
  Config::SetCurrLevel(4);
  Config::SetLevelStar(1, 3);
  Config::gameState = Config::GAME_STATE::PLAYING;
  Config::isShowTut3 = Config::isSelectLevel = true;
  Config::currSelectLevel = 8;
  Config::listStartMoveType = {Config::START_MOVE_TYPE::LEFT};
  Config::isShowStarterPack = false;
  const std::string saved = SaveText();

  Config::ResetProfile();
  EXPECT_EQ(Config::currCoin, 100);
  EXPECT_EQ(Config::currLevel, 1);
  EXPECT_EQ(Config::currSelectLevel, 1);
  EXPECT_TRUE(Config::currDic_LevelStars.empty());
  EXPECT_TRUE(Config::listStartMoveType.empty());
  EXPECT_EQ(Config::gameState, Config::GAME_STATE::START);
  EXPECT_FALSE(Config::isShowTut3 || Config::isSelectLevel);
  EXPECT_TRUE(Config::isShowStarterPack);
  EXPECT_EQ(SaveText(), saved);
  EXPECT_EQ(events_.back(), 500);  // no event for the reset
}

TEST_F(ConfigTest, WhileUnboundWritesOnlyChangeTheCache) {
  LumenSave::Unbind();
  Config::SetCoin(300);
  Config::SetCurrLevel(3);
  EXPECT_EQ(Config::currCoin, 300);
  EXPECT_EQ(Config::currLevel, 3);
  // GetCoin reads the store and falls back to the starting 100 when no player is bound, while
  // currCoin keeps the 300.
  EXPECT_EQ(Config::GetCoin(), 100);
  EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

}  // namespace
}  // namespace game
