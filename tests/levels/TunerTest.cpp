#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "game/levels/LevelFile.h"
#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/Measure.h"
#include "tools/levelgen/Report.h"
#include "tools/levelgen/Tuner.h"

namespace levelgen {
namespace {

Measurement Rate(int wins, int deals) {
  Measurement m;
  m.wins = wins, m.deals = deals;
  return m;
}

TEST(TunerGoal, AimsAtTheTargetAPointAboveTheFloorAndClearOfTheHardZone) {
  // A target the floor does not clamp is the aim itself.
  EXPECT_DOUBLE_EQ(GoalOf(185, false, 300).aim, TargetRate(185));
  // A target clamped to the floor is aimed a point above it.
  ASSERT_DOUBLE_EQ(TargetRate(183), FloorRate(183));
  EXPECT_NEAR(GoalOf(183, false, 300).aim, FloorRate(183) + 0.01, 1e-12);
  // Clear of the hard zone: the lowest rate whose whole interval at the most deals clears it.
  for (int deals : {200, 300}) {
    Goal goal = GoalOf(208, true, deals);
    double edge = TrendRate(208) - kHardBelowTrend;
    EXPECT_DOUBLE_EQ(goal.lowestInterval, edge);
    int wins = static_cast<int>(std::lround(goal.aim * deals));
    EXPECT_GE(WilsonInterval(wins, deals).low, edge) << deals;
    EXPECT_LT(WilsonInterval(wins - 1, deals).low, edge) << deals;
    EXPECT_GT(goal.aim, TargetRate(208));
  }
}

TEST(TunerGoal, AvoidsTheHardZoneBesideAHardNeighbour) {
  struct Case {
    int level;
    bool beforeHard, avoids;
  };
  for (Case c : {Case{208, false, true},  // the level after is hard by design
                 Case{209, false, false}, Case{203, true, true}, Case{203, false, false},
                 Case{1000, false, false}}) {
    EXPECT_EQ(MustAvoidHard(c.level, c.beforeHard), c.avoids) << c.level;
    EXPECT_EQ(DesignedHard(c.level), c.level % 10 == 9) << c.level;
  }
}

TEST(TunerScreen, StopsOnceTheIntervalLiesWhollyOnOneSideOfTheAim) {
  struct Case {
    int wins, deals;
    double aim;
    int most;
    Side side;
    bool done;
  };
  for (Case c : {Case{0, 0, 0.90, 40, Side::kStraddles, false},    // nothing played yet
                 Case{20, 20, 0.90, 40, Side::kStraddles, false},  // 20 of 20 cannot show 90 %
                 Case{20, 20, 0.80, 40, Side::kAbove, true},       // but shows 80 %
                 Case{14, 20, 0.90, 40, Side::kBelow, true},       // clearly too hard
                 Case{18, 20, 0.90, 40, Side::kStraddles, false},  //
                 Case{36, 40, 0.90, 40, Side::kStraddles, true},   // the most deals reached
                 Case{38, 40, 0.90, 100, Side::kStraddles, false},
                 Case{0, 20, 0.20, 40, Side::kBelow, true}}) {
    SCOPED_TRACE(testing::Message() << c.wins << " of " << c.deals << " against " << c.aim);
    EXPECT_EQ(SideOf(Rate(c.wins, c.deals), c.aim), c.side);
    EXPECT_EQ(ScreenDone(Rate(c.wins, c.deals), c.aim, c.most), c.done);
  }
}

TEST(TunerPick, KeepsTheRateNearestTheAimThatMeetsTheGoal) {
  Goal goal{.aim = 0.91, .floor = 0.90};
  // Below the floor loses even when nearer.
  EXPECT_EQ(PickNearest({Rate(97, 100), Rate(89, 100), Rate(93, 100)}, goal), 2u);
  // Nothing meets the floor: the easiest.
  EXPECT_EQ(PickNearest({Rate(80, 100), Rate(88, 100), Rate(85, 100)}, goal), 1u);
  // Clear of the hard zone: the nearer rate whose interval dips into it loses.
  goal.lowestInterval = 0.86;
  ASSERT_LT(Rate(91, 100).RateInterval().low, 0.86);
  ASSERT_GE(Rate(276, 300).RateInterval().low, 0.86);
  EXPECT_EQ(PickNearest({Rate(91, 100), Rate(276, 300)}, goal), 1u);
}

TEST(TunerPick, RetunesOneLevelOfEachHardPair) {
  // Hard in 201–210 is below about 88.3 %.
  auto rates = [](std::vector<int> hard) {
    std::map<int, double> r;
    for (int level = 200; level <= 210; ++level) r[level] = 0.93;
    for (int level : hard) r[level] = 0.80;
    return r;
  };
  struct Case {
    std::vector<int> hard;
    int from;
    std::vector<int> again;
  };
  for (const Case& c : {Case{{203, 204}, 201, {204}},  // the later one
                        Case{{208, 209}, 201, {208}},  // not the one hard by design
                        Case{{209, 210}, 201, {210}},  //
                        Case{{203, 204, 205}, 201, {204, 205}},
                        Case{{203, 204}, 204, {204}},       // the one before the range counts
                        Case{{208, 209}, 209, {}},          // its partner lies outside the range
                        Case{{203, 205, 207}, 201, {}}}) {  // no two in a row
    EXPECT_EQ(HardPairRetunes(rates(c.hard), c.from, 210), c.again)
        << "first hard " << c.hard.front() << " from " << c.from;
  }
}

// Runs 201–210 and 211–220 stored at their targets and some levels easier.
TEST(TunerSelection, RetunesTheLevelsAboveTheirTargetInRunsWhoseMedianIsTooEasy) {
  namespace fs = std::filesystem;
  fs::path dir = fs::path(ORCHARD_BINARY_DIR) / ("too-easy-test-" + std::to_string(getpid()));
  fs::create_directories(dir);
  std::map<int, double> easier;
  for (int level = 201; level <= 220; ++level) easier[level] = level <= 210 ? 0.08 : 0;
  easier[203] = 0.01;  // within the margin
  easier[212] = 0.08;  // one easy level leaves its run's median on the curve
  for (auto [level, points] : easier) {
    game::levels::LevelLayout layout = GenerateLevel(level, kDefaultSeed);
    layout.stats =
        Rate(static_cast<int>(std::lround((TargetRate(level) + points) * 200)), 200).Stats();
    std::ofstream(dir / ("Level" + std::to_string(level) + ".json"))
        << game::levels::FormatLevelFile(layout);
  }
  EXPECT_EQ(TooEasyLevels(dir, 1, 1000, 0.015),
            (std::vector<int>{201, 202, 204, 205, 206, 207, 208, 209, 210}));
  EXPECT_EQ(TooEasyLevels(dir, 208, 215, 0.015), (std::vector<int>{208, 209, 210}));
  fs::remove_all(dir);
}

// The tune's shortcuts (screens, shared boards, deals built on) must not show in its result: the
// pick's knobs draw its board again, and its stats are those of a measurement from scratch.
TEST(TunerLevel, ThePickIsMeasuredAsFromScratchAndItsKnobsDrawItsBoard) {
  TuneOptions options{.screenSteps = 3, .floorRetries = 1, .fineRounds = 1};
  options.measure = {.deals = 60, .maxDeals = 110, .peekNodes = 20'000};
  TunedLevel tuned = TuneLevel(22, kDefaultSeed, options);
  game::levels::LevelLayout board = GenerateLevel(22, kDefaultSeed, tuned.knobs);
  ASSERT_TRUE(tuned.layout.stats);
  EXPECT_EQ(*tuned.layout.stats, tuned.measurement.Stats());
  tuned.layout.stats.reset();
  EXPECT_EQ(tuned.layout, board);
  MeasureOptions measure = options.measure;
  measure.target = GoalOf(22, MustAvoidHard(22, false), measure.maxDeals).aim;
  EXPECT_EQ(tuned.measurement, MeasureLevel(board, measure));
}

}  // namespace
}  // namespace levelgen
