#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk_bridge/InvalidOperationError.h"
#include "sdk_bridge/dispatch/CarriedError.h"
#include "sdk_bridge/dispatch/DispatcherDriver.h"
#include "sdk_bridge/dispatch/ManualResetEvent.h"

namespace sdk_bridge {
namespace {

using WorkItem = MainThreadDispatcher::WorkItem;

constexpr const char* kShutDownMessage =
    "OrbitSDK dispatcher has shut down (the process is exiting); the work was not run.";

// One blocking call made off the main thread, shared by the waiting thread and the queue.
struct BlockingRequest {
  // Leaves Queued once: for Running on the main thread, GaveUp when the waiter timed out, or
  // ShutDown when the dispatcher stopped before the item ran.
  enum State { Queued, Running, GaveUp, ShutDown };
  std::atomic<int> state{Queued};
  ManualResetEvent done;  // set when the item ran or failed, or will never run
  WorkItem action;
  // Written before `done` is set, read after: a copy, so no exception object crosses threads.
  std::optional<CarriedError> error;

  bool Leave(State next) {
    int expected = Queued;
    return state.compare_exchange_strong(expected, next);
  }
};

struct QueuedItem {
  WorkItem action;                            // a plain item, or
  std::shared_ptr<BlockingRequest> blocking;  // a blocking one
};

struct Queue {
  std::mutex lock;
  std::deque<QueuedItem> items;  // guarded by lock
  bool shutDown = false;         // guarded by lock
};

// Never destroyed: Java threads may still post while the process runs its exit handlers and
// static destructors. Items left in it at exit are never run.
Queue& TheQueue() {
  static Queue& queue = *new Queue;
  return queue;
}

// Written on the main thread only; atomic because every posting thread reads them.
std::atomic<std::thread::id> g_mainThreadId{};
std::atomic<bool> g_driverLive{false};
std::atomic<bool> g_shutDown{false};
// Main thread only.
engine::Ref<DispatcherDriver> g_driver;

bool IsReady() { return g_driverLive.load() && g_mainThreadId.load() != std::thread::id(); }

void RunBlocking(BlockingRequest& request) {
  if (!request.Leave(BlockingRequest::Running)) return;  // nobody waits for it any more
  try {
    request.action();
  } catch (...) {
    request.error = CarriedError::Capture(std::current_exception());
  }
  request.done.Set();
}

}  // namespace

bool MainThreadDispatcher::InitializeOnMainThread() {
  // Only the engine's own thread may touch its scene.
  engine::Engine* engine = engine::Engine::TryCurrent();
  if (!engine || !engine->IsMainThread()) return false;

  std::thread::id self = std::this_thread::get_id();
  std::thread::id recorded = g_mainThreadId.load();
  if (recorded != std::thread::id() && recorded != self) return false;
  g_mainThreadId.store(self);
  static std::once_flag atExit;
  std::call_once(atExit, [] { std::atexit(ShutDown); });

  if (g_driver.IsAlive()) return true;
  DispatcherDriver* driver = engine::FindObjectOfType<DispatcherDriver>();
  if (!driver) {
    engine::GameObject* host = engine::GameObject::Create("OrbitSdkDispatcher");
    engine::DontDestroyOnLoad(host);
    driver = host->AddComponent<DispatcherDriver>();
  }
  g_driver = driver;
  g_driverLive.store(true);
  return true;
}

void MainThreadDispatcher::EnsureExists() {
  if (!InitializeOnMainThread())
    engine::Debug::LogError("[OrbitSDK] dispatcher initialization requires Host main thread.");
}

void MainThreadDispatcher::Enqueue(WorkItem action) {
  if (!action || g_shutDown.load()) return;
  if (!IsReady()) {
    // Straight to standard error: the engine's log may be switched off.
    std::fputs(
        "[OrbitSDK] dispatcher is not initialized; initialize OrbitSdkBridge on Host main thread "
        "before callbacks.\n",
        stderr);
    return;
  }
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.lock);
  if (!queue.shutDown) queue.items.push_back({std::move(action), nullptr});
}

void MainThreadDispatcher::EnqueueBlocking(WorkItem action) {
  TryEnqueueBlocking(std::move(action), MainThreadDispatchTimeoutMs);
}

bool MainThreadDispatcher::TryEnqueueBlocking(WorkItem action, int timeoutMilliseconds) {
  if (!action) return true;
  if (std::this_thread::get_id() == g_mainThreadId.load()) {
    action();
    return true;
  }
  if (g_shutDown.load()) throw InvalidOperationError(kShutDownMessage);
  if (!IsReady())
    throw InvalidOperationError("OrbitSDK dispatcher is not initialized on Host main thread.");

  auto request = std::make_shared<BlockingRequest>();
  request->action = std::move(action);
  {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.lock);
    if (queue.shutDown) throw InvalidOperationError(kShutDownMessage);
    queue.items.push_back({nullptr, request});
  }
  if (!request->done.Wait(timeoutMilliseconds)) {
    request->Leave(BlockingRequest::GaveUp);  // unless it is running, or the dispatcher stopped
    if (request->state.load() != BlockingRequest::ShutDown) {
      engine::Debug::LogWarning("[OrbitSDK] main-thread dispatch timed out after " +
                                std::to_string(timeoutMilliseconds) +
                                "ms (the engine main loop is probably paused); the queued work is "
                                "discarded on resume");
      return false;
    }
  }
  if (request->state.load() == BlockingRequest::ShutDown) throw InvalidOperationError(kShutDownMessage);
  if (request->error)
    throw InvalidOperationError("Host main-thread dispatch failed.", request->error->Rebuild());
  return true;
}

void MainThreadDispatcher::Drain() {
  Queue& queue = TheQueue();
  for (;;) {
    QueuedItem item;
    {
      std::lock_guard lock(queue.lock);
      if (queue.shutDown || queue.items.empty()) return;
      item = std::move(queue.items.front());
      queue.items.pop_front();
    }
    if (item.blocking) {
      RunBlocking(*item.blocking);
      continue;
    }
    try {
      item.action();
    } catch (...) {
      engine::Debug::LogError("[OrbitSDK] dispatch error: " +
                              CarriedError::Capture(std::current_exception()).message());
    }
  }
}

void MainThreadDispatcher::ShutDown() {
  Queue& queue = TheQueue();
  std::lock_guard lock(queue.lock);
  queue.shutDown = true;
  g_shutDown.store(true);
  for (QueuedItem& item : queue.items)
    if (item.blocking && item.blocking->Leave(BlockingRequest::ShutDown)) item.blocking->done.Set();
}

void MainThreadDispatcher::OnDriverDestroyed(const DispatcherDriver* driver) {
  if (g_driver.get() != driver) return;
  g_driverLive.store(false);
  g_driver = nullptr;
}

}  // namespace sdk_bridge
