#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

Log Sorted(Log log) {
  std::sort(log.begin(), log.end());
  return log;
}

// Records "A+B" when A's object is told that B entered, "A-B" when B left.
class ContactLog : public Component {
 public:
  explicit ContactLog(Log* log) : log_(log) {}

 protected:
  void OnTriggerEnter2D(Collider2D& other) override {
    log_->push_back(name() + "+" + other.name());
  }
  void OnTriggerExit2D(Collider2D& other) override { log_->push_back(name() + "-" + other.name()); }

 private:
  Log* log_;
};

class TriggerTest : public ::testing::Test {
 protected:
  /// A unit box trigger at (x, y) on a new object that logs its contacts.
  BoxCollider2D* Box(const std::string& name, float x, float y = 0, Transform* parent = nullptr,
                     bool trigger = true) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetLocalPosition({x, y, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = trigger;
    go->AddComponent<ContactLog>(&log);
    return box;
  }
  /// Steps one frame and returns what was logged in it, in order.
  Log Frame() {
    log.clear();
    app.Step();
    return log;
  }

  HeadlessApp app;
  Log log;
};

TEST_F(TriggerTest, EnterIsReportedOnceToBothSides) {
  Box("A", 0);
  Box("B", 0.5f);
  EXPECT_TRUE(log.empty()) << "contacts form in the trigger pass, not at creation";
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A"}));
  EXPECT_EQ(Frame(), Log{}) << "a lasting overlap is not reported again";
}

TEST_F(TriggerTest, WhatMakesAContact) {
  Box("A", 0);
  Box("EdgeToEdge", 1);                               // touches A's right edge
  Box("Solid", 0, 0.5f, nullptr, /*trigger=*/false);  // meets A, a trigger
  Box("OtherSolid", -0.2f, 0.5f, nullptr, false);     // two solids never form a contact
  auto* parent = GameObject::Create("Scaled");
  parent->transform().SetLocalPosition({0, -3, 0});
  parent->transform().SetLocalScale({3, 1, 1});
  Box("Child", 0, 0, &parent->transform());  // spans x -1.5 .. 1.5
  Box("Far", 1.2f, -3);
  GameObject* twin = GameObject::Create("Twin");
  twin->AddComponent<BoxCollider2D>()->isTrigger = true;
  twin->AddComponent<BoxCollider2D>()->isTrigger = true;  // colliders of one object never meet
  twin->AddComponent<ContactLog>(&log);
  twin->transform().SetLocalPosition({0, 6, 0});
  EXPECT_EQ(Frame().size(), 6u) << ::testing::PrintToString(log);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A+Solid"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A+OtherSolid"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "Child+Far"), 1) << "the parent's scale counts";
}

// Objects without a listener are skipped; one that gains a listener, directly or through a
// base class, hears the contacts that end or begin afterwards.
TEST_F(TriggerTest, AListenerAddedLaterHearsLaterContacts) {
  struct InheritedLog : ContactLog {
    using ContactLog::ContactLog;
  };
  Box("A", 0);
  GameObject* quiet = GameObject::Create("Quiet");
  quiet->AddComponent<BoxCollider2D>()->isTrigger = true;
  EXPECT_EQ(Frame(), Log{"A+Quiet"});
  quiet->AddComponent<InheritedLog>(&log);
  quiet->transform().SetLocalPosition({3, 0, 0});
  EXPECT_EQ(Sorted(Frame()), (Log{"A-Quiet", "Quiet-A"}));
  quiet->transform().SetLocalPosition({0.5f, 0, 0});
  EXPECT_EQ(Sorted(Frame()), (Log{"A+Quiet", "Quiet+A"}));
}

// A handler that switches colliders off and on moves others between the system's slots while
// the pass's reports are still being delivered: each report still reaches its own receiver.
TEST_F(TriggerTest, HandlersSwitchingCollidersDuringDeliveryKeepReportsWithTheirReceivers) {
  auto quietBox = [](const std::string& name, float x) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetLocalPosition({x, 20, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->isTrigger = true;
    return box;
  };
  BoxCollider2D* off = quietBox("Off", 0);  // the first slot, freed by the handler
  struct Switcher : ContactLog {
    using ContactLog::ContactLog;
    Collider2D* switchOff = nullptr;
    Collider2D* switchOn = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
      ContactLog::OnTriggerEnter2D(other);
      switchOff->SetEnabled(false);  // the last collider moves into its slot
      switchOn->SetEnabled(true);    // and this one takes the last slot
    }
  };
  GameObject* a = GameObject::Create("A");
  a->AddComponent<BoxCollider2D>()->isTrigger = true;
  Box("B", 0.5f);
  Box("C", 10, 10);  // reported after A and B: its cell comes later
  Box("D", 10.5f, 10);
  BoxCollider2D* late = quietBox("Late", 5);
  late->SetEnabled(false);
  auto* switcher = a->AddComponent<Switcher>(&log);
  switcher->switchOff = off;
  switcher->switchOn = late;
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A", "C+D", "D+C"}));
}

// A collider in contact with more partners than are kept in place keeps them all, and loses
// exactly the ones that leave.
TEST_F(TriggerTest, ACrowdedColliderTracksEveryContact) {
  BoxCollider2D* big = Box("Big", 0);
  big->size = {30, 1};
  auto x = [](int i) { return 2.0f * i - 11; };  // a row of unit boxes two apart
  std::vector<BoxCollider2D*> crowd;
  for (int i = 0; i < 12; ++i) crowd.push_back(Box("C" + std::to_string(i), x(i)));
  EXPECT_EQ(Frame().size(), 24u);
  EXPECT_EQ(big->GetContacts().size(), 12u);
  for (int i = 0; i < 12; i += 3) crowd[i]->transform().SetLocalPosition({x(i), 5, 0});
  EXPECT_EQ(Sorted(Frame()), Sorted({"Big-C0", "C0-Big", "Big-C3", "C3-Big", "Big-C6", "C6-Big",
                                     "Big-C9", "C9-Big"}));
  std::vector<Collider2D*> left = big->GetContacts();
  EXPECT_EQ(left.size(), 8u);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(std::count(left.begin(), left.end(), crowd[i]), i % 3 ? 1 : 0) << i;
  for (int i = 0; i < 12; ++i) crowd[i]->transform().SetLocalPosition({x(i), 5, 0});
  EXPECT_EQ(Frame().size(), 16u);
  EXPECT_TRUE(big->GetContacts().empty());
}
struct EndCase {
  const char* name;
  std::function<void(GameObject& a, GameObject& aParent)> end;
  Log expected;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class ContactEnd : public TriggerTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnd, ExitGoesToTheSideStillActiveInTheNextPass) {
  GameObject* aParent = GameObject::Create("Parent");
  GameObject& a = Box("A", 0, 0, &aParent->transform())->gameObject();
  Box("B", 0.5f);
  Frame();
  log.clear();
  GetParam().end(a, *aParent);
  EXPECT_TRUE(log.empty()) << "nothing is reported outside the trigger pass";
  EXPECT_EQ(Sorted(Frame()), GetParam().expected);
  EXPECT_EQ(Frame(), Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Causes, ContactEnd,
    ::testing::Values(
        EndCase{"Separation",
                [](GameObject& a, GameObject&) {
                  a.transform().SetLocalPosition({5, 0, 0});
                },
                {"A-B", "B-A"}},
        EndCase{"DisablingTheCollider",
                [](GameObject& a, GameObject&) { a.GetComponent<Collider2D>()->SetEnabled(false); },
                {"B-A"}},
        EndCase{"DeactivatingTheObject",
                [](GameObject& a, GameObject&) { a.SetActive(false); },
                {"B-A"}},
        EndCase{"DeactivatingAnAncestor",
                [](GameObject&, GameObject& p) { p.SetActive(false); },
                {"B-A"}},
        EndCase{"DestroyingTheObject", [](GameObject& a, GameObject&) { Destroy(&a); }, {"B-A"}},
        EndCase{"DestroyingAnAncestor", [](GameObject&, GameObject& p) { Destroy(&p); }, {"B-A"}},
        EndCase{"DestroyingTheCollider",
                [](GameObject& a, GameObject&) { Destroy(a.GetComponent<Collider2D>()); },
                {"B-A"}},
        EndCase{"ShrinkingToNothing",
                [](GameObject& a, GameObject&) {
                  a.transform().SetLocalScale({0, 0, 0});
                },
                {"A-B", "B-A"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct BeginCase {
  const char* name;
  std::function<void(BoxCollider2D& a, GameObject& aParent)> begin;
};

void PrintTo(const BeginCase& c, std::ostream* os) { *os << c.name; }

class ContactBegin : public TriggerTest, public ::testing::WithParamInterface<BeginCase> {};

TEST_P(ContactBegin, ShapesFollowEveryChangeMadeBetweenPasses) {
  GameObject* aParent = GameObject::Create("Parent");
  BoxCollider2D* a = Box("A", 0, 0, &aParent->transform());
  Box("B", 2);
  EXPECT_EQ(Frame(), Log{});
  EXPECT_EQ(Frame(), Log{}) << "settled";
  GetParam().begin(*a, *aParent);
  a->transform().position();  // the world matrix is brought up to date before the pass
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A"}));
  EXPECT_EQ(Frame(), Log{});
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ContactBegin,
    ::testing::Values(BeginCase{"MovingTheObject",
                                [](BoxCollider2D& a, GameObject&) {
                                  a.transform().SetLocalPosition({1.5f, 0, 0});
                                }},
                      BeginCase{"MovingAnAncestor",
                                [](BoxCollider2D&, GameObject& p) {
                                  p.transform().SetLocalPosition({1.5f, 0, 0});
                                }},
                      BeginCase{"ScalingAnAncestor",
                                [](BoxCollider2D&, GameObject& p) {
                                  p.transform().SetLocalScale({4, 1, 1});
                                }},
                      BeginCase{"GrowingTheBox",
                                [](BoxCollider2D& a, GameObject&) {
                                  a.size = {4, 1};
                                }},
                      BeginCase{"ShiftingTheOffset",
                                [](BoxCollider2D& a, GameObject&) {
                                  a.offset = {1.5f, 0};
                                }},
                      BeginCase{"Reparenting",
                                [](BoxCollider2D& a, GameObject&) {
                                  GameObject* shifted = GameObject::Create("Shifted");
                                  shifted->transform().SetLocalPosition({1.5f, 0, 0});
                                  a.transform().SetParent(&shifted->transform(), false);
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Each way of moving a collider's object, made after the contacts settled and with nothing
// reading the world matrix before the pass: the move is seen, and so is the move back.
struct MoveCase {
  const char* name;
  // Moves A (under Parent under Grandparent) by `dx` along x.
  std::function<void(GameObject& a, GameObject& parent, GameObject& grandparent, float dx)> move;
};

void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.name; }

class MovedHierarchy : public TriggerTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MovedHierarchy, EveryMoveAndItsReturnIsSeen) {
  GameObject* grandparent = GameObject::Create("Grandparent");
  GameObject* parent = GameObject::Create("Parent", &grandparent->transform());
  GameObject& a = Box("A", 0, 0, &parent->transform())->gameObject();
  Box("B", 2);
  EXPECT_EQ(Frame(), Log{});
  EXPECT_EQ(Frame(), Log{}) << "settled";
  GetParam().move(a, *parent, *grandparent, 1.5f);
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A"}));
  EXPECT_EQ(Frame(), Log{});
  GetParam().move(a, *parent, *grandparent, -1.5f);
  EXPECT_EQ(Sorted(Frame()), (Log{"A-B", "B-A"}));
}

void Shift(GameObject& go, float dx) {
  go.transform().SetLocalPosition(go.transform().localPosition() + Vec3{dx, 0, 0});
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MovedHierarchy,
    ::testing::Values(MoveCase{"TheObject", [](GameObject& a, GameObject&, GameObject&,
                                               float dx) { Shift(a, dx); }},
                      MoveCase{"TheGrandparent", [](GameObject&, GameObject&, GameObject& g,
                                                    float dx) { Shift(g, dx); }},
                      MoveCase{"TheGrandparentAfterTheParentMovedBack",
                               [](GameObject&, GameObject& p, GameObject& g, float dx) {
                                 Shift(p, 1);
                                 Shift(p, -1);
                                 Shift(g, dx);
                               }},
                      MoveCase{"ReparentingUnderAShiftedObject",
                               [](GameObject& a, GameObject& p, GameObject&, float dx) {
                                 // Away under a new object shifted by dx, or back under the parent.
                                 if (dx > 0) {
                                   GameObject* shifted = GameObject::Create("Shifted");
                                   shifted->transform().SetLocalPosition({dx, 0, 0});
                                   a.transform().SetParent(&shifted->transform(), false);
                                 } else {
                                   a.transform().SetParent(&p.transform(), false);
                                 }
                               }},
                      MoveCase{"MovingTheNewParentAfterAReparent",
                               [](GameObject& a, GameObject&, GameObject& g, float dx) {
                                 if (dx > 0) {
                                   a.transform().SetParent(&g.transform());  // stays where it is
                                   a.transform().position();                 // read before the move
                                 }
                                 Shift(g, dx);
                               }},
                      MoveCase{"WhileTheColliderWasOffThenWhileOn",
                               [](GameObject& a, GameObject&, GameObject&, float dx) {
                                 auto* box = a.GetComponent<BoxCollider2D>();
                                 if (dx > 0) box->SetEnabled(false);
                                 Shift(a, dx);
                                 a.transform().position();  // read while nothing watches it
                                 box->SetEnabled(true);
                               }}),
    [](const auto& info) { return std::string(info.param.name); });

// An object with two colliders: whichever leaves, the other keeps following the object.
TEST_F(TriggerTest, TheCollidersOfOneObjectFollowItWhicheverLeaves) {
  for (int leaving = 0; leaving < 2; ++leaving) {
    GameObject* twin = GameObject::Create("Twin");
    twin->transform().SetLocalPosition({0, 10.0f * leaving, 0});
    twin->AddComponent<ContactLog>(&log);
    BoxCollider2D* boxes[2] = {twin->AddComponent<BoxCollider2D>(),
                               twin->AddComponent<BoxCollider2D>()};
    for (BoxCollider2D* box : boxes) box->isTrigger = true;
    Box("B", 2, 10.0f * leaving);
    Frame();
    twin->transform().SetLocalPosition({1.5f, 10.0f * leaving, 0});
    EXPECT_EQ(Sorted(Frame()), (Log{"B+Twin", "B+Twin", "Twin+B", "Twin+B"})) << "both follow";
    twin->transform().SetLocalPosition({0, 10.0f * leaving, 0});
    EXPECT_EQ(Frame().size(), 4u);
    Destroy(boxes[leaving]);
    EXPECT_EQ(Frame(), Log{});
    twin->transform().SetLocalPosition({1.5f, 10.0f * leaving, 0});
    EXPECT_EQ(Sorted(Frame()), (Log{"B+Twin", "Twin+B"})) << "leaving " << leaving;
    twin->transform().SetLocalPosition({0, 10.0f * leaving, 0});
    EXPECT_EQ(Sorted(Frame()), (Log{"B-Twin", "Twin-B"})) << "leaving " << leaving;
  }
}

// A handler moves an object and destroys it: its slot waits in the next pass's list of moved
// ones after the object is freed, and is passed over there.
TEST_F(TriggerTest, AnObjectMovedAndDestroyedInAHandlerIsPassedOver) {
  struct DestroyOnEnter : ContactLog {
    using ContactLog::ContactLog;
    GameObject* victim = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
      ContactLog::OnTriggerEnter2D(other);
      if (!victim) return;
      Shift(*victim, 1);
      Destroy(victim);
      victim = nullptr;
    }
  };
  GameObject& victim = Box("Victim", 10.5f)->gameObject();
  Box("Near", 11);
  Frame();
  GameObject* a = GameObject::Create("A");
  a->AddComponent<BoxCollider2D>()->isTrigger = true;
  a->AddComponent<DestroyOnEnter>(&log)->victim = &victim;
  Box("B", 0.5f);
  // Freed at the end of the frame, the victim's collider reports its exit then.
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A", "Near-Victim"}));
  EXPECT_EQ(Frame(), Log{});
  Box("New", 11.5f);  // may take the freed slot
  EXPECT_EQ(Sorted(Frame()), (Log{"Near+New", "New+Near"}));
}

TEST_F(TriggerTest, SwitchingTriggersOffAndOnEndsAndBeginsContacts) {
  BoxCollider2D* a = Box("A", 0);
  BoxCollider2D* b = Box("B", 0.5f);
  Frame();
  a->isTrigger = b->isTrigger = false;
  EXPECT_EQ(Sorted(Frame()), (Log{"A-B", "B-A"})) << "two solids make no contact";
  b->isTrigger = true;
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A"}));
}

TEST_F(TriggerTest, ReactivationFindsContactsAfreshEvenInTheSameFrame) {
  GameObject& a = Box("A", 0)->gameObject();
  BoxCollider2D* b = Box("B", 0.5f);
  Frame();
  a.SetActive(false);
  EXPECT_TRUE(b->GetContacts().empty()) << "deactivation leaves contacts at once";
  a.SetActive(true);
  Log frame = Frame();
  EXPECT_EQ(Sorted(frame), (Log{"A+B", "B+A", "B-A"}));
  // B hears of the new contact before the old one's end, so a counter of overlaps on B never
  // reads zero in between.
  EXPECT_LT(std::find(frame.begin(), frame.end(), "B+A"),
            std::find(frame.begin(), frame.end(), "B-A"));
  a.GetComponent<Collider2D>()->SetEnabled(false);
  Frame();
  a.GetComponent<Collider2D>()->SetEnabled(true);
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A"}));
}

// The slot a collider leaves still holds its contacts until the next pass: a collider created
// in the same frame must not inherit them (it would miss its enter and get a stranger's exit).
TEST_F(TriggerTest, AColliderCreatedAsAnotherLeavesStartsWithoutItsContacts) {
  BoxCollider2D* a = Box("A", 0);
  Box("B", 0.5f);
  Frame();
  a->SetEnabled(false);
  BoxCollider2D* c = Box("C", 0.6f);
  EXPECT_EQ(Sorted(Frame()), (Log{"B+C", "B-A", "C+B"}));
  EXPECT_EQ(c->GetContacts().size(), 1u);
  c->SetEnabled(false);
  a->SetEnabled(true);
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A", "B-C"}));
}

TEST_F(TriggerTest, ActivatingAnOverlappingObjectFormsContactsInTheNextPass) {
  GameObject* detector = GameObject::Create("Detector");
  detector->SetActive(false);
  Box("A", 0, 0, &detector->transform());
  Box("B", 0.5f);
  EXPECT_EQ(Frame(), Log{});
  detector->SetActive(true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Sorted(Frame()), (Log{"A+B", "B+A"}));
}

TEST_F(TriggerTest, ExitDueWhenTheColliderIsFreedIsReportedWhileItStillExists) {
  // Switched off after this frame's pass and destroyed at the end of the same frame: the exit
  // cannot wait for the next pass, whose `other` would be gone.
  GameObject& a = Box("A", 0)->gameObject();
  Box("B", 0.5f);
  Frame();
  struct DestroyInOnDestroy : Component {
    GameObject* victim = nullptr;
    void OnDestroy() override {
      victim->SetActive(false);
      Destroy(victim);
    }
  };
  GameObject* trigger = GameObject::Create("Trigger");
  trigger->AddComponent<DestroyInOnDestroy>()->victim = &a;
  Destroy(trigger);
  Frame();
  EXPECT_EQ(log, Log{"B-A"});
}

TEST_F(TriggerTest, SceneChangeDropsContactsWithoutExits) {
  SceneManager::RegisterScene("Empty", [] {});
  BoxCollider2D* kept = Box("Kept", 0);
  DontDestroyOnLoad(&kept->gameObject());
  Box("Gone", 0.5f);
  Frame();
  SceneManager::LoadScene("Empty");
  EXPECT_EQ(Frame(), Log{});
  EXPECT_TRUE(kept->GetContacts().empty());
  EXPECT_EQ(Frame(), Log{});
}

TEST_F(TriggerTest, OverlapPointAllOrdersNearestTheCameraFirst) {
  auto place = [&](const std::string& name, float z, bool trigger) {
    BoxCollider2D* box = Box(name, 0, 0, nullptr, trigger);
    box->transform().SetLocalPosition({0, 0, z});
    return box;
  };
  place("Back", 5, false);
  place("Earlier", 0, false);
  place("Later", 0, false);
  place("Front", -2, true);
  Box("Elsewhere", 3);
  std::vector<std::string> names;
  for (Collider2D* c : Physics2D::OverlapPointAll({0.1f, 0.1f})) names.push_back(c->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Front", "Later", "Earlier", "Back"}));
  EXPECT_EQ(Physics2D::OverlapPoint({0.1f, 0.1f})->name(), "Front");
  EXPECT_EQ(Physics2D::OverlapPoint({10, 10}), nullptr);
}

TEST_F(TriggerTest, CopiesKeepSettingsButNotContacts) {
  BoxCollider2D* a = Box("A", 0);
  a->size = {2, 2};
  Box("B", 0.5f);
  Frame();
  GameObject* copy = Instantiate(a->gameObject());
  copy->SetName("Copy");
  auto* copied = copy->GetComponent<BoxCollider2D>();
  EXPECT_EQ(copied->size, (Vec2{2, 2}));
  EXPECT_TRUE(copied->isTrigger);
  EXPECT_TRUE(copied->GetContacts().empty());
  Log frame = Frame();
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "Copy+B"), 1);
  EXPECT_EQ(std::count(frame.begin(), frame.end(), "Copy+A"), 1);
}

}  // namespace
}  // namespace engine
