#pragma once
// Tween handles. A handle is weak: it does not keep its tween alive, and once the tween has
// completed, been killed or died with its target, every call on the handle is a no-op (and
// IsActive() is false). Settings chain and apply before the tween's first update:
//
//   Tweens::LocalMove(transform(), {0, 0, 0}, 0.3f).SetEase(Ease::OutQuad).OnComplete([this] {
//     Land();
//   });
//
// All calls belong on the main thread.

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

class Object;
class Sequence;
class Tweens;
namespace detail {
class TweenCore;
}

/// What Tween and Sequence handles share.
class TweenHandle {
 public:
  TweenHandle() = default;

  /// True while the tween plays: not yet complete, not killed, target and owner not destroyed.
  bool IsActive() const;
  /// Seconds of one loop, without the delay; 0 for a dead handle.
  float Duration() const;
  /// Stops the tween where it stands, with no callbacks. With complete = true it first jumps to
  /// the end: final values, the timeline callbacks it passes, then OnComplete (a tween that loops
  /// forever has no end and is only killed). A tween inside a timeline is controlled by its
  /// timeline: killing it alone is refused with a warning.
  void Kill(bool complete = false);
  /// The same as Kill(true).
  void Complete() { Kill(true); }

 protected:
  explicit TweenHandle(std::weak_ptr<detail::TweenCore> core) : core_(std::move(core)) {}
  /// The tween to configure, or nullptr when the handle is dead. `setting` names the call for
  /// the warning given when a tween inside a timeline is asked to change its timing.
  detail::TweenCore* Configurable(const char* setting, bool timing) const;

  void ApplyDelay(float seconds);
  void ApplyLoops(int count, LoopType type);
  void ApplyUpdate(bool realTime);
  void ApplyTarget(Object* target);
  void ApplyOnComplete(std::function<void()> callback);

  std::weak_ptr<detail::TweenCore> core_;

 private:
  friend class Sequence;
};

/// The settings every tween and timeline has; each returns the handle for chaining.
template <class Self>
class BasicTween : public TweenHandle {
 public:
  BasicTween() = default;

  /// Waits `seconds` before the first update (inside a timeline: shifts its place on it).
  Self& SetDelay(float seconds) {
    ApplyDelay(seconds);
    return self();
  }
  /// Plays `count` loops (−1: forever; inside a timeline a tween's loops multiply its length).
  Self& SetLoops(int count, LoopType type = LoopType::Restart) {
    ApplyLoops(count, type);
    return self();
  }
  /// realTime = true: runs on unscaled real time, at full speed whatever the time scale.
  Self& SetUpdate(bool realTime) {
    ApplyUpdate(realTime);
    return self();
  }
  /// Makes `target` the key that Tweens::Kill(target) matches (tagging a timeline with, e.g.,
  /// the transform it animates); its destruction kills the tween too. Not owned.
  Self& SetTarget(Object* target) {
    ApplyTarget(target);
    return self();
  }
  /// Runs once after the final values are applied, after every loop. Never for a killed tween
  /// or one that loops forever. Inside a timeline: each time the playhead passes its end.
  Self& OnComplete(std::function<void()> callback) {
    ApplyOnComplete(std::move(callback));
    return self();
  }

 protected:
  using TweenHandle::TweenHandle;

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

/// A handle to a tween of one value (made by the Tweens shortcuts).
class Tween final : public BasicTween<Tween> {
 public:
  Tween() = default;

  /// The curve of the motion (default OutQuad); `overshoot` is how far the Back eases swing.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  /// relative = true: the end value is a change added to the start value (read late, once).
  Tween& SetRelative(bool relative = true);

 private:
  friend class Tweens;
  friend class Sequence;
  using BasicTween::BasicTween;
};

}  // namespace engine
