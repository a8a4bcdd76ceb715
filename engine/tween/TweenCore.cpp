/*
 * Runs the clock and life cycle that tweens and timelines share. Advance adds the frame's delta,
 * waits out the delay, then passes a position to Goto, which calls the derived class's Render.
 * Once the position reaches Length, FinishAtEnd renders the final position and fires onComplete.
 * Callbacks run during Render may kill or complete the same tween, so state_, busy_ and
 * completeRequested_ settle what happens afterwards.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::detail {
namespace {

std::string Describe(const Object* object) {
  if (auto* c = dynamic_cast<const Component*>(object))
    return DemangledName(typeid(*c)) + " on '" + c->name() + "'";
  if (auto* go = dynamic_cast<const GameObject*>(object)) return "'" + go->name() + "'";
  return object ? DemangledName(typeid(*object)) : std::string("a destroyed object");
}

// The flag tells a reference that was never given from one whose object is gone; an unset one does
// not end the tween.
bool AliveOrUnset(const Ref<Object>& ref, bool set) { return !set || ref.IsAlive(); }

}  // namespace

void TweenCore::SetOwner(Object* owner) {
  owner_ = owner;
  hasOwner_ = owner != nullptr;
}

void TweenCore::SetTarget(Object* target) {
  target_ = target;
  hasTarget_ = target != nullptr && target_ != owner_;
}

double TweenCore::Length() const {
  const double loop = LoopDuration();
  if (loop <= 0) return 0;
  return loops < 0 ? std::numeric_limits<double>::infinity() : loop * loops;
}

std::int64_t TweenCore::LastLoop() const {
  if (loops < 0) return LoopDuration() <= 0 ? 0 : std::numeric_limits<std::int64_t>::max();
  return std::max(loops, 1) - 1;
}

TweenCore::Phase TweenCore::PhaseAt(double position) const {
  const double loop = LoopDuration();
  // A loop of no length goes straight to the end of the last loop. Otherwise, with several 0.5 s
  // yoyo loops, position 0.6 is loop 1 at fraction 0.2, reversed to 0.8.
  Phase phase{LastLoop(), 1};
  if (loop > 0) {
    const double index = std::floor(position / loop);
    phase.loop = index <= 0 ? 0 : std::min(static_cast<std::int64_t>(index), LastLoop());
    phase.fraction =
        static_cast<float>(std::clamp((position - phase.loop * loop) / loop, 0.0, 1.0));
  }
  if (loopType == LoopType::Yoyo && phase.loop % 2 == 1) phase.fraction = 1 - phase.fraction;
  return phase;
}

void TweenCore::Advance(float gameDelta, float realDelta) {
  if (state_ != State::Playing) return;
  if (!OwnersAlive()) {
    state_ = State::Killed;
    return;
  }
  if (createdFrame != Time::frameCount()) elapsed_ += realTime ? realDelta : gameDelta;
  // Set before the delay check, so a tween that is still waiting can no longer join a timeline.
  advanced_ = true;
  if (elapsed_ + kTweenEpsilon < delay) return;
  const double position = std::max(0.0, elapsed_ - delay);
  if (position + kTweenEpsilon >= Length()) {
    FinishAtEnd();
    return;
  }
  busy_ = true;
  Goto(position);
  busy_ = false;
  // Complete called during Goto only leaves a request, since finishing there would start a second
  // Render inside the running one. A kill in the meantime wins over the request.
  if (state_ == State::Playing && completeRequested_) FinishAtEnd();
}

void TweenCore::Goto(double position) {
  if (!OwnersAlive()) return;
  played_ = true;
  Render(position);
}

void TweenCore::Seek(bool toEnd) {
  if (toEnd || played_) Goto(toEnd ? Length() : 0);
}

void TweenCore::Kill() { state_ = State::Killed; }

void TweenCore::Complete() {
  if (state_ != State::Playing) return;
  if (loops < 0 && LoopDuration() > 0) {
    Kill();
    return;
  }
  if (busy_) {
    completeRequested_ = true;  // finished by the Advance or Complete that is running it
    return;
  }
  FinishAtEnd();
}

void TweenCore::FinishAtEnd() {
  if (!OwnersAlive()) {
    state_ = State::Killed;
    return;
  }
  busy_ = true;
  Goto(Length());
  busy_ = false;
  if (state_ != State::Playing || !OwnersAlive()) {
    if (state_ == State::Playing) state_ = State::Killed;
    return;
  }
  // Changed before the callback runs, so that a Complete call from inside it returns at once
  // instead of finishing twice.
  state_ = State::Completed;
  if (onComplete && loops >= 0) Invoke(onComplete);
}

bool TweenCore::OwnersAlive() const {
  return AliveOrUnset(owner_, hasOwner_) && AliveOrUnset(target_, hasTarget_);
}

bool TweenCore::Alive() const {
  if (!OwnersAlive()) return false;
  // A child is not advanced by itself and its own state_ does not show whether it plays, so the
  // answer comes from its timeline.
  return parent ? parent->Alive() : state_ == State::Playing;
}

void TweenCore::Invoke(const std::function<void()>& callback) const {
  try {
    callback();
  } catch (const std::exception& e) {
    Debug::LogError("Exception in a tween callback of " + Describe(owner_.get()) + ": " + e.what());
  } catch (...) {
    Debug::LogError("Exception in a tween callback of " + Describe(owner_.get()) +
                    ": unknown exception");
  }
}

}  // namespace engine::detail
