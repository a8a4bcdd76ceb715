#pragma once
// The star score of a level as plain rules: it starts full with three stars, falls one point a
// second once the grace time has passed without a cleared triple, loses a star whenever the
// rounded-up score drops below that star's threshold, and climbs three points per cleared
// triple without ever giving a lost star back. The caller decides when time counts (only while
// playing and no tutorial is due) and passes the frame's time to Step.

#include <array>

namespace game {

class StarScore {
 public:
  static constexpr float SCORE_MAX = 100;
  /// Score lost per second once it falls, and gained per cleared triple.
  static constexpr float scoreInterval_Decrease = 1;
  static constexpr float scoreInterval_Increase = 3;
  /// Width of the meter's bar in canvas units; a star's x is measured from its centre.
  static constexpr float kBarWidth = 573;

  /// Full score, three stars, grace time `timeA` seconds, star k lost when the rounded-up score
  /// falls below `listScrore_Stars[k]` (entry 0 is the floor, normally 0).
  bool operator==(const StarScore&) const = default;

  void Init(float timeA, const std::array<float, 4>& listScrore_Stars);

  /// Advances the score by `deltaTime` seconds of counted time. Returns true when a star was
  /// lost in this step (at most one per step).
  bool Step(float deltaTime);
  /// A cleared triple: restarts the grace time and adds points, capped at the full score or just
  /// below the threshold of the next star not held. Ignored once the score has stopped.
  void AddScore();

  int currStar() const { return currStar_; }
  float score() const { return score_; }
  /// The score falls while this holds: from Init until it reaches 0.
  bool isCountDownTime() const { return isCountDownTime_; }
  /// The fill of the meter's bar, 0 … 1.
  float Fill() const { return score_ / SCORE_MAX; }
  /// Where star image `i` (0, 1, 2) sits on the bar: x in canvas units from the bar's centre.
  float StarX(int i) const;

 private:
  float timeA_ = 5;
  std::array<float, 4> thresholds_{0, 25, 50, 75};
  int currStar_ = 3;
  bool isCountDownTime_ = false;
  float countDownTimeA_ = 0;
  float score_ = SCORE_MAX;
};

}  // namespace game
