#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Measure.h"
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

}  // namespace
}  // namespace levelgen
