// The real executable on the SdkSample scene: the sample host signs in against the stand-in SDK
// through the bridge, a purchase is granted and finished, a second run keeps the guest account,
// and no other scene starts the Java VM.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Process.h"

namespace e2e {
namespace {

class SdkSampleTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-e2e-sdk");
  std::string data = dir + "/data";
  void TearDown() override { std::filesystem::remove_all(dir); }

  ProcessResult Game(std::vector<std::string> args, ProcessOptions options = {}) {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--headless", "--log", "--data-dir", data});
    return RunProcess(args, options);
  }
  ProcessResult Sample(const std::string& script, ProcessOptions options = {}) {
    return Game({"--scene", "SdkSample", "--script", script}, options);
  }
  std::string WriteScript(const std::string& name, const std::string& text) {
    std::string path = dir + "/" + name;
    std::ofstream(path) << text;
    return path;
  }
};

TEST_F(SdkSampleTest, PurchaseIsGrantedAndTheGuestIsKeptForTheNextRun) {
  auto first = Sample(std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/sdk_sample.txt");
  ASSERT_EQ(first.exitCode, 0) << first.err;

  auto account = nlohmann::json::parse(ReadFile(data + "/orbit-sdk/account.json"));
  std::string userId = account.value("userId", "");
  ASSERT_FALSE(userId.empty()) << account.dump();
  EXPECT_NE(first.err.find("[OrbitSDK] ready: " + userId), std::string::npos) << first.err;
  EXPECT_NE(first.err.find("[OrbitSDK] grant reward handled=True"), std::string::npos) << first.err;

  std::string again = "waitfor btnBuyCoins 30\n";
  again += "expect-text txtSdkUser \"user: " + userId + "\"\n";
  again += "expect-text txtSdkPurchases \"purchases: 1\"\n";
  auto second = Sample(WriteScript("again.txt", again));
  EXPECT_EQ(second.exitCode, 0) << second.err;
  EXPECT_EQ(second.err.find("grant reward"), std::string::npos)
      << "the finished purchase came again:\n"
      << second.err;
}

// With a JVM option that no JVM accepts, any scene that started the JVM would fail: the demo
// runs, while the sample reports the failed start.
TEST_F(SdkSampleTest, OnlyASceneThatUsesTheBridgeStartsTheJavaVm) {
  ProcessOptions badJvm;
  badJvm.env = {{"ORCHARD_JVM_OPTIONS", "-XX:+NoSuchOrchardOption"}};
  auto demo = Game({"--scene", "EngineDemo", "--frames", "30"}, badJvm);
  EXPECT_EQ(demo.exitCode, 0) << demo.err;
  EXPECT_EQ(demo.err.find("NoSuchOrchardOption"), std::string::npos) << demo.err;

  std::string failed = "wait 2\nexpect-text txtSdkStatus \"initialization failed\"\n";
  auto sample = Sample(WriteScript("fails.txt", failed), badJvm);
  EXPECT_EQ(sample.exitCode, 0) << sample.err;
  EXPECT_NE(sample.err.find("NoSuchOrchardOption"), std::string::npos) << sample.err;
}

}  // namespace
}  // namespace e2e
