/*
 * Pins the order and timing of component hooks, deferred destruction, and the hierarchy operations
 * that affect them. Recorder appends "tag.Hook" to the shared g_events list, and a test compares
 * that list after creating, toggling, destroying or moving objects and stepping the app. Creation
 * hooks run inside the call that triggers them, while Start, the updates and the destroy hooks
 * need a Step. Later tests cover sibling order, path lookup, type queries, reparenting and
 * copying.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Shared by all Recorders and emptied in SetUp. Tests also clear it midway to look at only the
// events of a later step.
std::vector<std::string> g_events;

class Recorder : public Component {
 public:
  // Read at the moment a hook runs, so a tag assigned after AddComponent does not show in the
  // Awake and OnEnable entries of an active object.
  std::string tag = "r";

 protected:
  void Awake() override { g_events.push_back(tag + ".Awake"); }
  void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
  void Start() override { g_events.push_back(tag + ".Start"); }
  void Update() override { g_events.push_back(tag + ".Update"); }
  void LateUpdate() override { g_events.push_back(tag + ".LateUpdate"); }
  void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
  void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { g_events.clear(); }
  HeadlessApp app;
};

TEST_F(LifecycleTest, HooksRunInTheDocumentedOrder) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"})) << "creation hooks run inside AddComponent";
  app.Step();
  app.Step();
  Destroy(go);
  // Seven is Awake, OnEnable and Start plus two pairs of Update and LateUpdate. Destroy itself has
  // added nothing yet.
  EXPECT_EQ(g_events.size(), 7u) << "Destroy is deferred";
  app.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                "r.LateUpdate", "r.Update", "r.LateUpdate",
                                                "r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, WholeTreeExistsBeforeTheFirstHookOfAConstruction) {
  // Looks for the child in Awake, so the flag records whether the tree was complete when the first
  // hook ran.
  struct FindsChild : Component {
    bool sawChild = false;
    void Awake() override { sawChild = transform().Find("child") != nullptr; }
  };
  FindsChild* finder;
  {
    // Hooks are held back until the scope closes. Without it Awake would run inside AddComponent,
    // before the child is created, and sawChild would stay false.
    ConstructionScope scope;
    GameObject* root = GameObject::Create("root");
    finder = root->AddComponent<FindsChild>();
    GameObject::Create("child", &root->transform());
  }
  EXPECT_TRUE(finder->sawChild);
}

TEST_F(LifecycleTest, StartWaitsForActivationAndRunsOnce) {
  GameObject* go = GameObject::Create("a");
  go->SetActive(false);
  go->AddComponent<Recorder>();
  app.Step(2);
  EXPECT_TRUE(g_events.empty()) << "no hooks for a component that never was active";
  go->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"})) << "Start is never inside SetActive";
  app.Step();
  // Switching off and on again repeats the enable hooks but must not schedule a second Start, so
  // the count below stays at 1.
  go->SetActive(false);
  go->SetActive(true);
  app.Step();
  int starts = static_cast<int>(std::count(g_events.begin(), g_events.end(), "r.Start"));
  EXPECT_EQ(starts, 1);
}

TEST_F(LifecycleTest, ComponentCreatedDuringStartStartsInTheSamePhase) {
  struct Spawner : Component {
    // Adds to the set of components waiting for Start while that phase is already under way. The
    // newcomer must be picked up in the same pass to get its Update in this frame too.
    void Start() override { gameObject().AddComponent<Recorder>()->tag = "spawned"; }
  };
  GameObject::Create("a")->AddComponent<Spawner>();
  app.Step();
  // Awake ran inside AddComponent, before the tag was set.
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "spawned.Start",
                                                "spawned.Update", "spawned.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyedObjectStaysUntilTheEndOfTheFrameThenRefsReadNull) {
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", &parent->transform());
  Ref<GameObject> ref(child);
  Destroy(child);
  Destroy(child);  // a second call is a no-op
  EXPECT_EQ(parent->transform().childCount(), 1);
  // Between Destroy and the end of the frame the two queries disagree on purpose: get() still
  // returns the object, while IsAlive() is already false. A non-null pointer therefore does not
  // mean that the object will survive the frame.
  EXPECT_TRUE(ref.get() != nullptr);
  EXPECT_TRUE(child->IsDestroying());
  EXPECT_FALSE(ref.IsAlive());
  app.Step();
  EXPECT_EQ(parent->transform().childCount(), 0);
  EXPECT_EQ(ref.get(), nullptr);
  // Going through the arrow of a reference whose object is gone throws instead of dereferencing
  // null.
  EXPECT_THROW(ref->name(), MissingReferenceError);
}

TEST_F(LifecycleTest, DestroyTakesTheSubtreeButAReparentedChildSurvives) {
  GameObject* cell = GameObject::Create("cell");
  GameObject* tile = GameObject::Create("tile", &cell->transform());
  GameObject* decoration = GameObject::Create("decoration", &cell->transform());
  GameObject* layer = GameObject::Create("layer");
  Ref<GameObject> tileRef(tile), decorationRef(decoration);
  Destroy(cell);
  EXPECT_TRUE(tile->IsDestroying());
  // Moving the tile under a live parent before the frame ends takes back its destruction. The
  // decoration stays under the cell and goes with it.
  tile->transform().SetParent(&layer->transform());
  EXPECT_FALSE(tile->IsDestroying());
  app.Step();
  EXPECT_TRUE(tileRef.IsAlive());
  EXPECT_EQ(decorationRef.get(), nullptr);
}

// Components keep their own copy of whether their object is being destroyed; every way the
// object's state changes must reach them, or they would keep updating or stop for good.
TEST_F(LifecycleTest, ComponentsFollowTheirObjectIntoAndOutOfADestroyedSubtree) {
  GameObject* cell = GameObject::Create("cell");
  GameObject* tile = GameObject::Create("tile", &cell->transform());
  auto* early = tile->AddComponent<Recorder>();
  app.Step();
  Destroy(cell);
  // Since its Awake never runs, this component gets neither OnDisable nor OnDestroy, and no "late"
  // entry appears in the list below.
  auto* late = tile->AddComponent<Recorder>();  // added to an object that is already dying
  late->tag = "late";
  EXPECT_TRUE(early->IsDestroying());
  EXPECT_TRUE(late->IsDestroying());
  EXPECT_TRUE(tile->transform().IsDestroying());
  g_events.clear();
  app.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}))
      << "no Update once the parent is being destroyed; the late one never woke";

  GameObject* box = GameObject::Create("box");
  GameObject* gem = GameObject::Create("gem", &box->transform());
  auto* kept = gem->AddComponent<Recorder>();
  app.Step();
  Destroy(box);
  // A null parent makes the gem a root, which is enough to leave the dying subtree. It happens
  // before any step, so the Recorder is never disabled and the next frame shows plain updates.
  gem->transform().SetParent(nullptr);
  EXPECT_FALSE(kept->IsDestroying());
  EXPECT_TRUE(kept->isActiveAndEnabled());
  g_events.clear();
  app.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Update", "r.LateUpdate"}))
      << "moved out of the destroyed subtree before the end of the frame, it lives on";
}

TEST_F(LifecycleTest, NoCallbacksAfterDestroyButDestroyHooksStillRun) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  app.Step();
  g_events.clear();
  Destroy(go);
  app.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveComponentThatWokeGetsItsDestroyHook) {
  GameObject* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  // OnDisable runs here and is then cleared from the list. Destroying the inactive object must not
  // repeat it, which leaves only OnDestroy.
  go->SetActive(false);
  g_events.clear();
  Destroy(go);
  app.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.OnDestroy"}));
}

TEST_F(LifecycleTest, ParentDestroyHookStillSeesItsChildren) {
  struct CountsChildren : Component {
    // Points at a local of the test, because the component is gone by the time the result is
    // checked.
    int* seen;
    void OnDestroy() override {
      *seen = transform().childCount();
      // Adds 10 to the child count if the first child is still readable by name. One child called
      // "c" gives 1 + 10 = 11, while 0 would mean the children went first.
      if (transform().childCount() > 0) *seen += transform().GetChild(0)->gameObject().name() == "c" ? 10 : 0;
    }
  };
  // The value stays at -1 if the hook does not run at all.
  int seen = -1;
  GameObject* parent = GameObject::Create("p");
  GameObject::Create("c", &parent->transform());
  parent->AddComponent<CountsChildren>()->seen = &seen;
  Destroy(parent);
  app.Step();
  EXPECT_EQ(seen, 11);
}

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  struct Throws : Component {
    void Update() override { throw std::runtime_error("bad asset"); }
  };
  ScopedLogCapture log;
  // The throwing component is created first, so its Update comes ahead of the Recorder's and would
  // stop it if the exception escaped.
  GameObject::Create("a")->AddComponent<Throws>();
  GameObject::Create("b")->AddComponent<Recorder>();
  app.Step();
  EXPECT_TRUE(log.Contains("bad asset", LogLevel::Error));
  EXPECT_NE(std::find(g_events.begin(), g_events.end(), "r.Update"), g_events.end());
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateWhileItsObjectStaysActive) {
  GameObject* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  app.Step();
  r->SetEnabled(false);
  // Drops whatever was recorded so far, including the OnDisable of the line before, so that only
  // the next frame counts.
  g_events.clear();
  app.Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{}));
  EXPECT_TRUE(go->activeInHierarchy());
  EXPECT_FALSE(r->isActiveAndEnabled());
}

TEST_F(LifecycleTest, SiblingOrderAndChildQueries) {
  GameObject* p = GameObject::Create("p");
  for (const char* n : {"a", "b", "c", "d"}) GameObject::Create(n, &p->transform());
  Transform& t = p->transform();
  // Starting from abcd, this gives bcda. Moving index 3 to index 1 then gives bacd, with the
  // others keeping their relative order.
  t.GetChild(0)->SetAsLastSibling();
  EXPECT_EQ(t.GetChild(3)->gameObject().name(), "a");
  t.GetChild(3)->SetSiblingIndex(1);
  std::string order;
  for (int i = 0; i < t.childCount(); ++i) order += t.GetChild(i)->gameObject().name();
  EXPECT_EQ(order, "bacd");
  GameObject* deep = GameObject::Create("deep", t.Find("c"));
  EXPECT_EQ(t.Find("c/deep"), &deep->transform());
  // A path may start at a root, as here, or further down, as in "c/deep" below. Each step must be
  // a direct parent and child, so "b/deep" finds nothing although both names exist.
  EXPECT_EQ(GameObject::Find("p/c/deep"), deep);
  EXPECT_EQ(GameObject::Find("c/deep"), deep);
  EXPECT_EQ(GameObject::Find("b/deep"), nullptr);
}

TEST_F(LifecycleTest, ComponentsInChildrenIsASnapshotInHierarchyOrder) {
  GameObject* root = GameObject::Create("root");
  root->AddComponent<Recorder>()->tag = "root";
  GameObject* a = GameObject::Create("a", &root->transform());
  a->AddComponent<Recorder>()->tag = "a";
  GameObject* hidden = GameObject::Create("hidden", &root->transform());
  hidden->AddComponent<Recorder>();
  hidden->SetActive(false);
  auto found = root->GetComponentsInChildren<Recorder>();
  ASSERT_EQ(found.size(), 2u);
  // Creating objects while walking the result is fine because found is a separate list and does
  // not grow with the tree.
  for (Recorder* r : found) GameObject::Create("new", &r->transform())->AddComponent<Recorder>();
  EXPECT_EQ(found[0]->tag, "root");
  EXPECT_EQ(found[1]->tag, "a");
  // Passing true includes inactive objects: root, a and hidden plus the two added in the loop make
  // 5.
  EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 5u);
}

TEST_F(LifecycleTest, KeepWorldReparentingPreservesPositionRotationAndScale) {
  GameObject* bar = GameObject::Create("bar");
  // The bar's offset and scale determine the tile's new local position: a world x of 1 becomes (1
  // - 2) / 2 = -0.5.
  bar->transform().SetLocalPosition({2, -3, 0});
  // Equal scale in x and y keeps the tile, which is turned by 30 degrees about z, free of skew, so
  // its world scale can stay 1.
  bar->transform().SetLocalScale({2, 2, 1});
  GameObject* tile = GameObject::Create("tile");
  tile->transform().SetLocalPosition({1, 1, 5});
  tile->transform().SetLocalEulerAngles({0, 0, 30});
  tile->transform().SetParent(&bar->transform());
  Vec3 p = tile->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-5);
  EXPECT_NEAR(p.y, 1, 1e-5);
  EXPECT_NEAR(p.z, 5, 1e-5);
  EXPECT_NEAR(tile->transform().localPosition().x, -0.5f, 1e-5);
  EXPECT_NEAR(tile->transform().lossyScale().x, 1, 1e-5);
  EXPECT_NEAR(tile->transform().eulerAngles().z, 30, 1e-3);
  // With false the local values are kept and the world ones change. Without a parent, local x of
  // -0.5 is now also the world x.
  tile->transform().SetParent(nullptr, false);
  EXPECT_NEAR(tile->transform().position().x, -0.5f, 1e-5) << "keep-local keeps the local values";
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesActiveObjectsAndPersistentOnes) {
  GameObject* hidden = GameObject::Create("hidden");
  hidden->AddComponent<Recorder>()->tag = "hidden";
  hidden->SetActive(false);
  EXPECT_EQ(FindObjectOfType<Recorder>(), nullptr);
  GameObject* kept = GameObject::Create("kept");
  kept->AddComponent<Recorder>()->tag = "kept";
  // Persistent objects are not listed among the active scene's roots, so the search has to cover
  // them separately.
  DontDestroyOnLoad(kept);
  ASSERT_NE(FindObjectOfType<Recorder>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Recorder>()->tag, "kept");
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(LifecycleTest, CopyRemapsInternalReferencesAndSharesExternalOnes) {
  // Holds references to the copied subtree and beyond it, directly and inside a vector, since
  // remapping has to reach container elements as well.
  struct Entry : Component {
    Ref<GameObject> label;     // inside the entry
    Ref<GameObject> shop;      // outside
    std::vector<Ref<Transform>> parts;
    int price = 0;
  };
  GameObject* shop = GameObject::Create("shop");
  GameObject* entry = GameObject::Create("entry", &shop->transform());
  GameObject* label = GameObject::Create("label", &entry->transform());
  auto* e = entry->AddComponent<Entry>();
  e->label = label;
  e->shop = shop;
  // The second element refers to the root of the copied subtree itself, which must be remapped to
  // the copy's root just like a child.
  e->parts = {&label->transform(), &entry->transform()};
  e->price = 5;
  entry->SetTag("Offer");
  GameObject* copy = Instantiate(*entry, &shop->transform());
  auto* c = copy->GetComponent<Entry>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->price, 5);
  EXPECT_EQ(c->label.get(), &copy->transform().Find("label")->gameObject());
  EXPECT_EQ(c->shop.get(), shop);
  EXPECT_EQ(c->parts[1].get(), &copy->transform());
  EXPECT_EQ(copy->tag(), "Offer");
  // The original entry is child 0 of the shop, so the appended copy is child 1.
  EXPECT_EQ(shop->transform().GetChild(1), &copy->transform()) << "a copy is appended";
}

}  // namespace
}  // namespace engine
