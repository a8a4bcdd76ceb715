// The SDK's threads keep calling the host while the process exits. A child process (the test
// binary run again by the death-test machinery) starts Java threads that hammer the event
// listener and the snapshot provider, lets them run against the live main loop, and then exits
// for real: static destructors and exit handlers run while the threads go on calling. The exit
// must be clean, and in the ThreadSanitizer build free of reports.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/app/HeadlessApp.h"
#include "engine/java/JavaActivity.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

class FixedProvider : public OrbitSdkSnapshotProvider {
 public:
  std::string BuildSnapshot() override { return R"({"coins":1})"; }
  void ApplySnapshot(const std::string&) override {}
};

// Runs in the child: hammers, then exits with status 0 (or a status naming what failed first).
[[noreturn]] void HammerThenExit(bool destroyEngineFirst) {
  auto app = std::make_unique<engine::HeadlessApp>();
  engine::JavaActivity::SetDataDirectory(testing::TempDir());
  OrbitSdkBridge::SetBridgeClass(kScriptedBridgeClass);
  if (!OrbitSdkBridge::Initialize("{}")) std::_Exit(3);
  OrbitSdkBridge::SetSnapshotProvider(std::make_shared<FixedProvider>());
  engine::JavaObject scripted = OrbitSdkBridge::BridgeObject();
  scripted.Call("startHostHammer", "Tick", 4);
  // Enough rounds that every thread is in full swing, each round answered by the main loop.
  for (int frame = 0; scripted.Call<std::int64_t>("hostHammerRounds") < 2000; ++frame) {
    if (frame > 1000000) std::_Exit(4);
    app->Step();
  }
  if (destroyEngineFirst) app.reset();  // as main() returning after its loop
  std::exit(0);
}

TEST(ExitRaceTest, JavaThreadsCallingTheHostDuringExitFindNothingDestroyed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (bool destroyEngineFirst : {false, true}) {
    EXPECT_EXIT(HammerThenExit(destroyEngineFirst), testing::ExitedWithCode(0),
                testing::Not(testing::HasSubstr("ThreadSanitizer")))
        << (destroyEngineFirst ? "exit after the engine was destroyed"
                               : "exit from a running engine");
  }
}

}  // namespace
}  // namespace sdk_bridge
