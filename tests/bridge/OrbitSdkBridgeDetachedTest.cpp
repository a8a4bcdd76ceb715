// The bridge with no Java bridge object: every call answers its fallback without touching Java.

#include <gtest/gtest.h>

#include <thread>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {
namespace {

// The bridge is static, so the reset drops any Java object that an earlier test in the process
// left attached. The dispatcher is still needed, as catalogue answers travel through it even when
// Java does not.
class OrbitSdkBridgeDetachedTest : public testing::Test {
 protected:
  void SetUp() override {
    OrbitSdkBridge::ResetForColdStart();
    ASSERT_TRUE(MainThreadDispatcher::InitializeOnMainThread());
  }
  engine::HeadlessApp app;
};

// Text answers fall back to an empty string, except the snapshot, which falls back to an empty
// JSON object. Answers of type bool fall back to false.
TEST_F(OrbitSdkBridgeDetachedTest, CallsAnswerTheirFallbacks) {
  EXPECT_EQ(OrbitSdkBridge::GetUserId(), "");
  EXPECT_EQ(OrbitSdkBridge::GetDisplayName(), "");
  EXPECT_EQ(OrbitSdkBridge::GetLocalizedProductPrice("coins_100"), "");
  EXPECT_EQ(OrbitSdkBridge::GetCachedRemoteSnapshot(), "{}");
  EXPECT_FALSE(OrbitSdkBridge::InstallBuiltinUi());
  EXPECT_FALSE(OrbitSdkBridge::IsSignedIn());
  EXPECT_FALSE(OrbitSdkBridge::StartConsumablePurchase("coins_100", "client-1"));
  EXPECT_FALSE(OrbitSdkBridge::CanUsePayments());
  EXPECT_FALSE(OrbitSdkBridge::CheckpointCloudLocal());
  EXPECT_FALSE(OrbitSdkBridge::SignOut());
  EXPECT_FALSE(OrbitSdkBridge::SignOutAndRestart());
  EXPECT_FALSE(OrbitSdkBridge::RestartApplication());
  // Calls without an answer must do nothing and not throw, even with a null snapshot provider. The
  // first exception would end the block, so a failure here leaves the calls after it untried.
  EXPECT_NO_THROW({
    OrbitSdkBridge::Bootstrap();
    OrbitSdkBridge::LoginInteractive();
    OrbitSdkBridge::AcceptLegalDocuments();
    OrbitSdkBridge::StartPurchase("coins_100");
    OrbitSdkBridge::RegisterConsumableProducts("[]");
    OrbitSdkBridge::FinishPurchase("tx", true);
    OrbitSdkBridge::SetSnapshotProvider(nullptr);
    OrbitSdkBridge::MarkCloudDirty("r");
    OrbitSdkBridge::SaveCloudNow("r");
    OrbitSdkBridge::RedeemCode("CODE");
    OrbitSdkBridge::TrackEvent("e", "{}");
    OrbitSdkBridge::FlushTelemetry();
    OrbitSdkBridge::RequestBootstrapExit("r");
    OrbitSdkBridge::OnHostResume();
    OrbitSdkBridge::OnHostPause();
    OrbitSdkBridge::OnHostStop();
    OrbitSdkBridge::OnHostDestroy();
  });
}

// The answer is posted to the dispatcher, so a caller sees the same timing with or without Java:
// nothing during the call, then one answer after a Step. The second request has an empty callback,
// which must neither crash the drain nor add an answer.
TEST_F(OrbitSdkBridgeDetachedTest, CatalogueRequestIsAnsweredNotReadyOnALaterFrame) {
  std::vector<std::string> answers;
  OrbitSdkBridge::RequestStoreCatalog([&](const std::string& json) { answers.push_back(json); });
  OrbitSdkBridge::RequestStoreCatalog({});
  EXPECT_TRUE(answers.empty()) << "never inside the call";
  app.Step();
  EXPECT_EQ(answers, (std::vector<std::string>{std::string(OrbitSdkBridge::StoreCatalogNotReadyJson)}));
}

// Initialize refuses before any work and logs its own line, which differs from the one the
// dispatcher writes for the same mistake. Joining at once makes the result readable here.
TEST_F(OrbitSdkBridgeDetachedTest, InitializeOffTheMainThreadFails) {
  engine::ScopedLogCapture log;
  bool initialized = true;
  std::thread([&] { initialized = OrbitSdkBridge::Initialize("{}"); }).join();
  EXPECT_FALSE(initialized);
  EXPECT_TRUE(log.Contains("[OrbitSDK] Initialize must be called from the Host main thread.",
                           engine::LogLevel::Error));
}

}  // namespace
}  // namespace sdk_bridge
