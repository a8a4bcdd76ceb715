// The star score as plain rules: the fall over time, the triple bonus and its caps.
#include <gtest/gtest.h>

#include "game/board/rules/StarScore.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;
// Entry n is the threshold for n stars, so the 0 in front only fills the place for no stars.
constexpr std::array<float, 4> kDefaultStars{0, 25, 50, 75};

StarScore Started() {
  StarScore s;
  s.Init(5, kDefaultStars);
  return s;
}

// Runs whole frames until `seconds` of counted time have passed since Init.
void RunUntil(StarScore& s, double& clock, double seconds) {
  // Half a frame of tolerance keeps rounding in the summed clock from adding a frame. `seconds` is
  // a total since Init, not a length: going from 5.0 to 30.9 runs 25.9 s more.
  while (clock + kFrame / 2 < seconds) {
    s.Step(kFrame);
    clock += kFrame;
  }
}

TEST(StarScoreTest, StarsFallAtTheThresholdsWithNoTripleCleared) {
  struct Row {
    double seconds;
    int stars;
  };
  // 3 stars until the score falls to 74 (31 s), 2 until 49 (56 s), 1 until 24 (81 s).
  const Row rows[] = {{5.0, 3},  {30.9, 3}, {31.1, 2},  {55.9, 2}, {56.1, 1},
                      {80.9, 1}, {81.1, 0}, {104.9, 0}, {130, 0}};
  // One score runs through all rows, so their times must rise; an earlier time would run no
  // frames.
  StarScore s = Started();
  double clock = 0;
  for (const Row& row : rows) {
    RunUntil(s, clock, row.seconds);
    EXPECT_EQ(s.currStar(), row.stars) << "at " << row.seconds << " s, score " << s.score();
  }
  EXPECT_EQ(s.score(), 0);
  EXPECT_FALSE(s.isCountDownTime()) << "the score stops for good at 0";
}

TEST(StarScoreTest, ScoreHoldsThroughTheGraceTimeAndStopsAtZeroAt105Seconds) {
  StarScore s = Started();
  double clock = 0;
  RunUntil(s, clock, 4.9);
  EXPECT_EQ(s.score(), 100);
  RunUntil(s, clock, 104.9);
  EXPECT_GT(s.score(), 0);
  EXPECT_TRUE(s.isCountDownTime());
  RunUntil(s, clock, 105.1);
  EXPECT_EQ(s.score(), 0);
  s.AddScore();
  EXPECT_EQ(s.score(), 0) << "a stopped score takes no bonus";
}

TEST(StarScoreTest, TripleAddsThreeAndRestartsTheGraceTime) {
  StarScore s = Started();
  double clock = 0;
  RunUntil(s, clock, 15);  // score 90
  s.AddScore();
  EXPECT_NEAR(s.score(), 93, 0.05);
  const float after = s.score();
  // These are 299 frames, one short of 5 s. The two steps after the check pass the end of the
  // grace time even if rounding delays it by a frame.
  for (int i = 0; i < 5 * 60 - 1; ++i) s.Step(kFrame);
  EXPECT_EQ(s.score(), after) << "no fall for 5 s after a triple";
  s.Step(kFrame);
  s.Step(kFrame);
  EXPECT_LT(s.score(), after);
}

TEST(StarScoreTest, BonusIsCappedAtFullAndBelowALostStar) {
  StarScore full = Started();
  double clock = 0;
  RunUntil(full, clock, 6);  // score 99
  // 99 + 3 would be 102, so the bonus is cut at 100.
  full.AddScore();
  EXPECT_EQ(full.score(), 100);

  StarScore lost = Started();
  clock = 0;
  RunUntil(lost, clock, 32);  // score 73, two stars
  ASSERT_EQ(lost.currStar(), 2);
  // 73 + 3 = 76 would pass the threshold of 75 and give the star back.
  lost.AddScore();
  EXPECT_FLOAT_EQ(lost.score(), 74.99f) << "0.01 below the lost star's threshold";
  lost.AddScore();
  EXPECT_FLOAT_EQ(lost.score(), 74.99f);
  EXPECT_EQ(lost.currStar(), 2) << "a lost star never comes back";
}

TEST(StarScoreTest, StarsSitOnTheBarByThreshold) {
  StarScore s = Started();
  // Star i sits at threshold i + 1, measured from the middle of the bar. 50 lands on 0, and 25
  // points to either side make 143.25, which is 5.73 a point.
  EXPECT_FLOAT_EQ(s.StarX(0), -143.25f);
  EXPECT_FLOAT_EQ(s.StarX(1), 0);
  EXPECT_FLOAT_EQ(s.StarX(2), 143.25f);
}

}  // namespace
}  // namespace game
