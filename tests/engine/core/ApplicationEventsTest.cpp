/*
 * Checks the order in which pause, quit and scene loads reach components, and how real time
 * differs from game time. Listener components append their label and the event to the global
 * g_seen, so a test can compare the exact sequence. The tests queue events or advance real time
 * first and then step the app, because both take effect on components in a frame.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

#include <thread>

namespace engine {
namespace {

// Shared by all listeners and tests; SetUp empties it so that no test sees another's events.
std::vector<std::string> g_seen;

struct Listener : Component {
  std::string label;
  void Update() override { g_seen.push_back(label + ".Update"); }
  void OnApplicationPause(bool paused) override { g_seen.push_back(label + (paused ? ".Pause" : ".Resume")); }
  void OnApplicationFocus(bool focused) override { g_seen.push_back(label + (focused ? ".Focus" : ".Blur")); }
  void OnApplicationQuit() override { g_seen.push_back(label + ".Quit"); }
  void OnDisable() override { g_seen.push_back(label + ".OnDisable"); }
  void OnDestroy() override { g_seen.push_back(label + ".OnDestroy"); }
};

class ApplicationEventsTest : public ::testing::Test {
 protected:
  void SetUp() override { g_seen.clear(); }
  HeadlessApp app;
};

TEST_F(ApplicationEventsTest, PauseAndResumeReachPersistentObjectsBeforeTheNextUpdate) {
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Listener>()->label = "kept";
  DontDestroyOnLoad(kept);
  app.Step();
  // Drops what the first frame logged, leaving only the events around the pause.
  g_seen.clear();
  // Pause and resume are both queued before a single frame runs, and neither may be lost or
  // merged: that frame delivers them in order, ahead of its Update.
  app.engine().QueuePause(true);
  app.engine().AdvanceRealTime(59);  // in the background: no frames
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(g_seen, (std::vector<std::string>{"kept.Pause", "kept.Resume", "kept.Update"}));
  EXPECT_GE(Time::unscaledTime(), 59.0) << "real time already advanced at resume";
  EXPECT_LT(Time::time(), 1.0) << "game time stood still";
}

TEST_F(ApplicationEventsTest, RealTimeWaitsCountTimeWithoutFrames) {
  struct Waiter : Component {
    bool done = false;
    Coroutine Body() {
      co_await WaitForSecondsRealtime(60);
      done = true;
    }
  };
  auto* w = GameObject::Create("w")->AddComponent<Waiter>();
  w->StartCoroutine(w->Body());
  // The 60 s pass after the coroutine starts but before any frame, so the one Step below finds the
  // wait already over.
  app.engine().AdvanceRealTime(60);
  EXPECT_FALSE(w->done) << "waits resume in frames only";
  app.Step();
  EXPECT_TRUE(w->done);
}

TEST_F(ApplicationEventsTest, QuitRunsQuitHooksThenDisableAndDestroyForEveryone) {
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Listener>()->label = "kept";
  DontDestroyOnLoad(kept);
  struct Quitter : Component {
    void Update() override { Application::Quit(3); }
  };
  GameObject::Create("quitter")->AddComponent<Quitter>();
  EXPECT_EQ(app.Run({}), 3);
  // A single kept.Update shows that no further frame runs once Quit is called. The object is kept
  // across scene loads, yet quitting still disables and destroys it.
  EXPECT_EQ(g_seen, (std::vector<std::string>{"kept.Update", "kept.Quit", "kept.OnDisable", "kept.OnDestroy"}));
}

TEST_F(ApplicationEventsTest, DontDestroyOnLoadOnAChildKeepsItsWholeRoot) {
  SceneManager::RegisterScene("Next", [] {});
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", &root->transform());
  DontDestroyOnLoad(child);
  // The Ref can tell whether the root still exists after the load, which the raw pointer cannot.
  Ref<GameObject> rootRef(root);
  SceneManager::LoadScene("Next");
  app.Step();
  EXPECT_TRUE(rootRef.IsAlive());
  EXPECT_EQ(root->scene()->name(), "DontDestroyOnLoad");
  // "Next" creates nothing, and the kept root belongs to a scene of its own, so the active scene
  // has no roots.
  EXPECT_TRUE(SceneManager::GetActiveScene().GetRootGameObjects().empty());
}

TEST_F(ApplicationEventsTest, FramesRunOnTheThreadThatMadeTheEngine) {
  EXPECT_TRUE(app.engine().IsMainThread());
  bool other = true;
  // join makes sure the thread has written its answer before it is read; starting from true, a
  // missing answer would fail the test.
  std::thread([&] { other = app.engine().IsMainThread(); }).join();
  EXPECT_FALSE(other);
}

}  // namespace
}  // namespace engine
