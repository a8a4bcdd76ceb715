#pragma once
// The shape of a punch: a shake about the starting value that dies down and ends exactly where
// it began. With n = max(2, ⌊vibrato × duration⌋) keyframes, the offsets (as multiples of the
// punch vector) are +1, then alternately −e and +1 scaled by a strength that falls linearly
// (1 − k/n for keyframe k, elasticity e clamped to [0, 1]), and 0 last. Keyframe k (1…n) is
// reached after a segment whose length is proportional to k, the whole scaled to the duration;
// the tween's ease applies within each segment.

#include <vector>

#include "engine/tween/Ease.h"

namespace engine {

class PunchCurve {
 public:
  /// duration in seconds; vibrato in keyframes per second; elasticity is clamped to [0, 1].
  PunchCurve(float duration, int vibrato, float elasticity);

  /// The offset, as a multiple of the punch vector, at `fraction` (0…1) of the duration, with
  /// `ease` applied within the segment that contains it.
  float Evaluate(float fraction, Ease ease, float overshoot) const;

  /// Keyframe offsets in order; the last is 0.
  const std::vector<float>& offsets() const { return offsets_; }
  /// Where each segment ends, as fractions of the duration; the last is 1.
  const std::vector<float>& ends() const { return ends_; }

 private:
  std::vector<float> offsets_;
  std::vector<float> ends_;
};

}  // namespace engine
