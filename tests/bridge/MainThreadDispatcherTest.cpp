/*
 * Drives the main-thread dispatcher with a headless engine, where queued work runs only when a
 * test calls Step. Work is posted from the test's own thread, which counts as the main one, or
 * from helper threads that may block until a frame runs their item. A test must therefore keep
 * stepping while a helper waits, and join it before reading the plain variables it wrote. The
 * dispatcher's state is static and outlives each test, so the fixture initialises it again every
 * time, and the tests that need an untouched or shut-down dispatcher run in a child process.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "sdk_bridge/InvalidOperationError.h"
#include "sdk_bridge/dispatch/DispatcherDriver.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {
namespace {

using engine::GameObject;

// Looked for in stderr when work is posted without a live driver.
constexpr const char* kNotInitializedLine =
    "[OrbitSDK] dispatcher is not initialized; initialize OrbitSdkBridge on Host main thread "
    "before callbacks.";

// Steps frames on this (the main) thread until `done` holds; the test fails if it never does.
template <class Done>
void StepUntil(engine::HeadlessApp& app, Done done) {
  // The limit turns a hang into a test failure. Yielding gives the helper threads a chance to run
  // between frames.
  for (int frame = 0; frame < 100000 && !done(); ++frame) {
    app.Step();
    std::this_thread::yield();
  }
  // A failed ASSERT returns from this helper only, so the calling test goes on to its next line.
  ASSERT_TRUE(done()) << "the awaited work never finished";
}

// The app is a member, so the engine exists before SetUp initialises the dispatcher and is still
// there for the last Step in TearDown.
class MainThreadDispatcherTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(MainThreadDispatcher::InitializeOnMainThread()); }
  void TearDown() override { app.Step(); }  // leave nothing queued for the next test

  engine::HeadlessApp app;
};

// SetUp has already made the driver, so the second initialisation must find that one and not add
// another. The scene load then has to leave it alive, which the item run afterwards proves.
TEST_F(MainThreadDispatcherTest, OneDriverSurvivesSceneLoads) {
  engine::SceneManager::RegisterScene("Empty", [] {});
  EXPECT_TRUE(MainThreadDispatcher::InitializeOnMainThread());
  EXPECT_EQ(engine::FindObjectsOfType<DispatcherDriver>().size(), 1u);
  ASSERT_NE(GameObject::Find("OrbitSdkDispatcher"), nullptr);

  engine::SceneManager::LoadScene("Empty");
  app.Step(2);
  bool ran = false;
  MainThreadDispatcher::Enqueue([&] { ran = true; });
  app.Step();
  EXPECT_TRUE(ran);
  EXPECT_EQ(engine::FindObjectsOfType<DispatcherDriver>().size(), 1u);
}

// Does without the fixture, whose SetUp would have made a driver before this test could add its
// own to another object.
TEST(MainThreadDispatcherDriverTest, AnExistingDriverIsFoundRatherThanMade) {
  engine::HeadlessApp app;
  GameObject::Create("MyHost")->AddComponent<DispatcherDriver>();
  ASSERT_TRUE(MainThreadDispatcher::InitializeOnMainThread());
  EXPECT_EQ(GameObject::Find("OrbitSdkDispatcher"), nullptr);
  bool ran = false;
  MainThreadDispatcher::Enqueue([&] { ran = true; });
  app.Step();
  EXPECT_TRUE(ran);
}

TEST_F(MainThreadDispatcherTest, EnqueueRunsAtTheNextDrainInOrderNeverInline) {
  std::vector<int> order;
  // An empty function is accepted and must not disturb the items behind it.
  MainThreadDispatcher::Enqueue({});
  MainThreadDispatcher::Enqueue([&] { order.push_back(1); });
  MainThreadDispatcher::Enqueue([&] { order.push_back(2); });
  EXPECT_TRUE(order.empty());
  app.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

// The first item posts 3 while 2 is already waiting, so 3 goes behind it. One Step gives 1, 2, 3,
// which shows that the drain goes on until the queue is empty and does not stop at the items it
// began with.
TEST_F(MainThreadDispatcherTest, ItemsPostedDuringADrainRunInTheSameFrame) {
  std::vector<int> order;
  MainThreadDispatcher::Enqueue([&] {
    order.push_back(1);
    MainThreadDispatcher::Enqueue([&] { order.push_back(3); });
  });
  MainThreadDispatcher::Enqueue([&] { order.push_back(2); });
  app.Step();
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, AThrowingItemIsLoggedAndTheDrainGoesOn) {
  engine::ScopedLogCapture log;
  bool later = false;
  MainThreadDispatcher::Enqueue([] { throw std::runtime_error("boom"); });
  // An int is not a std::exception and has no message, hence the "unknown error" line below.
  MainThreadDispatcher::Enqueue([] { throw 7; });
  MainThreadDispatcher::Enqueue([&] { later = true; });
  app.Step();
  EXPECT_TRUE(later);
  EXPECT_TRUE(log.Contains("[OrbitSDK] dispatch error: boom", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("[OrbitSDK] dispatch error: unknown error", engine::LogLevel::Error));
}

// A blocking call on the main thread cannot wait for the next drain, since the same thread would
// have to run it. Its item therefore runs inline and overtakes the queue: 1 is posted first, yet
// the order ends as 2, 1. The timeout of 0 plays no part.
TEST_F(MainThreadDispatcherTest, BlockingOnTheMainThreadRunsAtOnceAndPassesErrorsUnwrapped) {
  std::vector<int> order;
  MainThreadDispatcher::Enqueue([&] { order.push_back(1); });
  EXPECT_TRUE(MainThreadDispatcher::TryEnqueueBlocking({}, 0));
  EXPECT_TRUE(MainThreadDispatcher::TryEnqueueBlocking([&] { order.push_back(2); }, 0));
  EXPECT_EQ(order, (std::vector<int>{2}));
  // The exception keeps its own type here, unlike one that crosses threads, which arrives inside
  // an InvalidOperationError.
  EXPECT_THROW(MainThreadDispatcher::TryEnqueueBlocking([] { throw std::out_of_range("x"); }, 0),
               std::out_of_range);
  app.Step();
  EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(MainThreadDispatcherTest, BlockingFromAnotherThreadRunsOnTheMainThread) {
  std::thread::id ranOn;
  // Starts at -1 because the answer is stored as 0 or 1, so any other value than -1 means that the
  // call has returned.
  std::atomic<int> result{-1};
  std::thread caller([&] {
    result =
        MainThreadDispatcher::TryEnqueueBlocking([&] { ranOn = std::this_thread::get_id(); },
                                                 MainThreadDispatcher::MainThreadDispatchTimeoutMs);
  });
  // The caller is blocked until a frame runs its item, so joining before stepping would deadlock
  // until the timeout.
  StepUntil(app, [&] { return result.load() != -1; });
  caller.join();
  EXPECT_EQ(result, 1);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(MainThreadDispatcherTest, ABlockingItemsErrorReachesTheCallerWrapped) {
  std::atomic<bool> finished{false};
  std::string message, inner;
  std::thread caller([&] {
    try {
      // A timeout of -1 waits without a limit.
      MainThreadDispatcher::TryEnqueueBlocking([] { throw std::runtime_error("provider broke"); },
                                               -1);
    } catch (const InvalidOperationError& e) {
      message = e.what();
      try {
        // Inner holds the original exception, and rethrowing it is how its type and message are
        // recovered.
        std::rethrow_exception(e.Inner());
      } catch (const std::runtime_error& cause) {
        inner = cause.what();
      }
    }
    // Set last, after both strings are written, and on the path without an exception too, so that
    // StepUntil ends either way.
    finished = true;
  });
  StepUntil(app, [&] { return finished.load(); });
  caller.join();
  EXPECT_EQ(message, "Host main-thread dispatch failed.");
  EXPECT_EQ(inner, "provider broke");
}

// Joining at once keeps the main thread from stepping, so the 30 ms must run out. The item is
// still queued at that point, and the next Step has to pass over it yet run the one posted after
// it. Running it late would be wrong, as the caller has already been told false.
TEST_F(MainThreadDispatcherTest, ATimedOutBlockingItemIsSkippedWhenTheLoopResumes) {
  engine::ScopedLogCapture log;
  bool ran = false;
  bool answered = true;
  // The main loop is held: nobody steps while the caller waits.
  std::thread([&] {
    answered = MainThreadDispatcher::TryEnqueueBlocking([&] { ran = true; }, 30);
  }).join();
  EXPECT_FALSE(answered);
  EXPECT_TRUE(log.Contains(
      "[OrbitSDK] main-thread dispatch timed out after 30ms (the engine main loop is probably "
      "paused); the queued work is discarded on resume",
      engine::LogLevel::Warning));
  bool after = false;
  MainThreadDispatcher::Enqueue([&] { after = true; });
  app.Step();
  EXPECT_FALSE(ran);
  EXPECT_TRUE(after);
}

// Each thread posts 0 to 1999 and, after every 500th number, also blocks on an item that records
// its negative. The expected list starts 0, 0, 1 and later holds 500, -500, 501. Blocking items
// must therefore keep their place among the thread's plain ones. No order between threads is
// checked.
TEST_F(MainThreadDispatcherTest, ItemsFromSeveralThreadsKeepEachThreadsOrder) {
  constexpr int kThreads = 3;
  constexpr int kItems = 2000;
  // Sized before the threads start and filled only by items on the main thread, so it needs no
  // lock.
  std::vector<std::vector<int>> seen(kThreads);
  std::atomic<int> posted{0};
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t)
    posters.emplace_back([&, t] {
      for (int n = 0; n < kItems; ++n) {
        MainThreadDispatcher::Enqueue(
            [&seen, t, n] { seen[static_cast<std::size_t>(t)].push_back(n); });
        if (n % 500 == 0)
          MainThreadDispatcher::TryEnqueueBlocking(
              [&seen, t, n] { seen[static_cast<std::size_t>(t)].push_back(-n); }, -1);
      }
      ++posted;
    });
  StepUntil(app, [&] { return posted.load() == kThreads; });
  for (auto& poster : posters) poster.join();
  // The last blocking call is at 1500, so items after it may still be queued when the threads end.
  // This Step drains them.
  app.Step();
  for (int t = 0; t < kThreads; ++t) {
    std::vector<int> expected;
    for (int n = 0; n < kItems; ++n) {
      expected.push_back(n);
      if (n % 500 == 0) expected.push_back(-n);
    }
    EXPECT_EQ(seen[static_cast<std::size_t>(t)], expected) << "thread " << t;
  }
}

TEST_F(MainThreadDispatcherTest, WithoutALiveDriverItemsAreDroppedUntilInitializedAgain) {
  // Destroys the driver's whole object. The Step that follows lets the removal take effect before
  // anything is posted.
  engine::Destroy(&engine::FindObjectOfType<DispatcherDriver>()->gameObject());
  app.Step();

  bool dropped = false;
  testing::internal::CaptureStderr();
  MainThreadDispatcher::Enqueue([&] { dropped = true; });
  EXPECT_NE(testing::internal::GetCapturedStderr().find(kNotInitializedLine), std::string::npos);
  std::string error;
  // A plain post is only logged and dropped, but a blocking caller needs an answer, so it gets an
  // exception.
  std::thread([&] {
    try {
      MainThreadDispatcher::TryEnqueueBlocking([] {}, 1000);
    } catch (const InvalidOperationError& e) {
      error = e.what();
    }
  }).join();
  EXPECT_EQ(error, "OrbitSDK dispatcher is not initialized on Host main thread.");

  ASSERT_TRUE(MainThreadDispatcher::InitializeOnMainThread());
  bool ran = false;
  MainThreadDispatcher::Enqueue([&] { ran = true; });
  app.Step();
  EXPECT_TRUE(ran);
  // The new driver must not bring back work that was refused while there was none.
  EXPECT_FALSE(dropped);
}

// Both entry points are tried off the main thread. The inline run at the end shows that neither
// replaced the recorded thread: had the helper's id been stored, this call would have been queued
// and not run at once.
TEST_F(MainThreadDispatcherTest, AnotherThreadCannotBecomeTheMainThread) {
  engine::ScopedLogCapture log;
  bool initialized = true;
  std::thread([&] {
    initialized = MainThreadDispatcher::InitializeOnMainThread();
    MainThreadDispatcher::EnsureExists();
  }).join();
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(log.Contains("[OrbitSDK] dispatcher initialization requires Host main thread.",
                           engine::LogLevel::Error));
  bool inline_ = false;
  MainThreadDispatcher::TryEnqueueBlocking([&] { inline_ = true; }, 0);
  EXPECT_TRUE(inline_) << "the recorded main thread is unchanged";
}

// A fresh process, so that the dispatcher has never been initialised.
TEST(MainThreadDispatcherFreshProcessTest, ItemsPostedBeforeInitializationNeverRun) {
  // The threadsafe style starts the test binary again for the child. A plain fork would inherit
  // the dispatcher that earlier tests had initialised.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells which check failed: 1 if the early item ran, 2 if the blocking call did
  // not throw, 3 if initialisation failed. The text is matched against the child's stderr, where
  // the early post must have logged its line.
  EXPECT_EXIT(
      {
        bool ran = false;
        MainThreadDispatcher::Enqueue([&] { ran = true; });
        bool threw = false;
        std::thread([&] {
          try {
            MainThreadDispatcher::TryEnqueueBlocking([] {}, 10);
          } catch (const InvalidOperationError&) {
            threw = true;
          }
        }).join();
        {
          engine::HeadlessApp app;
          if (!MainThreadDispatcher::InitializeOnMainThread()) std::_Exit(3);
          app.Step(2);
        }
        std::_Exit(ran ? 1 : !threw ? 2 : 0);
      },
      testing::ExitedWithCode(0), "dispatcher is not initialized; initialize OrbitSdkBridge");
}

// A fresh process, because shutting down is for good.
TEST(MainThreadDispatcherFreshProcessTest, AfterShutDownNothingRunsAndNobodyWaits) {
  // The child starts with its own static state, so its shut-down does not reach the other tests in
  // this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Exit codes: 1 if any item ran, 2 if the waiter got another error, 3 if initialisation failed,
  // 4 if the later caller did. The item posted before the shut-down must not run either. The last
  // matcher demands that a post after it is not reported as a missing initialisation.
  EXPECT_EXIT(
      {
        engine::HeadlessApp app;
        if (!MainThreadDispatcher::InitializeOnMainThread()) std::_Exit(3);
        bool ran = false;
        MainThreadDispatcher::Enqueue([&] { ran = true; });
        // The waiter is released by the shut-down, or refused by it if it comes later: either
        // way it gets the same error at once instead of waiting for ever.
        std::string waited;
        std::thread waiter([&] {
          try {
            MainThreadDispatcher::TryEnqueueBlocking([&] { ran = true; }, -1);
          } catch (const InvalidOperationError& e) {
            waited = e.what();
          }
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        MainThreadDispatcher::ShutDown();
        waiter.join();

        std::string later;
        std::thread([&] {
          try {
            MainThreadDispatcher::TryEnqueueBlocking([&] { ran = true; }, -1);
          } catch (const InvalidOperationError& e) {
            later = e.what();
          }
        }).join();
        MainThreadDispatcher::Enqueue([&] { ran = true; });
        app.Step(2);
        const std::string refused =
            "OrbitSDK dispatcher has shut down (the process is exiting); the work was not run.";
        std::_Exit(ran ? 1 : waited != refused ? 2 : later != refused ? 4 : 0);
      },
      testing::ExitedWithCode(0),
      testing::Not(testing::HasSubstr("dispatcher is not initialized")));
}

}  // namespace
}  // namespace sdk_bridge
