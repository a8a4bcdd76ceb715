// Many Java threads sending events at once while the main loop drains them: nothing is lost,
// nothing runs off the main thread, and each thread's events keep their order. Run under
// ThreadSanitizer as well.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

class EventStressTest : public BridgeFixture {};

TEST_F(EventStressTest, EightThreadsOfTenThousandEventsKeepEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kPerThread = 10000;
  ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));

  std::vector<int> next(kThreads, 0);
  int received = 0;
  bool inOrder = true;
  bool offMainThread = false;
  std::thread::id main = std::this_thread::get_id();
  Subscribe([&](const std::string& event, const std::string& payload) {
    if (event != "Tick") return;
    offMainThread |= std::this_thread::get_id() != main;
    JSONObject tick(payload);
    int thread = tick["thread"]->i();
    inOrder &= thread >= 0 && thread < kThreads && tick["seq"]->i() == next[static_cast<std::size_t>(thread)];
    ++next[static_cast<std::size_t>(thread)];
    ++received;
  });

  std::atomic<bool> sent{false};
  std::optional<std::string> failure;
  engine::JavaObject scripted = Scripted();
  std::thread sender([&] {
    failure = scripted.Call<std::optional<std::string>>("sendEventsFromThreads", "Tick", kThreads, kPerThread);
    sent = true;
  });
  bool done = StepUntil([&] { return sent.load() && received == kThreads * kPerThread; });
  sender.join();
  EXPECT_EQ(failure, std::nullopt);
  ASSERT_TRUE(done) << "received " << received;
  EXPECT_TRUE(inOrder);
  EXPECT_FALSE(offMainThread);
}

}  // namespace
}  // namespace sdk_bridge
