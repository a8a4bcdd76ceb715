/*
 * Maps progress t to an eased value, with one formula per Ease.
 */
#include "engine/tween/Ease.h"

namespace engine {
namespace {

float OutBounce(float t) {
  constexpr float k = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return k * t * t;
  if (t < 2 / d) {
    // Centres t on the arc's low point: it dips to 0.75 at 1.5 / 2.75 and reaches 1 at both ends,
    // meeting its neighbours.
    t -= 1.5f / d;
    return k * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return k * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return k * t * t + 0.984375f;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot) {
  // Pins both ends exactly, so the formulas only see t between 0 and 1.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float s = overshoot;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::OutQuart: {
      const float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InBack:
      // Negative while t is below s / (s + 1): s = 1 and t = 0.25 give -0.03125.
      return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float s2 = s * 1.525f;
      float u = t * 2;
      if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
      u -= 2;
      return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace engine
