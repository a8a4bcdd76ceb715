// Snapshot requests from Java threads, run on the main thread with a blocking wait.

#include "sdk_bridge/bridge/SnapshotProxy.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Debug.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

// Overrides just the build and the apply, so migration and the data check show the defaults of the
// base class. Both work on one string, so an applied snapshot is what the next build returns.
class RecordingProvider : public OrbitSdkSnapshotProvider {
 public:
  std::string BuildSnapshot() override {
    // Counted before the possible exception, so the number includes failed builds.
    ++builds;
    if (failBuild) throw std::runtime_error("profile is locked");
    return snapshot;
  }
  void ApplySnapshot(const std::string& dataJson) override {
    ++applies;
    snapshot = dataJson;
  }

  std::string snapshot = R"({"coins":120})";
  bool failBuild = false;
  std::atomic<int> builds{0};
  std::atomic<int> applies{0};
};

class SnapshotProxyTest : public BridgeFixture {
 protected:
  void SetUp() override {
    BridgeFixture::SetUp();
    // The bridge object must exist before the provider can be handed to it. The last check makes
    // sure that the Java side really holds one, since the calls below start from there.
    ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
    OrbitSdkBridge::SetSnapshotProvider(provider);
    ASSERT_TRUE(Scripted().Call<bool>("hasSnapshotProvider"));
  }

  /// Makes one snapshot call from a Java thread while the main loop runs; its outcome as JSON.
  JSONObject Call(const std::string& method, engine::JavaValue first = nullptr,
                  engine::JavaValue second = nullptr) {
    // Starts the call on a Java thread and returns at once with a ticket. The outcome is then
    // polled with a wait of 0, because this thread runs the main loop: if it blocked here, the
    // provider would not get its turn and the call would time out.
    int ticket = Scripted().Call<int>("startSnapshotCall", method, first, second);
    JSONObject outcome;
    EXPECT_TRUE(StepUntil([&] {
      outcome = JSONObject(Scripted().Call<std::string>("awaitSnapshotCall", ticket, std::int64_t{0}));
      return outcome["done"]->b();
    }));
    return outcome;
  }

  static std::string Value(const JSONObject& outcome) {
    EXPECT_TRUE(outcome["ok"]->b()) << outcome.ToString();
    auto value = outcome["value"];
    // A string is returned as its content and other kinds as their JSON text, so a boolean reads
    // "false". A missing or null value may come from a call without a result.
    return value ? value->str().value_or(value->ToString()) : "";
  }
  static std::string Error(const JSONObject& outcome) {
    EXPECT_FALSE(outcome["ok"]->b()) << outcome.ToString();
    return outcome["error"] ? outcome["error"]->str().value_or("") : "";
  }

  std::shared_ptr<RecordingProvider> provider = std::make_shared<RecordingProvider>();
};

TEST_F(SnapshotProxyTest, EachCallRunsTheProviderOnTheMainThread) {
  EXPECT_EQ(Value(Call("buildSnapshot")), R"({"coins":120})");
  EXPECT_EQ(Value(Call("migrateSnapshot", R"({"old":1})")), R"({"old":1})") << "identity by default";
  EXPECT_EQ(Value(Call("hasPersistableData", "{}")), "false");
  EXPECT_EQ(Call("applySnapshot", R"({"coins":5})")["ok"]->b(), true);
  EXPECT_EQ(provider->snapshot, R"({"coins":5})");
}

TEST_F(SnapshotProxyTest, GuardedApplyAppliesOnlyOverTheExpectedSnapshot) {
  // The stored snapshot has 120 coins and the caller expects 121, so nothing is applied and the
  // answer is false, which is a normal result and not an error.
  EXPECT_EQ(Value(Call("tryApplySnapshot", R"({"coins":121})", R"({"coins":999})")), "false");
  EXPECT_EQ(provider->applies, 0);
  EXPECT_EQ(provider->snapshot, R"({"coins":120})");
  EXPECT_EQ(Value(Call("tryApplySnapshot", R"({"coins":120})", R"({"coins":999})")), "true");
  EXPECT_EQ(provider->snapshot, R"({"coins":999})");
}

TEST_F(SnapshotProxyTest, EmptySnapshotsAndProviderErrorsFailInJava) {
  // A snapshot of nothing but white space counts as empty.
  provider->snapshot = " \n\t";
  EXPECT_EQ(Error(Call("buildSnapshot")), "Snapshot provider returned an empty snapshot.");
  // Migration returns its input unchanged by default, so an empty input gives an empty result,
  // which is refused.
  EXPECT_EQ(Error(Call("migrateSnapshot", "")), "Snapshot migration returned an empty snapshot.");
  provider->failBuild = true;
  EXPECT_EQ(Error(Call("buildSnapshot")), "Host main-thread dispatch failed.");
  // The guarded apply has to build the current snapshot for its comparison, so a failing build
  // makes it fail too. Java gets a general message, not the provider's own text.
  EXPECT_EQ(Error(Call("tryApplySnapshot", "{}", "{}")), "Host main-thread dispatch failed.");
}

TEST_F(SnapshotProxyTest, WithTheMainLoopPausedEveryCallTimesOutAndIsSkippedOnResume) {
  engine::ScopedLogCapture log;
  // Replaces the proxy from SetUp by one that waits only 40 ms. The local pointer keeps it alive
  // until the test ends.
  auto quick = std::make_shared<SnapshotProxy>(provider, 40);
  Scripted().Call("setSnapshotProvider", quick->Object());
  const std::pair<const char*, const char*> cases[] = {
      {"buildSnapshot", "Host main-thread snapshot build timed out."},
      {"migrateSnapshot", "Host main-thread snapshot migration timed out."},
      {"tryApplySnapshot", "Host guarded snapshot apply timed out."},
      {"applySnapshot", "Host main-thread snapshot apply timed out."},
      {"hasPersistableData", "Host main-thread snapshot data check timed out."},
  };
  for (auto [method, message] : cases) {
    // Nobody steps frames while the Java thread waits.
    int ticket = Scripted().Call<int>("startSnapshotCall", method, "{}", "{}");
    // Blocks the main thread on purpose, so no frame can run the request. The 5000 ms are only an
    // upper bound, as the proxy gives up after 40 ms.
    JSONObject outcome(Scripted().Call<std::string>("awaitSnapshotCall", ticket, std::int64_t{5000}));
    ASSERT_TRUE(outcome["done"]->b()) << method;
    EXPECT_EQ(Error(outcome), message);
  }
  EXPECT_TRUE(log.Contains("[OrbitSDK] main-thread dispatch timed out after 40ms", engine::LogLevel::Warning));
  // The first frame after the timeouts is where requests still queued would run, so the counters
  // are checked after it.
  app.Step();
  EXPECT_EQ(provider->builds, 0) << "no snapshot work runs after Java stopped waiting";
  EXPECT_EQ(provider->applies, 0);
}

}  // namespace
}  // namespace sdk_bridge
