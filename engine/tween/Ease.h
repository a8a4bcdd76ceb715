#pragma once
// Easing curves: how a tween's progress through a segment maps onto its value. The formulas are
// the standard ones that animators know by name.

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InQuart,
  OutQuart,
  InBack,
  OutBack,
  InOutBack,
  OutBounce
};

/// How far the Back eases swing past their ends.
inline constexpr float kDefaultOvershoot = 1.70158f;

/// The eased progress for `t` in [0, 1] (clamped). Exactly 0 at t = 0 and exactly 1 at t = 1, so
/// a tween always lands on its end value; in between the Back eases leave [0, 1] by `overshoot`.
float EvaluateEase(Ease ease, float t, float overshoot = kDefaultOvershoot);

}  // namespace engine
