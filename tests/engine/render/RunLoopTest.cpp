// The frame loop shared by the headless and the windowed app: limits, quit at the end of the
// frame with the quit hooks, and the last frame's screenshot.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/TempFile.h"

namespace engine {
namespace {

struct Counts {
  int updates = 0;
  int guiCalls = 0;
  int quitHooks = 0;
  std::int64_t lastFrame = 0;
};

class Quitter : public Component {
 public:
  Counts* counts = nullptr;
  int quitOnFrame = -1;

 protected:
  void Update() override {
    ++counts->updates;
    if (Time::frameCount() == quitOnFrame) {
      Application::Quit(4);
      counts->lastFrame = Time::frameCount();
    }
  }
  void OnGUI() override { ++counts->guiCalls; }
  void OnApplicationQuit() override { ++counts->quitHooks; }
};

RunLimits Frames(std::int64_t n) {
  RunLimits limits;
  limits.frames = n;
  return limits;
}

RunLimits GameSeconds(double s) {
  RunLimits limits;
  limits.seconds = s;
  return limits;
}

TEST(RunLoop, StopsAtTheFrameOrGameTimeLimit) {
  for (const RunLimits& limits : {Frames(7), GameSeconds(0.5)}) {
    Counts counts;
    HeadlessApp app;
    GameObject::Create("q")->AddComponent<Quitter>()->counts = &counts;
    EXPECT_EQ(app.Run(limits), 0);
    int expected = limits.frames ? 7 : 30;  // 0.5 s at the 1/60 s step
    EXPECT_EQ(counts.updates, expected);
    EXPECT_EQ(counts.guiCalls, expected) << "the overlay runs every frame";
    EXPECT_EQ(counts.quitHooks, 1);
  }
}

TEST(RunLoop, QuitEndsTheLoopAfterTheCurrentFrameWithTheQuitHooks) {
  Counts counts;
  HeadlessApp app;
  auto* quitter = GameObject::Create("q")->AddComponent<Quitter>();
  quitter->counts = &counts;
  quitter->quitOnFrame = 3;
  std::filesystem::path shot = ProcessTempPath("quit_frame.png");
  std::filesystem::remove(shot);
  RunLimits limits = Frames(100);
  limits.screenshotPath = shot.string();
  EXPECT_EQ(app.Run(limits), 4);
  EXPECT_EQ(counts.updates, 3);
  EXPECT_EQ(counts.guiCalls, 3) << "the quitting frame is still rendered and drawn";
  EXPECT_EQ(counts.quitHooks, 1);
  EXPECT_TRUE(std::filesystem::exists(shot)) << "the last frame's screenshot";
}

// The log line that timing scripts read: the count starts when play begins (the first scene
// load, or the first one the run accepts), so a run's start (a sign-in screen) stays out of it.
TEST(RunLoop, LogsFramesAndGameTimeSincePlayBegan) {
  struct Loader : Component {
    void Update() override {
      if (Time::frameCount() == 5) SceneManager::LoadScene("Level");
    }
  };
  struct Case {
    bool loads;
    RunLimits::StartsWith startsWith;
    const char* figures;
    const char* since;
  };
  const Case cases[] = {
      {false, {}, "Play time: 20 frames, 0.333 game s in ", "since the loop started"},
      {true, {}, "Play time: 19 frames, 0.317 game s in ", "since scene 'Start' opened"},
      {true, [](const Scene& s) { return s.name() == "Level"; },
       "Play time: 15 frames, 0.250 game s in ", "since scene 'Level' opened"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.since);
    HeadlessApp app;
    SceneManager::RegisterScene("Start",
                                [] { GameObject::Create("loader")->AddComponent<Loader>(); });
    SceneManager::RegisterScene("Level", [] {});
    if (c.loads) SceneManager::LoadScene("Start");
    RunLimits limits = Frames(20);
    limits.logsPlayTime = true;
    limits.playStartsWith = c.startsWith;
    ScopedLogCapture log;
    app.Run(limits);
    std::vector<ScopedLogCapture::Line> lines = log.Lines();
    ASSERT_FALSE(lines.empty());
    const std::string& line = lines.back().text;
    EXPECT_EQ(line.rfind(c.figures, 0), 0u) << line;
    EXPECT_NE(line.find(c.since), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace engine
