#pragma once
// A headless engine with the bridge attached to a Java bridge class in the test's JVM (the
// scripted test bridge unless a test names another), a fresh data directory for the activity
// and the preferences, and helpers to step frames until Java threads have done their part.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/io/Paths.h"
#include "engine/java/JavaActivity.h"
#include "engine/java/JavaObject.h"
#include "engine/java/JavaValue.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/json/JSONObject.h"
#include "tests/bridge/TempDataDirectory.h"

namespace sdk_bridge {

constexpr const char* kScriptedBridgeClass = "org.orchardtrio.orbit.testing.ScriptedOrbitBridge";

class BridgeFixture : public testing::Test {
 protected:
  explicit BridgeFixture(std::string bridgeClass = kScriptedBridgeClass)
      : bridgeClass_(std::move(bridgeClass)) {}

  void SetUp() override {
    OrbitSdkBridge::ResetForColdStart();
    OrbitSdkBridge::SetBridgeClass(bridgeClass_);
    engine::JavaActivity::SetDataDirectory(data.path().string());
    engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");  // whatever the working directory
  }

  void TearDown() override {
    for (SdkEvent::Token token : tokens_) OrbitSdkBridge::OnEvent().Remove(token);
    app.Step();  // leave nothing queued for the next test
    OrbitSdkBridge::ResetForColdStart();
    OrbitSdkBridge::SetBridgeClass(std::string(OrbitSdkBridge::kDefaultBridgeClass));
    engine::Paths::SetAssetsPath("");
  }

  /// Subscribes for the length of the test.
  void Subscribe(SdkEventHandler handler) { tokens_.push_back(OrbitSdkBridge::OnEvent().Add(std::move(handler))); }

  /// Steps frames (pausing briefly between them so that Java threads run) until `done` holds or
  /// ten seconds of real time have passed.
  template <class Done>
  bool StepUntil(Done done) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      app.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  /// The scripted bridge object the bridge created.
  engine::JavaObject Scripted() const { return OrbitSdkBridge::BridgeObject(); }
  /// The arguments of the scripted bridge's last call of `method`, as JSON text ("" if none).
  std::string LastArgs(const std::string& method) const {
    return Scripted().Call<std::string>("lastArgs", method);
  }
  int CallCount(const std::string& method) const { return Scripted().Call<int>("callCount", method); }

  TempDataDirectory data;
  engine::HeadlessApp app;

 private:
  std::string bridgeClass_;
  std::vector<SdkEvent::Token> tokens_;
};

}  // namespace sdk_bridge
