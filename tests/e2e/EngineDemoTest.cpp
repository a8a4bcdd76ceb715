// The real executable on the engine demo: determinism, a scripted journey, a failed expectation,
// no display, and a real click through X11 (Xvfb + xdotool).
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "Process.h"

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
  if (access("/usr/bin/Xvfb", X_OK) != 0 || access("/usr/bin/xdotool", X_OK) != 0)
    GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/deps installs both)";
  // A display number of our own, so that parallel runs do not meet.
  std::string display = ":" + std::to_string(100 + getpid() % 800);
  pid_t server = fork();
  if (server == 0) {
    execl("/usr/bin/Xvfb", "Xvfb", display.c_str(), "-screen", "0", "800x1000x24", "-nolisten",
          "tcp", static_cast<char*>(nullptr));
    _exit(127);
  }
  ProcessOptions x;
  x.env = {{"DISPLAY", display}};
  x.timeout = std::chrono::seconds(5);
  bool up = false;
  for (int i = 0; i < 50 && !up; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    up = RunProcess({"/usr/bin/xdotool", "getmouselocation"}, x).exitCode == 0;
  }
  ASSERT_TRUE(up) << "Xvfb did not start on " << display;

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
    options.env = {{"DISPLAY", display}, {"SDL_AUDIODRIVER", "dummy"}};
    options.timeout = std::chrono::seconds(60);
    game = Game({"--scene", "EngineDemo", "--script", script}, options);
  });
  // Once the tile is up, find the window and click the centre of its 540x960 client area, where
  // the tile is.
  bool clicked = false;
  for (int i = 0; i < 300 && !clicked; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (access(ready.c_str(), F_OK) != 0) continue;
    auto found = RunProcess({"/usr/bin/xdotool", "search", "--name", "Orchard Trio"}, x);
    if (found.exitCode != 0 || found.out.empty()) continue;
    std::string window = found.out.substr(0, found.out.find('\n'));
    clicked =
        RunProcess(
            {"/usr/bin/xdotool", "mousemove", "--window", window, "270", "480", "click", "1"}, x)
            .exitCode == 0;
  }
  runner.join();
  kill(server, SIGTERM);
  waitpid(server, nullptr, 0);
  ASSERT_TRUE(clicked) << "no window named Orchard Trio appeared";
  EXPECT_EQ(game.exitCode, 0) << game.err;
}

}  // namespace
}  // namespace e2e
