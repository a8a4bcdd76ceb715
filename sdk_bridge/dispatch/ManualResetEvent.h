#pragma once
// An event that stays signalled once set, for one thread to wait on another. Waits use the
// real monotonic clock.

#include <condition_variable>
#include <mutex>

namespace sdk_bridge {

class ManualResetEvent {
 public:
  /// Signals the event and wakes every waiter. Any thread.
  void Set();
  /// Waits until the event is signalled or `timeoutMilliseconds` have passed (a negative
  /// timeout waits forever). True when signalled. Any thread.
  bool Wait(int timeoutMilliseconds);

 private:
  std::mutex mutex_;
  std::condition_variable signalled_;
  bool set_ = false;
};

}  // namespace sdk_bridge
