#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <future>

#include "game/levels/LevelFile.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/Measure.h"
#include "tools/levelgen/Tuner.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

TEST(Measure, WilsonIntervalMatchesWorkedValues) {
  struct Case {
    int wins, trials;
    double low, high;
  };
  for (Case c : {Case{0, 10, 0, 0.2775}, Case{10, 10, 0.7225, 1}, Case{50, 100, 0.4038, 0.5962},
                 Case{95, 100, 0.8882, 0.9785}, Case{0, 0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.wins << " of " << c.trials);
    Interval interval = WilsonInterval(c.wins, c.trials);
    EXPECT_NEAR(interval.low, c.low, 1e-4);
    EXPECT_NEAR(interval.high, c.high, 1e-4);
  }
}

TEST(Measure, AddsDealsOnlyWhileTheIntervalStraddlesTheTarget) {
  game::levels::LevelLayout first = FirstLevel();  // the fair bot always clears it
  MeasureOptions options{.deals = 100, .maxDeals = 200, .target = 0.99, .peekNodes = 1000};
  Measurement near = MeasureLevel(first, options);
  EXPECT_EQ(near.deals, 200);  // 200 of 200 still leaves 99 % inside the interval
  EXPECT_EQ(near.wins, 200);
  EXPECT_EQ(near.solvable, 200);
  options.target = 0.5;
  EXPECT_EQ(MeasureLevel(first, options).deals, 100);

  game::levels::LevelStats stats = near.Stats();
  EXPECT_EQ(stats.clearRate, 1);
  EXPECT_EQ(stats.deals, 200);
  EXPECT_EQ(stats.rateLow, 0.9812);
  EXPECT_EQ(stats.solvable, 1);
}

// A board the fair bot loses often enough that a wrong deal or a miscounted win shows.
game::levels::LevelLayout MixedLevel() {
  return GenerateLevel(22, kDefaultSeed, Knobs{0.5f, 0.5f});
}

TEST(Measure, GoingOnFromAScreenEqualsMeasuringFromScratch) {
  game::levels::LevelLayout layout = MixedLevel();
  MeasureOptions options{.deals = 60, .maxDeals = 160, .peekNodes = 20'000};
  Measurement fresh = MeasureLevel(layout, options);
  ASSERT_GT(fresh.wins, 0);
  ASSERT_LT(fresh.wins, fresh.deals);
  options.target = fresh.Rate();  // straddled, so deals are added
  fresh = MeasureLevel(layout, options);
  ASSERT_GT(fresh.deals, options.deals);
  for (int most : {20, 60, 110}) {
    Measurement screened;
    ScreenLevel(layout, options, 20, most, screened);
    EXPECT_EQ(screened.deals, most);  // it straddles the target all along
    EXPECT_EQ(screened.solvable + screened.unsolvable + screened.unknown, 0);
    EXPECT_EQ(MeasureLevel(layout, options, screened), fresh) << most;
  }
}

TEST(Tuning, TableRoundTripsAndABadLineNamesItsPlace) {
  fs::path dir = fs::path(ORCHARD_BINARY_DIR) / ("tuning-table-test-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::string path = (dir / "tuning.txt").string();
  std::map<int, Knobs> table{{2, {0.015625f, {}}}, {999, {0.90625f, 0.5f}}, {40, {0.5f, {}}}};
  WriteTuning(path, table);
  EXPECT_EQ(ReadTuning(path), table);
  EXPECT_TRUE(ReadTuning((dir / "missing.txt").string()).empty());
  std::ofstream(path, std::ios::app) << "41 0.5 1.5\n";
  try {
    ReadTuning(path);
    ADD_FAILURE() << "a difficulty above 1 was read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("tuning.txt:4"), std::string::npos) << e.what();
  }
  fs::remove_all(dir);
}

// The stored stats of a fixed sample of levels, replayed with 50 other deals. Each side gives a
// Wilson interval at z = 4.9 (two-sided 1e-6): when both hold the level's true rate they overlap,
// so a correct stored rate fails this with probability at most 2e-6 per level, 2e-5 for the ten
// (under 1 in 10 000 with room for the Wilson interval's slack at small counts). The deals and
// the bot are seeded, so the test gives one answer per commit.
TEST(StoredRates, ASampleOfTenLevelsReplaysWithinItsStoredInterval) {
  constexpr double kZ = 4.9;
  constexpr int kDeals = 50;
  const int sample[] = {2, 9, 17, 33, 58, 79, 124, 166, 212, 226};
  std::vector<std::future<Measurement>> replays;
  std::vector<game::levels::LevelLayout> layouts;
  for (int level : sample) {
    layouts.push_back(game::levels::LoadLevelFile(std::string(ORCHARD_SOURCE_DIR) +
                                                  "/assets/DM_Level/Level" + std::to_string(level) +
                                                  ".json"));
    ASSERT_TRUE(layouts.back().stats) << "level " << level << " carries no stats";
  }
  for (const auto& layout : layouts)
    replays.push_back(std::async(std::launch::async, [&layout] {
      return MeasureLevel(layout, {.deals = kDeals, .peekNodes = 0, .firstSeed = 1'000'001});
    }));
  for (std::size_t i = 0; i < layouts.size(); ++i) {
    const game::levels::LevelStats& stored = *layouts[i].stats;
    Measurement replay = replays[i].get();
    int storedWins = static_cast<int>(std::lround(stored.clearRate * stored.deals));
    Interval before = WilsonInterval(storedWins, stored.deals, kZ);
    Interval now = WilsonInterval(replay.wins, replay.deals, kZ);
    EXPECT_TRUE(now.low <= before.high && before.low <= now.high)
        << "level " << layouts[i].level << ": stored " << stored.clearRate << " over "
        << stored.deals << " deals, now " << replay.wins << " of " << replay.deals;
  }
}

}  // namespace
}  // namespace levelgen
