#pragma once
// UIAnimation: the description of one UI view animation, as presets store it. It has a kind
// and four parts — move, rotate, scale, fade — each with its own enabled flag, start delay,
// duration, ease and values. What the values mean depends on the kind:
//
//   Show, Hide  from → to. Move: offsets (canvas units) added to the start anchored position;
//               rotate: degrees added to the start rotation; scale: factors of the start
//               scale (per axis); fade: factors of the start alpha.
//   Punch       `to` is the punch strength about the start value (move, rotate, scale; no
//               fade), shaken with `vibrato` and `elasticity`.
//   State       from the start values to `to`, read as for Show.
//
// The whole animation reports whether any part is enabled, its start delay (the earliest of
// the enabled parts) and its total duration (the latest end of an enabled part).

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

enum class UIAnimationKind { Show, Hide, Punch, State };

template <class T>
struct UIAnimationPart {
  bool enabled = false;
  float startDelay = 0;  ///< seconds
  float duration = 0.5f;  ///< seconds
  Ease ease = Ease::OutQuad;
  T from{};
  T to{};
  int vibrato = 10;       ///< Punch: keyframes per second
  float elasticity = 1;   ///< Punch: 0…1

  /// Start delay plus duration, seconds.
  float end() const { return startDelay + duration; }
};

struct UIAnimation {
  UIAnimationKind kind = UIAnimationKind::Show;
  UIAnimationPart<Vec3> move;
  UIAnimationPart<Vec3> rotate;
  UIAnimationPart<Vec3> scale;
  UIAnimationPart<float> fade;

  /// True when at least one part is enabled (fade does not count for Punch).
  bool isEnabled() const;
  /// The smallest start delay of the enabled parts; 0 when none is enabled.
  float startDelay() const;
  /// The latest end of the enabled parts; 0 when none is enabled.
  float totalDuration() const;
};

}  // namespace engine
