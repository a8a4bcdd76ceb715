// The SDK's threads keep calling the host while the process exits. A child process (the test
// binary run again by the death-test machinery) starts Java threads that hammer the event
// listener and the snapshot provider, lets them run against the live main loop, and then exits
// for real: static destructors and exit handlers run while the threads go on calling. The exit
// must be clean, and in the ThreadSanitizer build free of reports. When the game stops the
// services first, as it does at its end, the threads are gone before anything is torn down.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <thread>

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

// How the child ends after the hammering.
enum class Ending { FromARunningEngine, AfterTheEngine, AfterTheServicesStopped };

// Runs in the child: hammers, then exits with status 0 (or a status naming what failed first).
[[noreturn]] void HammerThenExit(Ending ending) {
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
  if (ending == Ending::AfterTheServicesStopped) {
    OrbitSdkBridge::ShutDown();
    std::int64_t rounds = scripted.Call<std::int64_t>("hostHammerRounds");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (scripted.Call<std::int64_t>("hostHammerRounds") != rounds) std::_Exit(5);
  }
  if (ending != Ending::FromARunningEngine) app.reset();  // as main() returning after its loop
  std::exit(0);
}

TEST(ExitRaceTest, JavaThreadsCallingTheHostDuringExitFindNothingDestroyed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    Ending ending;
    const char* forbidden;  // in the output
    const char* what;
  };
  for (const Case& c :
       {Case{Ending::FromARunningEngine, "ThreadSanitizer", "exit from a running engine"},
        Case{Ending::AfterTheEngine, "ThreadSanitizer", "exit after the engine was destroyed"},
        Case{Ending::AfterTheServicesStopped, "ThreadSanitizer|dispatcher is not initialized",
             "exit after the services stopped, then the engine (5: the threads went on)"}}) {
    EXPECT_EXIT(HammerThenExit(c.ending), testing::ExitedWithCode(0),
                testing::Not(testing::ContainsRegex(c.forbidden)))
        << c.what;
  }
}

}  // namespace
}  // namespace sdk_bridge
