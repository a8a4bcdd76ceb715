// Journeys under a real X server with real mouse clicks on the game's window: a first start
// through level 1 and the win popup's next button, a coin pack bought in the menu's shop, and
// the sound switched off in the menu's settings. Each "click NAME" of a journey script is
// measured first by a headless run of the same journey on a copy of the data folder (the
// object's screen rectangle, as `list` prints it); the windowed run signals with a screenshot
// where it would click, and the test clicks the centre of that rectangle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <thread>

#include "JourneyFixture.h"
#include "XDisplay.h"

namespace e2e {
namespace {

struct Point {
  int x, y;
};

class RealClickJourneyTest : public JourneyFixture {
 protected:
  void SetUp() override {
    if (!XDisplay::Available())
      GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/deps installs both)";
  }

  /// Plays the journey script `name` with real clicks; returns the windowed run.
  ProcessResult PlayWithClicks(const std::string& name) {
    const std::string text = ReadFile(ScriptPath(name));
    const std::vector<Point> points = MeasureClicks(text);
    if (HasFailure()) return {};

    XDisplay x;
    EXPECT_TRUE(x.started()) << "Xvfb did not start on " << x.display();
    if (!x.started()) return {};
    std::vector<std::string> signals;
    std::string windowed;
    for (const std::string& line : Lines(text)) {
      if (!line.starts_with("click ")) {
        windowed += line + "\n";
        continue;
      }
      signals.push_back(dir + "/click" + std::to_string(signals.size()) + ".png");
      windowed += "screenshot " + signals.back() + "\n";
    }
    ProcessResult game;
    std::thread runner([&] {
      ProcessOptions options;
      options.env = {{"DISPLAY", x.display()}, {"SDL_AUDIODRIVER", "dummy"}};
      options.timeout = std::chrono::seconds(180);
      game = Run({"--script", WriteScript(windowed)}, options);
    });
    std::size_t clicked = 0;
    for (int i = 0; i < 1500 && clicked < signals.size(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (access(signals[clicked].c_str(), F_OK) != 0) continue;
      if (x.Click(points[clicked].x, points[clicked].y)) ++clicked;
    }
    runner.join();
    EXPECT_EQ(clicked, signals.size()) << "clicks sent of " << name << "; " << game.err;
    return game;
  }

 private:
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  /// The centre of each clicked object, from a headless run that lists and taps it.
  std::vector<Point> MeasureClicks(const std::string& text) {
    const std::string measured = dir + "/measured";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(measured + "/data");
    std::filesystem::copy(data, measured + "/data", std::filesystem::copy_options::recursive);
    std::string headless;
    std::size_t clicks = 0;
    for (const std::string& line : Lines(text)) {
      if (line.starts_with("click ")) {
        headless += "list " + line.substr(6) + "\ntap " + line.substr(6) + "\n";
        ++clicks;
      } else {
        headless += line + "\n";
      }
    }
    auto r = RunProcess({GameBinary(), "--headless", "--seed", "1", "--data-dir",
                         measured + "/data", "--script", WriteScript(headless)});
    EXPECT_EQ(r.exitCode, 0) << "the headless run that measures the clicks: " << r.err;
    std::vector<Point> points;
    const std::regex rect(R"(\n[^#\n][^\n]*  \[(\d+) (\d+) (\d+) (\d+)\])");
    for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), rect);
         it != std::sregex_iterator(); ++it) {
      const auto& m = *it;
      points.push_back(
          {std::stoi(m[1]) + std::stoi(m[3]) / 2, std::stoi(m[2]) + std::stoi(m[4]) / 2});
    }
    EXPECT_EQ(points.size(), clicks) << r.out;
    return points;
  }
};

TEST_F(RealClickJourneyTest, FirstStartLevelOneWinNextLevelTwo) {
  auto r = PlayWithClicks("journey_click_first_level.txt");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(Save()["progress"]["CURR_LEVEL"], 2);
}

TEST_F(RealClickJourneyTest, APackBoughtInTheMenuShopIsPaid) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  const int before = Save()["progress"]["coin"].get<int>();
  auto r = PlayWithClicks("journey_click_menu_shop.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  nlohmann::json save = Save();
  ASSERT_EQ(save["orders"].size(), 1u) << save.dump();
  EXPECT_EQ(save["progress"]["coin"], before + save["orders"].begin().value()["coins"].get<int>());
}

TEST_F(RealClickJourneyTest, TheSoundSwitchedOffInTheMenuSilencesTheEffects) {
  ASSERT_EQ(WinLevels(1).exitCode, 0);
  auto r = PlayWithClicks("journey_click_sound_off.txt");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  auto silent = Game({"--log", "--script", JoinScripts({"journey_menu_play_taps.txt"})});
  ASSERT_EQ(silent.exitCode, 0) << silent.err;
  EXPECT_EQ(silent.err.find("sound effect "), std::string::npos) << silent.err;
}

}  // namespace
}  // namespace e2e
