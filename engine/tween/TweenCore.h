#pragma once
// Private to engine/tween: what every tween and timeline shares. Its settings (written through
// the Tween and Sequence handles), its clock (delay, loops, completion) and its life: playing
// until it completes, is killed, or its owner or target starts being destroyed.
//
// Positions are seconds after the delay, from 0 to Length() (one loop × loops). A top-level
// tween is driven by Advance; a tween inside a timeline is driven by its timeline's Goto.

#include <cstdint>
#include <functional>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine::detail {

/// Times within this much of each other count as reached (as for timed sequences' waits), so
/// that 0.3 s is exactly 18 frames at 1/60 s.
inline constexpr double kTweenEpsilon = 1e-5;
/// Cache lines from the start of a tween that its update reads: its clock and life, and a value
/// tween's setter and values.
inline constexpr int kUpdateLines = 4;

class TweenCore {
 public:
  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Settings.
  Ease ease = Ease::OutQuad;
  float overshoot = kDefaultOvershoot;
  bool relative = false;
  float delay = 0;
  int loops = 1;  ///< -1: forever
  LoopType loopType = LoopType::Restart;
  bool realTime = false;
  /// The timeline this tween belongs to (which owns it), or nullptr at the top level.
  TweenCore* parent = nullptr;
  /// Time::frameCount() when the tween was made: no time passes for it in that frame.
  std::int64_t createdFrame = 0;

  /// The object whose destruction kills the tween (the target of a tween, the builder of a
  /// timeline).
  void SetOwner(Object* owner);
  /// The key that Tweens::Kill(target) matches; its destruction kills the tween too.
  void SetTarget(Object* target);
  Object* target() const { return target_.get(); }

  /// Seconds of one loop.
  double LoopDuration() const { return loopDuration_; }
  /// One loop × loops: 0 when a loop takes no time, infinite when it loops forever.
  double Length() const;

  /// Top level: moves the clock on by this frame's delta (none in the frame the tween was made)
  /// and plays; at the end applies the final values, then OnComplete, and stops.
  void Advance(float gameDelta, float realDelta);
  /// Plays to `position`, applying values and firing whatever it passes. Does nothing once the
  /// owner or target is being destroyed.
  void Goto(double position);
  /// Puts the values back at the start (rewind; nothing if never played) or at the end,
  /// without callbacks. Timelines use it at their loop boundaries.
  virtual void Seek(bool toEnd);

  /// Stops at once, values left where they are, no callbacks.
  void Kill();
  /// Jumps to the end (final values, callbacks passed on the way, OnComplete) and stops. A tween
  /// that loops forever has no end: it is killed instead.
  void Complete();

  /// Playing, with its owner and target (and those of its timelines) not being destroyed.
  bool Alive() const;
  bool OwnersAlive() const;
  /// False until its first update: only such tweens may join a timeline.
  bool Untouched() const { return !advanced_ && !played_; }

  /// Starts loading the fields an update reads into the cache (for walks over many tweens).
  void Prefetch() const {
    const char* bytes = reinterpret_cast<const char*>(this);
    for (int line = 0; line < kUpdateLines; ++line) __builtin_prefetch(bytes + 64 * line);
  }

  /// Runs one of this tween's callbacks; an exception is logged and the tween goes on.
  void Invoke(const std::function<void()>& callback) const;

 protected:
  struct Phase {
    std::int64_t loop;
    float fraction;  ///< of the loop, already reversed on a yoyo's way back
  };
  Phase PhaseAt(double position) const;
  std::int64_t LastLoop() const;
  bool played() const { return played_; }
  void SetLoopDuration(double seconds) { loopDuration_ = seconds; }
  virtual void Render(double position) = 0;

 private:
  enum class State { Playing, Completed, Killed };
  void FinishAtEnd();

  State state_ = State::Playing;
  double loopDuration_ = 0;
  Ref<Object> owner_;
  Ref<Object> target_;
  bool hasOwner_ = false;
  bool hasTarget_ = false;  // and not the owner (checked once for both)
  double elapsed_ = 0;
  bool advanced_ = false;
  bool played_ = false;
  bool busy_ = false;
  bool completeRequested_ = false;

 public:
  // Read once at the end, so kept after what every update reads.
  std::function<void()> onComplete;
};

}  // namespace engine::detail
