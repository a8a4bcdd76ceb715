// The real executable on the engine demo: determinism, a scripted journey, a failed expectation,
// no display, and a real click through X11 (Xvfb + xdotool).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "Process.h"
#include "XDisplay.h"

namespace e2e {
namespace {

std::string Script(const std::string& name) {
  return std::string(ORCHARD_SOURCE_DIR) + "/tests/e2e/scripts/" + name;
}

std::string WriteScript(const std::string& dir, const std::string& text) {
  std::string path = dir + "/script.txt";
  std::ofstream(path) << text;
  return path;
}

class EngineDemoTest : public ::testing::Test {
 protected:
  std::string dir = MakeTempDir("orchard-e2e");
  void TearDown() override { std::filesystem::remove_all(dir); }
  ProcessResult Game(std::vector<std::string> args, ProcessOptions options = {}) {
    args.insert(args.begin(), GameBinary());
    args.insert(args.end(), {"--data-dir", dir + "/data"});
    return RunProcess(args, options);
  }
};

TEST_F(EngineDemoTest, HeadlessScreenshotsAreIdenticalForTheSameSeed) {
  std::string a = dir + "/a.png", b = dir + "/b.png";
  for (const auto& path : {a, b}) {
    auto r = Game({"--headless", "--scene", "EngineDemo", "--frames", "120", "--seed", "7",
                   "--screenshot", path});
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  std::string first = ReadFile(a);
  ASSERT_GT(first.size(), 10000u) << "a screenshot of the demo, not an empty frame";
  EXPECT_EQ(first.substr(1, 3), "PNG");
  EXPECT_TRUE(first == ReadFile(b)) << "the same seed and inputs give the same bytes";
}

TEST_F(EngineDemoTest, ScriptedJourneyPasses) {
  auto r =
      Game({"--headless", "--scene", "EngineDemo", "--script", Script("engine_demo_journey.txt")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

TEST_F(EngineDemoTest, FailedExpectationNamesTheLineAndWhatWasFound) {
  std::string script =
      WriteScript(dir, "waitfor btnTile\n\nexpect-text clickCounter \"clicks: 5\"\n");
  auto r = Game({"--headless", "--scene", "EngineDemo", "--script", script});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(":3: expect-text"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("found \"clicks: 0\""), std::string::npos) << r.err;
}

TEST_F(EngineDemoTest, WithoutADisplayTheWindowedBuildPointsToHeadless) {
  ProcessOptions options;
  options.env = {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"SDL_VIDEODRIVER", ""}};
  auto r = Game({"--scene", "EngineDemo", "--frames", "1"}, options);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("--headless"), std::string::npos) << r.err;
}

// A real X server and a real mouse click on the window reach the clickable collider.
TEST_F(EngineDemoTest, RealClickUnderXvfbReachesTheCollider) {
  if (!XDisplay::Available())
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/deps installs both)";
  XDisplay x;
  ASSERT_TRUE(x.started()) << "Xvfb did not start on " << x.display();

  // The screenshot tells the test that the tile is there to be clicked: a click sent before the
  // scene has started (a slow machine, a sanitizer build) would find nothing to hit.
  const std::string ready = dir + "/ready.png";
  std::string script = WriteScript(dir,
                                   "waitfor btnTile\n"
                                   "screenshot " +
                                       ready +
                                       "\n"
                                       "wait 4\n"
                                       "expect-text clickCounter \"clicks: 1\"\n");
  ProcessResult game;
  std::thread runner([&] {
    ProcessOptions options;
    options.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
    options.timeout = std::chrono::seconds(60);
    game = Game({"--scene", "EngineDemo", "--script", script}, options);
  });
  // Once the tile is up, find the window and click the centre of its 540x960 client area, where
  // the tile is.
  bool clicked = false;
  for (int i = 0; i < 300 && !clicked; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (access(ready.c_str(), F_OK) != 0) continue;
    clicked = x.Click(270, 480);
  }
  runner.join();
  ASSERT_TRUE(clicked) << "no window named Orchard Trio appeared";
  EXPECT_EQ(game.exitCode, 0) << game.err;
}

}  // namespace
}  // namespace e2e
