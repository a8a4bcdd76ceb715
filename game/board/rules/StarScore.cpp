/*
 * Tracks score and stars from Init onwards; before it, Step and AddScore leave the score
 * unchanged. Once the score reaches 0 it stays there until the next Init.
 */
#include "game/board/rules/StarScore.h"

#include <cmath>

namespace game {

void StarScore::Init(float timeA, const std::array<float, 4>& listScrore_Stars) {
  timeA_ = timeA;
  thresholds_ = listScrore_Stars;
  currStar_ = 3;
  countDownTimeA_ = 0;
  score_ = SCORE_MAX;
  isCountDownTime_ = true;
}

bool StarScore::Step(float deltaTime) {
  countDownTimeA_ += deltaTime;
  // The step that passes the grace time is charged its full deltaTime.
  if (!isCountDownTime_ || countDownTimeA_ <= timeA_) return false;
  score_ -= deltaTime * scoreInterval_Decrease;
  if (score_ <= 0) {
    score_ = 0;
    isCountDownTime_ = false;
  }
  // With a floor of 0 the check never passes at 0 stars; the guard keeps a bad floor in range.
  if (currStar_ > 0 && thresholds_[currStar_] > std::ceil(score_)) {
    --currStar_;
    return true;
  }
  return false;
}

void StarScore::AddScore() {
  if (!isCountDownTime_) return;
  countDownTimeA_ = 0;
  score_ += scoreInterval_Increase;
  // With two stars and a next threshold of 75, a score of 73 would rise to 76 and is set to 74.99
  // instead.
  if (score_ >= SCORE_MAX)
    score_ = SCORE_MAX;
  else if (currStar_ < 3 && score_ >= thresholds_[currStar_ + 1])
    score_ = thresholds_[currStar_ + 1] - 0.01f;
}

// Image i uses threshold i + 1: a threshold of 50 gives x = 0, the bar's centre.
float StarScore::StarX(int i) const {
  return thresholds_[i + 1] / SCORE_MAX * kBarWidth - kBarWidth / 2;
}

}  // namespace game
