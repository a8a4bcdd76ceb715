/*
 * Latches a flag under a mutex and wakes waiters through a condition variable; nothing here clears
 * the flag, so a Wait that begins after Set returns at once.
 */
#include "sdk_bridge/dispatch/ManualResetEvent.h"

#include <chrono>

#include "engine/core/Clock.h"

namespace sdk_bridge {

void ManualResetEvent::Set() {
  {
    std::lock_guard lock(mutex_);
    set_ = true;
  }
  signalled_.notify_all();
}

bool ManualResetEvent::Wait(int timeoutMilliseconds) {
  std::unique_lock lock(mutex_);
  if (timeoutMilliseconds < 0) {
    signalled_.wait(lock, [this] { return set_; });
    return true;
  }
  // Fixed once, so wakeups that find the flag unset do not lengthen the total wait.
  auto deadline = engine::Clock::MonotonicNow() + std::chrono::milliseconds(timeoutMilliseconds);
  return signalled_.wait_until(lock, deadline, [this] { return set_; });
}

}  // namespace sdk_bridge
