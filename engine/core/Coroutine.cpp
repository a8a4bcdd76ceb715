/*
 * Runs nested coroutines as one sequence by tracking the innermost suspended one, the leaf. Resume
 * publishes its state in a thread-local pointer, through which the awaiters record the new leaf
 * and the wait. Ready then tests that wait on later frames.
 */
#include "engine/core/Coroutine.h"

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/EngineImpl.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Tolerance in seconds for rounding in summed frame times: 0.000004 s left counts as done.
constexpr double kWaitEpsilon = 1e-5;
}

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
  auto next = h.promise().continuation;
  if (next) {
    // The finished child hands over directly to its parent, which becomes the leaf again.
    detail::CoroutineState::current->leaf = next;
    return next;
  }
  return std::noop_coroutine();
}

std::coroutine_handle<> Coroutine::await_suspend(std::coroutine_handle<> parent) noexcept {
  handle_.promise().continuation = parent;
  detail::CoroutineState::current->leaf = handle_;
  return handle_;
}

bool CoroutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->stopped && !s->finished;
}

namespace detail {

constinit thread_local CoroutineState* CoroutineState::current = nullptr;

void WaitAwaiter::await_suspend(std::coroutine_handle<> h) {
  CoroutineState* s = CoroutineState::current;
  Engine::Impl& core = Engine::Current().impl();
  s->leaf = h;
  s->wait = kind;
  s->issuedFrame = core.frame;
  s->remaining = seconds;
  s->realDeadline = core.unscaledTime + seconds;
  s->until = std::move(until);
}

bool CoroutineState::Resume() {
  CoroutineState* previous = current;
  current = this;
  running = true;
  wait = WaitKind::None;
  leaf.resume();
  running = false;
  current = previous;
  if (body.handle_.done()) {
    finished = true;
    // The exception is copied out before the body is released, because the promise holding it is
    // destroyed with the body.
    if (auto error = body.handle_.promise().error)
      ComponentEvents::Guard(*owner, "a sequence", [&] { std::rethrow_exception(error); });
    body = Coroutine();
  }
  if (stopped) body = Coroutine();
  return !finished && !stopped;
}

bool CoroutineState::Ready() {
  Engine::Impl& core = Engine::Current().impl();
  // A wait issued in frame 10 is first tested in frame 11.
  if (issuedFrame >= core.frame) return false;
  switch (wait) {
    case WaitKind::GameSeconds:
      // Each call uses up one frame's time, so this must run once per frame.
      remaining -= core.deltaTime;
      return remaining <= kWaitEpsilon;
    case WaitKind::RealSeconds:
      return core.unscaledTime >= realDeadline - kWaitEpsilon;
    case WaitKind::Until:
      return !until || until();
    case WaitKind::NextFrame:
    case WaitKind::None:
      return true;
  }
  return true;
}

void CoroutineState::Destroy() {
  stopped = true;
  // A coroutine can't be destroyed while it is executing; Resume releases the body once control
  // returns.
  if (!running) body = Coroutine();
}

}  // namespace detail
}  // namespace engine
