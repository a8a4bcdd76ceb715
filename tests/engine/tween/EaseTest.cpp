/*
 * Tests the easing functions as pure maps from progress to eased value. One test holds each listed
 * ease to exact ends and clamping, the other compares sample points with hand-computed results.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

// The endpoint test covers an ease only if it is listed here.
constexpr Ease kAll[] = {Ease::Linear,  Ease::InQuad,    Ease::OutQuad,
                         Ease::InQuart, Ease::OutQuart,  Ease::InBack,
                         Ease::OutBack, Ease::InOutBack, Ease::OutBounce};

TEST(EaseTest, EveryEaseStartsAtZeroAndLandsExactlyOnOne) {
  for (Ease ease : kAll) {
    // Compared exactly, so a formula that rounds to just beside 0 or 1 fails.
    EXPECT_EQ(EvaluateEase(ease, 0), 0.0f) << static_cast<int>(ease);
    EXPECT_EQ(EvaluateEase(ease, 1), 1.0f) << static_cast<int>(ease);
    EXPECT_EQ(EvaluateEase(ease, -0.5f), 0.0f) << "clamped below";
    EXPECT_EQ(EvaluateEase(ease, 1.5f), 1.0f) << "clamped above";
  }
}

TEST(EaseTest, MidpointsFollowTheStandardFormulas) {
  struct Case {
    Ease ease;
    float t;
    float expected;
    float overshoot = kDefaultOvershoot;
  };
  // OutBack without overshoot is 1 - 0.5³ = 0.875. The OutBounce samples fall on three different
  // arcs; on the first, 7.5625 × 0.2² = 0.3025.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InQuart, 0.5f, 0.0625f},      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBack, 0.5f, 0.875f, 0.0f},  // no overshoot: a cubic
      {Ease::InOutBack, 0.5f, 0.5f},       {Ease::InOutBack, 0.25f, -0.0996818f},
      {Ease::OutBounce, 0.2f, 0.3025f},    {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.9f, 0.988125f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(EvaluateEase(c.ease, c.t, c.overshoot), c.expected, 1e-5f)
        << "ease " << static_cast<int>(c.ease) << " at " << c.t;
}

}  // namespace
}  // namespace engine
