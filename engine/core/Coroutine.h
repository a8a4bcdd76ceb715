#pragma once
// Timed sequences written as C++20 coroutines:
//
//   Coroutine Flash() {
//     renderer->enabled = false;
//     co_await WaitForSeconds(0.3f);   // game time
//     renderer->enabled = true;
//   }
//   StartCoroutine(Flash());
//
// A sequence belongs to the component that started it. Starting runs it up to its first wait
// before StartCoroutine returns; every wait (even of 0 s) resumes on a later frame, in the
// frame's sequence phase. It ends when its component is deactivated or destroyed, or when
// StopCoroutine/StopAllCoroutines is called; a stopped sequence never resumes. `co_await`
// on another Coroutine runs it inline and continues when it has finished. An exception that
// escapes a sequence is logged and ends that sequence only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

namespace detail {
struct CoroutineState;
}

/// The return type of a timed sequence's body.
class Coroutine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(Handle h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Coroutine() = default;
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Coroutine() { Reset(); }

  /// `co_await child` inside another sequence: runs the child, then continues.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
  void await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
  }

 private:
  friend struct detail::CoroutineState;
  friend class Component;
  explicit Coroutine(Handle h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Identifies one started sequence for StopCoroutine. A null or stale handle stops nothing.
class CoroutineHandle {
 public:
  CoroutineHandle() = default;
  explicit operator bool() const { return !state_.expired(); }
  /// True while the sequence has neither finished nor been stopped.
  bool IsRunning() const;

 private:
  friend class Component;
  explicit CoroutineHandle(std::weak_ptr<detail::CoroutineState> s) : state_(std::move(s)) {}
  std::weak_ptr<detail::CoroutineState> state_;
};

namespace detail {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Until };

struct CoroutineState {
  Coroutine body;
  std::coroutine_handle<> leaf;  // the innermost suspended coroutine
  WaitKind wait = WaitKind::None;
  double remaining = 0;          // game seconds still to accumulate
  double realDeadline = 0;       // unscaled time at which a real wait ends
  std::function<bool()> until;
  std::int64_t issuedFrame = 0;
  Component* owner = nullptr;
  bool running = false;  // inside Resume
  bool stopped = false;
  bool finished = false;

  static constinit thread_local CoroutineState* current;

  /// Runs until the next wait or the end. Returns false when the sequence is over.
  bool Resume();
  /// Whether a wait issued earlier is over in the current frame.
  bool Ready();
  void Destroy();
};

struct WaitAwaiter {
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> until;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}
};

}  // namespace detail

/// Waits at least `seconds` of scaled game time, and at least one frame.
inline detail::WaitAwaiter WaitForSeconds(float seconds) {
  return {detail::WaitKind::GameSeconds, seconds, {}};
}
/// Waits at least `seconds` of unscaled real time, and at least one frame.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return {detail::WaitKind::RealSeconds, seconds, {}};
}
/// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {detail::WaitKind::NextFrame, 0, {}}; }
/// Tests the condition once per frame, from the next frame on, and resumes when it holds.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {detail::WaitKind::Until, 0, std::move(condition)};
}

}  // namespace engine
