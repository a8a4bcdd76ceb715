// Whole journeys of a player through the real executable, headless, each on a new data folder:
// from the first start into level 2, from a win home through the menu, the menu's level list,
// sign-out, the menu's shop (approved, cancelled, and killed while pending), a gift code twice,
// and the sound switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>

#include "JourneyFixture.h"

namespace e2e {
namespace {

/// A journey of one shape: optionally let the bot win levels first, then play scripts joined
/// in order in one run.
struct ScriptedJourney {
  const char* name;
  int levelsWonFirst;
  std::vector<std::string> scripts;
};

void PrintTo(const ScriptedJourney& journey, std::ostream* os) { *os << journey.name; }

class ScriptedJourneyTest : public JourneyFixture,
                            public ::testing::WithParamInterface<ScriptedJourney> {};

TEST_P(ScriptedJourneyTest, PlaysThrough) {
  const ScriptedJourney& journey = GetParam();
  if (journey.levelsWonFirst > 0) {
    ASSERT_EQ(WinLevels(journey.levelsWonFirst).exitCode, 0);
  }
  auto r = Game({"--script", JoinScripts(journey.scripts)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Journeys, ScriptedJourneyTest,
    ::testing::Values(
        ScriptedJourney{"FirstStartLevelOneTutorialWinNextLevelTwo",
                        0,
                        {"first_start.txt", "level1_tutorial.txt", "journey_next_level.txt"}},
        ScriptedJourney{"WinHomeMenuPlay",
                        0,
                        {"first_start.txt", "level1_tutorial.txt", "journey_home_play.txt"}},
        ScriptedJourney{"MenuLevelListLevelThree", 2, {"journey_level_list.txt"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(JourneyFixture, SigningOutInTheMenuStartsANewGuestAtTheFirstScene) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  const std::string firstGuest = AccountId();
  const std::string firstPath = Save().empty() ? "" : SavePaths().front();
  const std::string firstSave = ReadFile(firstPath);
  auto r = Game({"--script", JoinScripts({"journey_sign_out.txt"})});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(AccountId(), firstGuest);
  EXPECT_EQ(ReadFile(firstPath), firstSave) << "the first guest's save is kept as it was";
}

TEST_F(JourneyFixture, AnApprovedPackPaysOnceAndACancelledOneChangesNothing) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  const int before = Save()["progress"]["coin"].get<int>();

  const std::string purchase = JoinScripts({"journey_menu_purchase.txt"});
  auto r = Game({"--script", purchase});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"Payment successful\""), std::string::npos) << r.out;
  nlohmann::json save = Save();
  ASSERT_EQ(save["orders"].size(), 1u) << save.dump();
  EXPECT_EQ(save["handled"].size(), 1u) << save.dump();
  const int paid = before + save["orders"].begin().value()["coins"].get<int>();
  EXPECT_EQ(save["progress"]["coin"], paid) << save.dump();

  // The cancelled order is kept as ordered, but nothing is handed out for it.
  r = Game({"--script", purchase}, {{"ORCHARD_PAYMENT_OUTCOME", "cancel"}});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("\"Payment canceled\""), std::string::npos) << r.out;
  save = Save();
  EXPECT_EQ(save["handled"].size(), 1u) << save.dump();
  EXPECT_EQ(save["progress"]["coin"], paid) << save.dump();
}

TEST_F(JourneyFixture, APurchaseKilledWhilePendingPaysOnceAtTheNextStarts) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  const int before = Save()["progress"]["coin"].get<int>();

  const std::string signal = dir + "/pending.png";
  std::string script = ReadFile(ScriptPath("journey_purchase_kill.txt"));
  script = std::regex_replace(script, std::regex("SIGNAL"), signal);
  ProcessOptions options;
  options.env = {{"ORCHARD_PAYMENT_OUTCOME", "pending"}};
  options.killWhenExists = signal;
  auto killed = Run({"--headless", "--script", WriteScript(script)}, options);
  ASSERT_TRUE(std::filesystem::exists(signal)) << killed.err;
  ASSERT_FALSE(killed.timedOut);
  nlohmann::json save = Save();
  EXPECT_EQ(save["orders"].size(), 1u) << save.dump();
  EXPECT_EQ(save["progress"]["coin"], before) << "nothing is paid while the store waits";

  // The store approves the pending purchase at the next sign-in; a third start pays nothing more.
  for (int start = 0; start < 2; ++start) {
    auto r = Game({"--script", WriteScript("waitfor MenuManager 30\nwait 6\n")});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    save = Save();
    ASSERT_EQ(save["orders"].size(), 1u) << save.dump();
    EXPECT_EQ(save["progress"]["coin"], before + save["orders"].begin().value()["coins"].get<int>())
        << "start " << start + 2 << ": " << save.dump();
  }
}

TEST_F(JourneyFixture, AGiftCodePaysOnceAndTheSameCodeAgainIsRefused) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  const int before = Save()["progress"]["coin"].get<int>();
  auto r = Game({"--script", JoinScripts({"journey_gift_code.txt"})});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto paid = r.out.find("\"Redeemed successfully\"");
  EXPECT_NE(paid, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\"You have already used this gift code\"", paid), std::string::npos)
      << r.out;
  EXPECT_EQ(Save()["progress"]["coin"], before + 100);
}

// Effects are named in the log as they start (--log): the menu's buttons and the level's tiles
// sound while the switch is on, and none of them once it is off, also after a restart.
TEST_F(JourneyFixture, WithTheSoundSwitchOffNoEffectPlays) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  const std::string taps = JoinScripts({"journey_menu_play_taps.txt"});
  auto on = Game({"--log", "--script", taps});
  ASSERT_EQ(on.exitCode, 0) << on.err;
  EXPECT_NE(on.err.find("sound effect "), std::string::npos) << on.err;

  auto off = Game({"--script", JoinScripts({"journey_sound_off.txt"})});
  ASSERT_EQ(off.exitCode, 0) << off.err;
  auto silent = Game({"--log", "--script", taps});
  ASSERT_EQ(silent.exitCode, 0) << silent.err;
  EXPECT_EQ(silent.err.find("sound effect "), std::string::npos) << silent.err;
}

}  // namespace
}  // namespace e2e
