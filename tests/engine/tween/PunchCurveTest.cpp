/*
 * Tests the curve behind punch tweens: a list of offsets, the normalised times at which they are
 * reached, and the eased value between them. Offsets are fractions of the punch, so 1 is the full
 * swing.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/PunchCurve.h"

namespace engine {
namespace {

TEST(PunchCurveTest, ShortPunchIsOneOutAndBack) {
  // The coin display: 0.2 s × vibrato 10 gives two keyframes; elasticity 2 is clamped to 1.
  PunchCurve curve(0.2f, 10, 2);
  EXPECT_EQ(curve.offsets(), (std::vector<float>{1, 0}));
  ASSERT_EQ(curve.ends().size(), 2u);
  EXPECT_NEAR(curve.ends()[0], 1.0f / 3, 1e-6f) << "segments last in proportion 1 : 2";
  EXPECT_EQ(curve.ends()[1], 1.0f);
  // Exact at the keyframe and at the end, where even an overshooting ease must return to 0.
  EXPECT_EQ(curve.Evaluate(1.0f / 3, Ease::Linear, kDefaultOvershoot), 1.0f);
  EXPECT_EQ(curve.Evaluate(1, Ease::InOutBack, kDefaultOvershoot), 0.0f);
}

TEST(PunchCurveTest, LongPunchAlternatesWithLinearlyDecayingStrength) {
  // The chest shake: 2 s × vibrato 10 gives twenty keyframes; elasticity 3 is clamped to 1.
  for (float elasticity : {3.0f, 0.5f}) {
    PunchCurve curve(2, 10, elasticity);
    const int n = 20;
    ASSERT_EQ(curve.offsets().size(), static_cast<std::size_t>(n));
    // Repeats the clamp: 3 becomes 1 and 0.5 stays.
    const float e = std::fmin(elasticity, 1);
    EXPECT_EQ(curve.offsets()[0], 1.0f);
    for (int k = 1; k < n - 1; ++k) {
      const float strength = 1 - static_cast<float>(k) / n;
      // Odd keyframes swing to the opposite side and are weakened by elasticity. With 0.5, k = 1
      // gives -0.95 × 0.5 = -0.475, while k = 2 stays at 0.9.
      EXPECT_NEAR(curve.offsets()[k], k % 2 == 1 ? -strength * e : strength, 1e-6f) << k;
    }
    EXPECT_EQ(curve.offsets()[n - 1], 0.0f);
    // The sum 1 + 2 + … + 20 = 210, so the first segment takes 1/210 of the time and the last
    // 20/210.
    const float total = n * (n + 1) / 2.0f;
    float previous = 0;
    for (int k = 0; k < n; ++k) {
      EXPECT_NEAR(curve.ends()[k] - previous, (k + 1) / total, 1e-6f) << "segment " << k + 1;
      previous = curve.ends()[k];
    }
    EXPECT_EQ(curve.ends()[n - 1], 1.0f);
  }
}

TEST(PunchCurveTest, EaseAppliesWithinEachSegment) {
  PunchCurve curve(0.2f, 10, 1);  // segments [0, 1/3] to +1, [1/3, 1] back to 0
  const float overshoot = kDefaultOvershoot;
  // 1/6 and 2/3 are the middles of the two segments. InQuad gives 0.25 there, which on the way
  // back from 1 to 0 reads 0.75.
  EXPECT_NEAR(curve.Evaluate(1.0f / 6, Ease::Linear, overshoot), 0.5f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(1.0f / 6, Ease::InQuad, overshoot), 0.25f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(2.0f / 3, Ease::InQuad, overshoot), 0.75f, 1e-6f);
  EXPECT_GT(curve.Evaluate(1.0f / 6, Ease::OutBack, overshoot), 0.5f);
}

}  // namespace
}  // namespace engine
