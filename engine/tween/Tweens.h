#pragma once
// Tweens: values animated over time, and timelines of them. This is the module's header for
// the outside world.
//
//   Tweens::Scale(transform(), 1.1f, 0.1f);                          // default ease OutQuad
//   Tweens::LocalMoveY(slotBG, 0, 0.5f).SetEase(Ease::OutQuart);
//   Tweens::PunchScale(text, {0.3f, 0.3f, 0.3f}, 0.2f, 10, 2).SetLoops(3);
//   Tweens::Kill(&transform());                                        // no callbacks
//
// Every tween belongs to the object it animates (its target); a timeline belongs to the owner it
// is made with. A tween or timeline whose target or owner is destroyed is killed silently before
// its next update. Tweens run on game time (or real time: SetUpdate(true)) in the frame's tween
// phase, after Update and before sequences resume, whether or not their objects are active.
// Start values are read at the first update after the delay, so a tween made right after
// another on the same value starts where the first one leaves it. A zero-length tween applies
// its end value and completes at its first update, in the frame it was made in (if made before
// the tween phase). Tweens made or killed from tween callbacks are safe: new ones first update
// in the next tween phase. Main thread only.

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace engine {

class Object;
class Transform;
namespace detail {
class TweenCore;
}

/// The kinds of value Tweens::To animates, and those Tweens::Punch shakes.
template <class T>
concept TweenableValue = std::is_same_v<T, float> || std::is_same_v<T, Vec2> ||
    std::is_same_v<T, Vec3> || std::is_same_v<T, Color>;
template <class T>
concept PunchableValue =
    std::is_same_v<T, float> || std::is_same_v<T, Vec2> || std::is_same_v<T, Vec3>;

class Tweens {
 public:
  template <class T>
  using Getter = std::type_identity_t<std::function<T()>>;
  template <class T>
  using Setter = std::type_identity_t<std::function<void(T)>>;

  /// Any float, Vec2, Vec3 or Color reached through `getter`/`setter`, to `end` over `duration`
  /// seconds. `target` (required) is the tween's target: Kill(target) stops it, and its
  /// destruction kills it; the getter and setter are only called while it lives.
  template <TweenableValue T>
  static Tween To(Object* target, Getter<T> getter, Setter<T> setter, T end, float duration);
  /// Shakes a float, Vec2 or Vec3 about its start value by `punch` (see PunchCurve): always
  /// relative, ends exactly at the start. vibrato: keyframes per second; elasticity: 0…1.
  template <PunchableValue T>
  static Tween Punch(Object* target, Getter<T> getter, Setter<T> setter, T punch, float duration,
                     int vibrato = 10, float elasticity = 1);

  // Transform shortcuts; the transform is the target.
  /// World position.
  static Tween Move(Transform& transform, Vec3 end, float duration);
  static Tween LocalMove(Transform& transform, Vec3 end, float duration);
  static Tween LocalMoveX(Transform& transform, float end, float duration);
  static Tween LocalMoveY(Transform& transform, float end, float duration);
  /// Local scale.
  static Tween Scale(Transform& transform, Vec3 end, float duration);
  static Tween Scale(Transform& transform, float end, float duration);
  /// World rotation to Euler angles in degrees, the short way round (exact angles if relative).
  static Tween Rotate(Transform& transform, Vec3 end, float duration);
  /// Local rotation to Euler angles in degrees, the short way round (exact angles if relative).
  static Tween LocalRotate(Transform& transform, Vec3 end, float duration);
  /// Local rotation by exactly `by` degrees per axis, even past ±180° or 360° (LocalRotate,
  /// relative).
  static Tween RotateBy(Transform& transform, Vec3 by, float duration);
  /// Punches of the local position, local scale and local rotation (degrees).
  static Tween PunchPosition(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
  static Tween PunchScale(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                          float elasticity = 1);
  static Tween PunchRotation(Transform& transform, Vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);

  /// A new, empty timeline that dies with `owner` (required: usually the component that builds
  /// it). Tag it with SetTarget so that Kill(target) finds it.
  static engine::Sequence Sequence(Object* owner);

  /// Stops every tween made on `target` and every timeline tagged with it, leaving values where
  /// they are and running no callbacks; with complete = true each first jumps to its end (see
  /// TweenHandle::Kill). Tweens inside timelines are not touched one by one. Returns how many
  /// were stopped. A null target stops nothing.
  static int Kill(const Object* target, bool complete = false);

 private:
  /// Registers a new tween with the current engine's TweenSystem; `call` names the maker for
  /// the error raised when `target` is null.
  static Tween Start(const char* call, Object* target, std::shared_ptr<detail::TweenCore> tween);
};

}  // namespace engine
