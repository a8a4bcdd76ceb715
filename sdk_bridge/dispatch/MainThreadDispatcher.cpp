#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "sdk_bridge/InvalidOperationError.h"
#include "sdk_bridge/dispatch/DispatcherDriver.h"
#include "sdk_bridge/dispatch/ManualResetEvent.h"

namespace sdk_bridge {
namespace {

using WorkItem = MainThreadDispatcher::WorkItem;

// One blocking call made off the main thread, shared by the waiting thread and the wrapper
// item that runs on the main thread.
struct BlockingRequest {
  std::atomic<int> canceled{0};  // 1 once the waiting thread gave up
  ManualResetEvent done;         // set when the item was run, failed or skipped
  WorkItem action;
  std::exception_ptr dispatchError;
};

std::mutex g_lock;  // guards g_queue and nothing else
std::deque<WorkItem> g_queue;

// Written on the main thread only; atomic because every posting thread reads them.
std::atomic<std::thread::id> g_mainThreadId{};
std::atomic<bool> g_driverLive{false};
// Main thread only.
engine::Ref<DispatcherDriver> g_driver;

bool IsReady() { return g_driverLive.load() && g_mainThreadId.load() != std::thread::id(); }

void RunBlocking(BlockingRequest& request) {
  int expected = 0;
  request.canceled.compare_exchange_strong(expected, 0);
  if (expected == 0) {
    try {
      request.action();
    } catch (...) {
      request.dispatchError = std::current_exception();
    }
  }
  request.done.Set();
}

std::string MessageOf(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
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
  if (!action) return;
  if (!IsReady()) {
    // Straight to standard error: the engine's log may be switched off.
    std::fputs(
        "[OrbitSDK] dispatcher is not initialized; initialize OrbitSdkBridge on Host main thread "
        "before callbacks.\n",
        stderr);
    return;
  }
  std::lock_guard lock(g_lock);
  g_queue.push_back(std::move(action));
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
  if (!IsReady())
    throw InvalidOperationError("OrbitSDK dispatcher is not initialized on Host main thread.");

  auto request = std::make_shared<BlockingRequest>();
  request->action = std::move(action);
  {
    std::lock_guard lock(g_lock);
    g_queue.push_back([request] { RunBlocking(*request); });
  }
  if (!request->done.Wait(timeoutMilliseconds)) {
    request->canceled.exchange(1);
    engine::Debug::LogWarning("[OrbitSDK] main-thread dispatch timed out after " +
                              std::to_string(timeoutMilliseconds) +
                              "ms (the engine main loop is probably paused); the queued work is "
                              "discarded on resume");
    return false;
  }
  if (request->dispatchError)
    throw InvalidOperationError("Host main-thread dispatch failed.", request->dispatchError);
  return true;
}

void MainThreadDispatcher::Drain() {
  for (;;) {
    WorkItem item;
    {
      std::lock_guard lock(g_lock);
      if (g_queue.empty()) return;
      item = std::move(g_queue.front());
      g_queue.pop_front();
    }
    try {
      item();
    } catch (...) {
      engine::Debug::LogError("[OrbitSDK] dispatch error: " + MessageOf(std::current_exception()));
    }
  }
}

void MainThreadDispatcher::OnDriverDestroyed(const DispatcherDriver* driver) {
  if (g_driver.get() != driver) return;
  g_driverLive.store(false);
  g_driver = nullptr;
}

}  // namespace sdk_bridge
