/*
 * Builds a decaying shake as two parallel tables, the keyframe offsets and the fractions where
 * their segments end, then evaluates it by finding the segment and easing between its two offsets.
 */
#include "engine/tween/PunchCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchCurve::PunchCurve(float duration, int vibrato, float elasticity) {
  // The small bias keeps products such as 0.29 × 100 from flooring to one keyframe fewer.
  const int n = std::max(2, static_cast<int>(std::floor(vibrato * duration + 1e-4f)));
  const float e = std::clamp(elasticity, 0.0f, 1.0f);
  offsets_.resize(n);
  ends_.resize(n);
  // For n = 5 the segments last 1, 2, 3, 4 and 5 fifteenths, and the offsets are 1, −0.8e, 0.6,
  // −0.4e and 0.
  const float total = n * (n + 1) / 2.0f;
  float reached = 0;
  for (int k = 0; k < n; ++k) {
    const float strength = 1 - static_cast<float>(k) / n;
    if (k == 0)
      offsets_[k] = 1;
    else if (k == n - 1)
      offsets_[k] = 0;
    else
      offsets_[k] = k % 2 == 1 ? -strength * e : strength;
    reached += k + 1;
    // The last end is set to exactly 1 because a rounded sum could fall short, and the search in
    // Evaluate could then run past the last segment.
    ends_[k] = k == n - 1 ? 1.0f : reached / total;
  }
}

float PunchCurve::Evaluate(float fraction, Ease ease, float overshoot) const {
  if (fraction >= 1) return offsets_.back();
  if (fraction <= 0) return 0;
  const auto segment = std::lower_bound(ends_.begin(), ends_.end(), fraction) - ends_.begin();
  const float from = segment == 0 ? 0 : offsets_[segment - 1];
  const float begin = segment == 0 ? 0 : ends_[segment - 1];
  const float local = (fraction - begin) / (ends_[segment] - begin);
  if (local >= 1) return offsets_[segment];
  return from + (offsets_[segment] - from) * EvaluateEase(ease, local, overshoot);
}

}  // namespace engine
