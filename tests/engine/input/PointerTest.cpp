/*
 * Drives pointer input through a headless app and checks which objects hear of it, and in what
 * order. A test queues presses, moves and releases; Frame() then runs one frame and returns what
 * was logged during it. PointerLog components and FakeUi append to one shared log, so its order
 * also shows that the UI is asked before the world. The fixture sets up the camera before a test
 * body runs, and tests place the pointer by world position.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes each pointer event as the object's name, a space and the event, such as "A down". The log
// is borrowed and has to outlive the component.
class PointerLog : public Component {
 public:
  explicit PointerLog(Log* log) : log_(log) {}

 protected:
  void OnMouseDown() override { Add("down"); }
  void OnMouseUpAsButton() override { Add("click"); }
  void OnMouseUp() override { Add("up"); }
  void OnMouseEnter() override { Add("enter"); }
  void OnMouseExit() override { Add("exit"); }

 private:
  void Add(const char* what) { log_->push_back(name() + " " + what); }
  Log* log_;
};

// A UI whose blocking graphic covers the screen's left half while `visible`.
class FakeUi : public UiPointerTarget {
 public:
  bool visible = true;
  Log* log = nullptr;
  bool BlocksWorldAt(Vec2 screen) override { return visible && screen.x < 270; }
  // Logs the press even when it is declined, so a test can see that the UI was asked first. The
  // answer decides whether the world gets the press: false passes it on.
  bool PointerDown(Vec2 screen) override {
    log->push_back("ui down");
    return BlocksWorldAt(screen);
  }
  void PointerMove(Vec2) override {}
  void PointerUp(Vec2) override { log->push_back("ui up"); }
};

class PointerTest : public ::testing::Test {
 protected:
  // Members are constructed before this body, so the app already exists when the first object is
  // created. From z = -10 the camera sees objects with a smaller z as nearer, which the depth test
  // relies on.
  PointerTest() {
    GameObject* camera = GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
  }

  /// A unit box at (x, y, z) that logs its pointer events.
  BoxCollider2D* Target(const std::string& name, float x, float y = 0, float z = 0,
                        bool trigger = false) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition({x, y, z});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = trigger;
    go->AddComponent<PointerLog>(&log);
    return box;
  }
  Vec2 At(float x, float y = 0) { return app.ScreenPointOf({x, y, 0}); }
  // Clears the log before the step, so the result holds this frame's events and not those of
  // earlier ones. Input has to be queued before the call. Returns a copy, which the next call
  // leaves intact.
  Log Frame() {
    log.clear();
    app.Step();
    return log;
  }

  HeadlessApp app;
  Log log;
};

TEST_F(PointerTest, TapInOneFrameDeliversEveryEventInOrder) {
  Target("A", 0);
  app.TapWorld({0, 0, 0});
  EXPECT_EQ(Frame(), (Log{"A down", "A enter", "A click", "A up", "A exit"}));
  // A second frame without input shows that the tap is not delivered twice.
  EXPECT_EQ(Frame(), Log{});
}

TEST_F(PointerTest, SlidingOffCancelsTheClick) {
  Target("A", 0);
  Target("B", 2);
  app.PressAt(At(0));
  EXPECT_EQ(Frame(), (Log{"A down", "A enter"}));
  app.MoveTo(At(2));
  EXPECT_EQ(Frame(), (Log{"A exit", "B enter"})) << "enter and exit follow the pointer while held";
  app.ReleaseAt(At(2));
  EXPECT_EQ(Frame(), (Log{"A up", "B exit"})) << "the pressed object gets up, nobody a click";
}

// The boxes overlap on screen and differ in depth: Detector at -3 is nearest but a trigger, so
// Front at -1 wins, and Back at 5 gets the tap once Front is disabled. Only the first event is
// compared, as it names the object that was picked.
TEST_F(PointerTest, PicksTheNearestNonTriggerColliderByDepth) {
  Target("Back", 0, 0, 5);
  BoxCollider2D* front = Target("Front", 0, 0, -1);
  Target("Detector", 0, 0, -3, /*trigger=*/true);
  app.TapWorld({0, 0, 0});
  EXPECT_EQ(Frame().front(), "Front down") << "triggers cannot be picked";
  front->SetEnabled(false);
  app.TapWorld({0, 0, 0});
  EXPECT_EQ(Frame().front(), "Back down") << "a disabled collider is not picked";
  front->SetEnabled(true);
  Target("SameDepthLater", 0, 0, -1);
  app.TapWorld({0, 0, 0});
  EXPECT_EQ(Frame().front(), "SameDepthLater down") << "on equal depth, the later in hierarchy";
}

TEST_F(PointerTest, ReleaseReachesThePressedObjectAfterItsColliderIsDisabled) {
  BoxCollider2D* a = Target("A", 0);
  app.PressAt(At(0));
  Frame();
  a->SetEnabled(false);
  EXPECT_EQ(Frame(), Log{"A exit"}) << "the hit is recomputed every frame, moved or not";
  app.ReleaseAt(At(0));
  EXPECT_EQ(Frame(), Log{"A up"}) << "no click: the release did not hit A";

  BoxCollider2D* b = Target("B", 2);
  app.PressAt(At(2));
  Frame();
  // Deactivated between frames while still pressed: unlike the disabled collider above, this
  // silences the exit as well as the up.
  b->gameObject().SetActive(false);
  app.ReleaseAt(At(2));
  EXPECT_EQ(Frame(), Log{}) << "an inactive object gets no release";
}

TEST_F(PointerTest, TouchCountCountsFingersDownThisFrameAndNotLiftedOnes) {
  struct CountProbe : Component {
    std::vector<int> inUpdate, inMouseDown;
    void Update() override { inUpdate.push_back(Input::touchCount()); }
    void OnMouseDown() override { inMouseDown.push_back(Input::touchCount()); }
  };
  // The probe sits on the same object as the log component, so the presses on A reach its
  // OnMouseDown too.
  auto* probe = Target("A", 0)->gameObject().AddComponent<CountProbe>();
  app.Step();
  app.PressAt(At(0));
  app.Step();
  app.Step();
  app.ReleaseAt(At(0));
  app.Step();
  app.TapWorld({0, 0, 0});
  app.Step();
  // One entry per Step: 0 before the press, 1 while held for two frames, 0 on the release, and 0
  // for the tap, whose finger is already up when the frame's input is counted. That is why
  // OnMouseDown sees 1 for the press and 0 for the tap.
  EXPECT_EQ(probe->inUpdate, (std::vector<int>{0, 1, 1, 0, 0}));
  EXPECT_EQ(probe->inMouseDown, (std::vector<int>{1, 0})) << "a tap within one frame still arrives";

  // A second finger only counts; lifting the first ends the pointer.
  Input::QueuePointer({PointerPhase::Down, At(0), 0});
  // The last field is the finger's number. Finger 1 lands away from A, and neither its press nor
  // its later move logs anything.
  Input::QueuePointer({PointerPhase::Down, At(3), 1});
  EXPECT_EQ(Frame(), (Log{"A down", "A enter"}));
  EXPECT_EQ(Input::touchCount(), 2);
  Input::QueuePointer({PointerPhase::Up, At(0), 0});
  Input::QueuePointer({PointerPhase::Move, At(5), 1});
  EXPECT_EQ(Frame(), (Log{"A click", "A up", "A exit"}));
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(PointerTest, BlockingUiComesFirst) {
  FakeUi ui;
  ui.log = &log;
  app.engine().GetSystem<InputSystem>()->SetUiTarget(&ui);
  Target("UnderUi", -1);  // screen x < 270: under the UI
  app.TapWorld({-1, 0, 0});
  EXPECT_EQ(Frame(), (Log{"ui down", "ui up"})) << "a press the UI takes never reaches the world";

  ui.visible = false;
  app.PressAt(At(-1));
  EXPECT_EQ(Frame(), (Log{"ui down", "UnderUi down", "UnderUi enter"}));
  ui.visible = true;
  // The world took this press while the UI was hidden. Showing the UI ends the hover but not the
  // press, so the up is still owed to UnderUi.
  EXPECT_EQ(Frame(), Log{"UnderUi exit"}) << "over blocking UI the world hit is none";
  app.ReleaseAt(At(-1));
  EXPECT_EQ(Frame(), (Log{"ui up", "UnderUi up"}))
      << "the release still reaches the pressed object";

  // The input system holds a plain pointer to the local FakeUi, so it has to be detached before
  // the test returns.
  app.engine().GetSystem<InputSystem>()->SetUiTarget(nullptr);
  app.TapWorld({-1, 0, 0});
  EXPECT_EQ(Frame().front(), "UnderUi down") << "without UI everything goes to the world";
}

// A is pressed when its scene goes away, and it gets neither exit nor up. The frame that changes
// the scene logs nothing, and the new scene's B is entered one frame later.
TEST_F(PointerTest, SceneChangeForgetsTheScenesTargets) {
  SceneManager::RegisterScene("Next", [this] {
    auto* camera = GameObject::Create("Camera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<Camera>();
    Target("B", 0);
  });
  Target("A", 0);
  app.PressAt(At(0));
  Frame();
  SceneManager::LoadScene("Next");
  EXPECT_EQ(Frame(), Log{});
  EXPECT_EQ(Frame(), Log{"B enter"}) << "the held pointer now hovers the new scene's object";
  app.ReleaseAt(At(0));
  EXPECT_EQ(Frame(), Log{"B exit"}) << "B was never pressed";
}

}  // namespace
}  // namespace engine
