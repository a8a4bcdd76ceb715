// Stopping the stand-in SDK before the game ends: the work it has due finishes on the way (a
// cloud save waiting for later is uploaded at once, its snapshot built on the main thread), its
// thread ends, a cold start stops the bridge object it retires the same way, and a host call that
// arrives after the host released its side is dropped without a report.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

using engine::JavaObject;

// A save asked for now waits a minute; every event waits `delayMs` before it is sent.
std::string Config(int eventDelayMs) {
  return R"({"schemaVersion": 1, "eventDelayMs": )" + std::to_string(eventDelayMs) +
         R"(, "cloud": {"enabled": true, "saveDelayMs": 60000},
             "products": [{"productId": "coins_300", "price": "$0.99", "rewardJson": {}}],
             "giftCodes": [{"code": "ORCHARD100", "rewardJson": {"1": 100}}]})";
}

class MainThreadProfile : public OrbitSdkSnapshotProvider {
 public:
  std::string BuildSnapshot() override {
    builtOffMainThread = builtOffMainThread || !engine::Engine::Current().IsMainThread();
    ++builds;
    return R"({"coins":7})";
  }
  void ApplySnapshot(const std::string&) override {}

  std::atomic<int> builds{0};
  std::atomic<bool> builtOffMainThread{false};
};

// True once the bridge object's SDK thread has ended.
bool Stopped(const JavaObject& sdk) { return sdk.Call<bool>("awaitShutdown", std::int64_t{0}); }

class SdkShutDownTest : public BridgeFixture {
 protected:
  SdkShutDownTest() : BridgeFixture("org.orchardtrio.orbit.OrbitBridge") {}

  void SetUp() override {
    BridgeFixture::SetUp();
    Subscribe([this](const std::string& event, const std::string& payload) {
      events.push_back(event + " " + payload);
    });
  }

  /// Starts the SDK as the game does and waits for "BootstrapReady"; the new bridge object.
  JavaObject Start(int eventDelayMs = 0) {
    EXPECT_TRUE(OrbitSdkBridge::Initialize(Config(eventDelayMs)));
    OrbitSdkBridge::SetSnapshotProvider(profile);
    OrbitSdkBridge::Bootstrap();
    EXPECT_TRUE(StepUntil([&] { return Saw("BootstrapReady"); }));
    profile->builds = 0;
    return OrbitSdkBridge::BridgeObject();
  }

  bool Saw(const std::string& text) const {
    for (const std::string& event : events)
      if (event.find(text) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<MainThreadProfile> profile = std::make_shared<MainThreadProfile>();
  std::vector<std::string> events;
};

// A generous bound: the work must finish on a loaded machine too.
constexpr int kPatientMs = 30000;

TEST_F(SdkShutDownTest, AWaitingSaveIsUploadedOnTheWayAndTheThreadEnds) {
  JavaObject sdk = Start();
  OrbitSdkBridge::SaveCloudNow("quit");
  OrbitSdkBridge::ShutDown(kPatientMs);

  EXPECT_EQ(profile->builds, 1) << "the save due in a minute ran before the end";
  EXPECT_FALSE(profile->builtOffMainThread);
  EXPECT_TRUE(Saw(R"("phase":"save")")) << "its outcome reached the game before the end";
  EXPECT_TRUE(Stopped(sdk));
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().IsNull());
  OrbitSdkBridge::SaveCloudNow("after the end");  // detached: nothing
  EXPECT_NO_THROW(sdk.Call("redeemCode", std::string("ORCHARD100"))) << "no new work, no error";
}

TEST_F(SdkShutDownTest, AColdStartStopsTheBridgeObjectItRetiresAfterItsDueWork) {
  struct Case {
    const char* what;
    std::function<void()> due;   // work asked of the bridge object just before the cold start
    const char* outcome;         // an event that shows the work was done before it stopped
    std::function<void()> then;  // checks afterwards
  };
  const Case cases[] = {
      {"a save waiting for later", [] { OrbitSdkBridge::SaveCloudNow("sign-out"); },
       R"("phase":"save")", [this] { EXPECT_EQ(profile->builds, 1); }},
      {"a gift-code ledger write", [] { OrbitSdkBridge::RedeemCode("ORCHARD100"); }, R"("ok":true)",
       [this] {
         Start();
         OrbitSdkBridge::RedeemCode("ORCHARD100");
         EXPECT_TRUE(StepUntil([&] { return Saw("Gift code already used"); }))
             << "the redemption was recorded before the bridge object stopped";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    events.clear();
    JavaObject retired = Start();
    c.due();
    OrbitSdkBridge::ResetForColdStart(kPatientMs);
    EXPECT_TRUE(Stopped(retired));
    EXPECT_TRUE(Saw(c.outcome)) << "its outcome reached the game during the cold start";
    EXPECT_FALSE(profile->builtOffMainThread);
    c.then();
    OrbitSdkBridge::ResetForColdStart(kPatientMs);
  }
}

TEST_F(SdkShutDownTest, AHostCallAfterTheHostLetGoIsDroppedWithoutAReport) {
  // Every event waits 200 ms, so the save's outcome is still on its way when the 50 ms bound
  // runs out and the host releases its listener.
  JavaObject sdk = Start(200);
  OrbitSdkBridge::SaveCloudNow("quit");
  testing::internal::CaptureStderr();
  OrbitSdkBridge::ShutDown(50);
  std::size_t seen = events.size();
  bool ended = StepUntil([&] { return Stopped(sdk); });
  std::string errors = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(ended);
  EXPECT_THAT(errors, testing::HasSubstr("[OrbitSDK] the SDK's work did not end within 50 ms"));
  EXPECT_THAT(errors, testing::Not(testing::HasSubstr("[orbit-sdk]")))
      << "the late call met a released listener and said nothing";
  EXPECT_EQ(events.size(), seen) << "nothing reaches the game after the end";
}

}  // namespace
}  // namespace sdk_bridge
