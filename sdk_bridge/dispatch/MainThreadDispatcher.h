#pragma once
// A process-wide work queue that moves work from any thread onto the engine's main thread.
// Other threads post parameterless work items; the DispatcherDriver component drains the queue
// once per frame (in Update), taking the lock per item, so items posted during a drain run in
// the same frame, in posting order. No lock is held while an item runs or a caller waits.
//
// The first successful InitializeOnMainThread fixes the main thread for the life of the process
// and finds or creates the driver (a persistent object "OrbitSdkDispatcher"). Without a live
// driver, posted items are dropped with a line on standard error, and blocking posts throw.
// While the main loop is paused, items wait; blocking callers give up after their timeout, and
// their items are skipped when the loop resumes.
//
// At process exit (or an earlier ShutDown) the dispatcher stops for good: nothing more runs,
// posted items are dropped without a line, blocking posts throw at once, and callers still
// waiting are released with that error. Its queue is never destroyed, so threads that keep
// posting while the process exits touch live memory only.

#include <functional>

namespace sdk_bridge {

class DispatcherDriver;

class MainThreadDispatcher {
 public:
  using WorkItem = std::function<void()>;

  /// Default wait of a blocking dispatch, in milliseconds.
  static constexpr int MainThreadDispatchTimeoutMs = 10000;

  /// Records the calling thread as the main thread (unless another one already is) and finds
  /// or creates the driver. True when the caller is the main thread and a driver exists; false
  /// off the main thread, also off the engine's own thread or without a running engine.
  static bool InitializeOnMainThread();
  /// InitializeOnMainThread, logging an error when it fails. Main thread.
  static void EnsureExists();

  /// Queues `action` for the next drain; never runs it inline. Without a live driver the item
  /// is dropped with a line on standard error. An empty action is ignored. Any thread.
  static void Enqueue(WorkItem action);
  /// TryEnqueueBlocking with the default timeout, ignoring its result. Any thread.
  static void EnqueueBlocking(WorkItem action);
  /// Runs `action` on the main thread and waits for it. On the main thread it runs at once and
  /// its exceptions pass unchanged. Elsewhere: false when `timeoutMilliseconds` (negative:
  /// forever) passed first, in which case the item is skipped when the loop resumes; throws
  /// InvalidOperationError without a live driver, after ShutDown, or when `action` threw (its
  /// inner error is then a fresh copy of that error, made on the calling thread).
  /// An empty action returns true. Any thread.
  static bool TryEnqueueBlocking(WorkItem action, int timeoutMilliseconds);

  /// Runs every queued item, including those posted while it runs; an item's exception is
  /// logged and the drain goes on. The driver's per-frame step; nothing after ShutDown. Main
  /// thread.
  static void Drain();

  /// Stops the dispatcher for the rest of the process (see the top of this file); the items still
  /// queued never run. Registered with std::atexit by the first successful
  /// InitializeOnMainThread. Any thread.
  static void ShutDown();

 private:
  friend class DispatcherDriver;
  /// The driver's destroy hook: forgets it if it is the current driver. Main thread.
  static void OnDriverDestroyed(const DispatcherDriver* driver);
};

}  // namespace sdk_bridge
