#pragma once
// UIAnimator: plays UIAnimation parts on a UIAnimatedComponent's element as tweens — anchored
// position, local rotation, local scale and canvas-group alpha — and stops them by kind. Show
// and hide animations form one group (starting either stops both), punch and state animations
// each another. Every tween starts at its part's start delay with its part's ease.
//
// The package's clock: real time while ignoreTimeScale() is on (the default), so views animate
// and time their events at full speed whatever the game's time scale; game time otherwise.
// Main thread.

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/ui/animation/UIAnimation.h"

namespace engine {

class UIAnimatedComponent;

class UIAnimator {
 public:
  /// The current engine's setting (on unless turned off).
  static bool ignoreTimeScale();
  static void SetIgnoreTimeScale(bool ignore);
  /// A wait of `seconds` on the package's clock, for timed sequences.
  static detail::WaitAwaiter Wait(float seconds);
  /// Seconds of this frame on the package's clock.
  static float deltaTime();

  /// Stops the element's running animations of `kind`'s group, with no callbacks, and puts the
  /// element back to its start values.
  static void StopAnimations(UIAnimatedComponent& element, UIAnimationKind kind);

  // The values a show, hide or state animation moves between, for the given start value.
  static Vec3 MoveFrom(const UIAnimation& a, Vec3 startPosition);
  static Vec3 MoveTo(const UIAnimation& a, Vec3 startPosition);
  static Vec3 RotateFrom(const UIAnimation& a, Vec3 startRotation);
  static Vec3 RotateTo(const UIAnimation& a, Vec3 startRotation);
  static Vec3 ScaleFrom(const UIAnimation& a, Vec3 startScale);
  static Vec3 ScaleTo(const UIAnimation& a, Vec3 startScale);
  static float FadeFrom(const UIAnimation& a, float startAlpha);
  static float FadeTo(const UIAnimation& a, float startAlpha);

  /// Puts the element at `from` and tweens it to `to` (the part must be enabled; otherwise
  /// nothing happens).
  static void Move(UIAnimatedComponent& element, const UIAnimation& a, Vec3 from, Vec3 to);
  static void Rotate(UIAnimatedComponent& element, const UIAnimation& a, Vec3 from, Vec3 to);
  static void Scale(UIAnimatedComponent& element, const UIAnimation& a, Vec3 from, Vec3 to);
  static void Fade(UIAnimatedComponent& element, const UIAnimation& a, float from, float to);

  /// Punches about the given start value (relative; ends exactly there).
  static void PunchMove(UIAnimatedComponent& element, const UIAnimation& a, Vec3 startPosition);
  static void PunchRotate(UIAnimatedComponent& element, const UIAnimation& a, Vec3 startRotation);
  static void PunchScale(UIAnimatedComponent& element, const UIAnimation& a, Vec3 startScale);

  /// State animations: from the start value to the part's target.
  static void StateMove(UIAnimatedComponent& element, const UIAnimation& a, Vec3 startPosition);
  static void StateRotate(UIAnimatedComponent& element, const UIAnimation& a, Vec3 startRotation);
  static void StateScale(UIAnimatedComponent& element, const UIAnimation& a, Vec3 startScale);
  static void StateFade(UIAnimatedComponent& element, const UIAnimation& a, float startAlpha);
};

}  // namespace engine
