// The frame calls each hook only on components whose type overrides it, from lists kept in the
// order the components became live. These cases cover what that storage could get wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

std::vector<std::string> g_calls;

// Overrides every per-frame hook.
class Logs : public Component {
 public:
  std::string tag;

 protected:
  void Update() override { g_calls.push_back(tag + ".Update"); }
  void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
  void OnGUI() override { g_calls.push_back(tag + ".OnGUI"); }
};
// Overrides nothing itself: every hook comes from its base.
class InheritsLogs : public Logs {};
// Overrides one hook each, out of reach of the engine's type inspection.
class OnlyLate : public Component {
  void LateUpdate() override { g_calls.push_back("late.LateUpdate"); }
};
class OnlyGui : public Component {
  void OnGUI() override { g_calls.push_back("gui.OnGUI"); }
};

class CallListTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  template <class T = Logs>
  T* Add(const std::string& tag) {
    auto* c = GameObject::Create(tag)->AddComponent<T>();
    c->tag = tag;
    return c;
  }
  /// One frame (the overlay pass included); returns what was called.
  std::vector<std::string> Frame() {
    g_calls.clear();
    app.Step();
    return g_calls;
  }
  HeadlessApp app;
};

TEST_F(CallListTest, EachHookReachesTheTypesThatOverrideIt) {
  Add("a");
  Add<InheritsLogs>("b");
  GameObject::Create("late")->AddComponent<OnlyLate>();
  GameObject::Create("gui")->AddComponent<OnlyGui>();
  GameObject::Create("idle")->AddComponent<Component>();
  EXPECT_EQ(Frame(),
            (std::vector<std::string>{"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate",
                                      "late.LateUpdate", "a.OnGUI", "b.OnGUI", "gui.OnGUI"}));
}

TEST_F(CallListTest, OrderFollowsBecomingLiveAcrossHolesAndCompaction) {
  Logs* a = Add("a");
  Logs* b = Add("b");
  Logs* c = Add("c");
  Logs* d = Add("d");
  Frame();
  b->SetEnabled(false);
  d->SetEnabled(false);
  b->SetEnabled(true);  // back at the end, after the holes it and d left
  auto onlyUpdates = [](std::vector<std::string> calls) {
    std::erase_if(calls, [](const std::string& s) { return !s.ends_with(".Update"); });
    return calls;
  };
  EXPECT_EQ(onlyUpdates(Frame()), (std::vector<std::string>{"a.Update", "c.Update", "b.Update"}));
  // After compaction each component's index must still name its own entry.
  c->SetEnabled(false);
  d->SetEnabled(true);
  EXPECT_EQ(onlyUpdates(Frame()), (std::vector<std::string>{"a.Update", "b.Update", "d.Update"}));
  a->SetEnabled(false);
  Destroy(b);
  EXPECT_EQ(onlyUpdates(Frame()), (std::vector<std::string>{"d.Update"}));
  c->SetEnabled(true);
  a->SetEnabled(true);
  EXPECT_EQ(onlyUpdates(Frame()), (std::vector<std::string>{"d.Update", "c.Update", "a.Update"}));
}

TEST_F(CallListTest, ReenabledDuringUpdateWaitsForTheNextFrame) {
  struct Toggles : Component {
    Logs* other = nullptr;
    void Update() override {
      other->SetEnabled(false);
      other->SetEnabled(true);
    }
  };
  auto* toggles = GameObject::Create("t")->AddComponent<Toggles>();
  toggles->other = Add("x");
  EXPECT_EQ(Frame(), (std::vector<std::string>{"x.LateUpdate", "x.OnGUI"}))
      << "re-enabled behind the walk: no second Update in the frame, LateUpdate still comes";
}

}  // namespace
}  // namespace engine
