/*
 * Covers when scene loads take effect and what survives them. SetUp registers scene builders and a
 * change handler. Both the handler and the Named components write to g_log, so a test can compare
 * the order of hooks and events. LoadScene only records a request, and a later point in app.Step
 * destroys the old objects, builds the new ones and raises the event. Start of the new objects
 * follows in the next step.
 */
#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

std::vector<std::string> g_log;

struct Named : Component {
  std::string label;
  // Points at the component that woke last, replacing any earlier one.
  static inline Ref<Named> instance;
  void Awake() override {
    instance = this;
    g_log.push_back(label + ".Awake");
  }
  void Start() override { g_log.push_back(label + ".Start"); }
  void OnDestroy() override {
    g_log.push_back(label + ".OnDestroy");
    // Only the current holder clears the reference, so a late destroy hook cannot wipe out a newer
    // instance.
    if (instance == this) instance = nullptr;
  }
  Coroutine Forever() {
    for (;;) {
      co_await NextFrame();
      g_log.push_back(label + ".tick");
    }
  }
};

GameObject* MakeNamed(const std::string& objectName, const std::string& label) {
  // Awake waits until the scope closes on return, when label is set. Without it the log would show
  // ".Awake" with no label.
  ConstructionScope scope;
  GameObject* go = GameObject::Create(objectName);
  go->AddComponent<Named>()->label = label;
  return go;
}

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    SceneManager::RegisterScene("First", [] { MakeNamed("first", "first"); });
    SceneManager::RegisterScene("Menu", [] { MakeNamed("manager", "menu"); });
    SceneManager::RegisterScene("Play", [] { MakeNamed("manager", "play"); });
    SceneManager::activeSceneChanged().Add(
        [](const Scene&, const Scene& next) { g_log.push_back("changed:" + next.name()); });
  }
  HeadlessApp app;
};

TEST_F(SceneTest, SyncLoadHappensAtTheEndOfTheFrameAndTheLastRequestWins) {
  // Static because a member function of a local class cannot use the automatic variables of the
  // enclosing function. It is reset by hand since it keeps its value if the test is repeated.
  static bool ranAfterLoadCall;
  ranAfterLoadCall = false;
  struct Loader : Component {
    void Update() override {
      // This request is replaced by the next one and its builder never runs, so the log below has
      // no menu entries.
      SceneManager::LoadScene("Menu");
      SceneManager::LoadScene("Play");
      ranAfterLoadCall = !IsDestroying();  // the old scene still runs after the call
    }
  };
  GameObject::Create("loader")->AddComponent<Loader>();
  app.Step();
  EXPECT_TRUE(ranAfterLoadCall);
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Play");
  EXPECT_EQ(g_log, (std::vector<std::string>{"play.Awake", "changed:Play"}))
      << "Start comes in the next frame, after the event";
  app.Step();
  EXPECT_EQ(g_log.back(), "play.Start");
}

TEST_F(SceneTest, DestroyHooksOfTheOldSceneRunBeforeTheNewSceneIsBuilt) {
  SceneManager::LoadScene("Menu");
  // The first step performs the load and the second runs Start, so clearing the log afterwards
  // leaves nothing of Menu's start-up in it.
  app.Step(2);
  g_log.clear();
  SceneManager::LoadScene("Play");
  app.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"menu.OnDestroy", "play.Awake", "changed:Play"}));
  ASSERT_TRUE(Named::instance);
  EXPECT_EQ(Named::instance->label, "play")
      << "the old destroy hook did not clear the new instance";
}

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrame) {
  struct AsyncLoader : Component {
    AsyncOperation op;
    bool requested = false;
    void Update() override {
      // The flag keeps a further Update from requesting a second load and overwriting op.
      if (!requested) op = SceneManager::LoadSceneAsync("Menu");
      requested = true;
    }
  };
  auto* loader = GameObject::Create("loader")->AddComponent<AsyncLoader>();
  app.Step();
  // Copied out because the loader is destroyed with its scene in the next step. The copy still
  // reports completion afterwards.
  AsyncOperation op = loader->op;
  EXPECT_FALSE(op.isDone());
  EXPECT_NE(SceneManager::GetActiveScene().name(), "Menu") << "never within the requesting frame";
  app.Step();
  EXPECT_TRUE(op.isDone());
  EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
}

TEST_F(SceneTest, PersistentObjectsKeepTheirSequencesSceneObjectsLoseThem) {
  GameObject* kept = MakeNamed("kept", "kept");
  DontDestroyOnLoad(kept);
  GameObject* child = GameObject::Create("child", &kept->transform());
  Named* local = MakeNamed("local", "local")->GetComponent<Named>();
  // Both sequences loop forever, so only the scene load can end one of them.
  kept->GetComponent<Named>()->StartCoroutine(kept->GetComponent<Named>()->Forever());
  local->StartCoroutine(local->Forever());
  Ref<GameObject> childRef(child);
  SceneManager::LoadScene("Menu");
  app.Step();
  // Ticks logged up to and including the loading frame are dropped. The next step then shows
  // exactly who is still running.
  g_log.clear();
  app.Step();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "kept.tick"), 1);
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "local.tick"), 0);
  EXPECT_TRUE(childRef.IsAlive()) << "children of persistent objects survive";
  // The single root is the manager built by Menu.
  EXPECT_EQ(SceneManager::GetActiveScene().GetRootGameObjects().size(), 1u)
      << "persistent roots are not among the active scene's roots";
}

TEST_F(SceneTest, ReloadingTheSameSceneRaisesTheEventAgain) {
  SceneManager::LoadScene("Play");
  app.Step();
  // The name of the active scene does not change here, yet the load must still count as a change.
  SceneManager::LoadScene("Play");
  app.Step();
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "changed:Play"), 2);
}

TEST_F(SceneTest, AThrowingSceneChangeHandlerIsLoggedAndTheOthersAndTheFrameGoOn) {
  ScopedLogCapture log;
  // Added between the logging handler from SetUp and the one below, so the log shows that a throw
  // stops neither of its neighbours.
  SceneManager::activeSceneChanged().Add(
      [](const Scene&, const Scene&) { throw std::runtime_error("panel lost"); });
  SceneManager::activeSceneChanged().Add(
      [](const Scene&, const Scene& next) { g_log.push_back("after:" + next.name()); });
  SceneManager::LoadScene("Menu");
  app.Step();
  EXPECT_TRUE(log.Contains("panel lost", LogLevel::Error));
  EXPECT_EQ(g_log, (std::vector<std::string>{"menu.Awake", "changed:Menu", "after:Menu"}));
  app.Step();
  EXPECT_EQ(g_log.back(), "menu.Start") << "the next frame runs as usual";
}

TEST_F(SceneTest, ALoadedSceneStartsInHierarchyOrderWhateverOrderItsBuilderAddedComponents) {
  struct Starts : Component {
    void Start() override { g_log.push_back(name() + ".Start"); }
  };
  // Components are added in a scrambled order, with two on root far apart. The expected Start
  // order is depth first: a parent before its children, siblings by index, then the next root.
  // Both of root's components therefore come before the one on a.
  SceneManager::RegisterScene("Shuffled", [] {
    GameObject* root = GameObject::Create("root");
    GameObject* a = GameObject::Create("a", &root->transform());
    GameObject* a1 = GameObject::Create("a1", &a->transform());
    GameObject* b = GameObject::Create("b", &root->transform());
    GameObject* second = GameObject::Create("second");
    second->AddComponent<Starts>();
    b->AddComponent<Starts>();
    a1->AddComponent<Starts>();
    root->AddComponent<Starts>();
    a->AddComponent<Starts>();
    root->AddComponent<Starts>();
  });
  SceneManager::LoadScene("Shuffled");
  app.Step();
  // Removes the change event of the loading frame, leaving only the Start calls of the next one.
  g_log.clear();
  app.Step();
  EXPECT_EQ(g_log, (std::vector<std::string>{"root.Start", "root.Start", "a.Start", "a1.Start",
                                             "b.Start", "second.Start"}));
}

}  // namespace
}  // namespace engine
