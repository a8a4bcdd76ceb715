// What the UI works out from the hierarchy (the canvas above an element, the groups above a
// button, the graphics a canvas draws and hits) is kept between frames; each case asks first,
// changes the tree, and asks again in the same frame: the answers follow at once.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UISystem.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

using namespace engine;

constexpr Vec2 kProbe{150, 150};  // inside the button

struct Tree {
  UITestScene scene;
  GameObject* otherCanvas;  // a second root canvas, drawn below the first
  GameObject* panel;        // under the first canvas, holds the button
  Image* buttonImage;
  Button* button;

  Tree() {
    otherCanvas = GameObject::CreateWith<RectTransform>("otherCanvas");
    otherCanvas->AddComponent<Canvas>()->sortingOrder = -1;
    panel = scene.Create("panel");
    UITestScene::Place(panel, {0, 0, 300, 300});
    buttonImage = scene.AddImage("button", {100, 100, 100, 100}, &panel->transform());
    button = buttonImage->gameObject().AddComponent<Button>();
  }
};

struct Answers {
  std::string canvas;  // the name of the canvas object above the button's image
  bool interactable;
  std::string hit;  // the name of the topmost object hit at kProbe, or ""
  bool operator==(const Answers&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answers& a) {
  return out << "{canvas " << a.canvas << ", interactable " << a.interactable << ", hit '" << a.hit
             << "'}";
}

Answers Ask(Tree& t) {
  Canvas* canvas = t.buttonImage->canvas();
  EXPECT_EQ(canvas, t.buttonImage->rectTransform().canvas());
  Graphic* hit = UISystem::Current()->Raycast(kProbe);
  return {canvas ? canvas->name() : "", t.button->IsInteractable(), hit ? hit->name() : ""};
}

struct Case {
  std::string name;
  std::function<void(Tree&)> setup;
  std::function<void(Tree&)> change;
  Answers after;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class HierarchyAnswersTest : public ::testing::TestWithParam<Case> {};

TEST_P(HierarchyAnswersTest, FollowTheChangeAtOnce) {
  const Case& c = GetParam();
  Tree tree;
  if (c.setup) c.setup(tree);
  tree.scene.app.Step();
  Ask(tree);
  c.change(tree);
  EXPECT_EQ(Ask(tree), c.after);
  tree.scene.app.Step();  // and after the end of the frame
  EXPECT_EQ(Ask(tree), c.after);
}

CanvasGroup* AddGroup(GameObject* go, bool interactable, bool blocksRaycasts = true) {
  auto* group = go->AddComponent<CanvasGroup>();
  group->interactable = interactable;
  group->blocksRaycasts = blocksRaycasts;
  return group;
}

INSTANTIATE_TEST_SUITE_P(
    Changes, HierarchyAnswersTest,
    ::testing::Values(
        Case{"ReparentedUnderAnotherCanvas",
             nullptr,
             [](Tree& t) { t.panel->transform().SetParent(&t.otherCanvas->transform(), false); },
             {"otherCanvas", true, "button"}},
        Case{"CanvasAddedInBetween",
             nullptr,
             [](Tree& t) { t.panel->AddComponent<Canvas>(); },
             {"panel", true, "button"}},
        Case{"GroupAddedAbove",
             nullptr,
             [](Tree& t) { AddGroup(t.panel, false, false); },
             {"Canvas", false, ""}},
        Case{"GroupAboveDestroyed",
             [](Tree& t) { AddGroup(t.panel, false); },
             [](Tree& t) { Destroy(t.panel->GetComponent<CanvasGroup>()); },
             {"Canvas", true, "button"}},
        Case{"GroupAboveDisabled",
             [](Tree& t) { AddGroup(t.panel, false, false); },
             [](Tree& t) { t.panel->GetComponent<CanvasGroup>()->SetEnabled(false); },
             {"Canvas", true, "button"}},
        Case{"GroupAboveMadeInteractable",
             [](Tree& t) { AddGroup(t.panel, false); },
             [](Tree& t) { t.panel->GetComponent<CanvasGroup>()->interactable = true; },
             {"Canvas", true, "button"}},
        Case{"SubtreeDeactivated",
             nullptr,
             [](Tree& t) { t.panel->SetActive(false); },
             {"Canvas", false, ""}},
        Case{"CoveredByANewSibling",
             nullptr,
             [](Tree& t) {
               t.scene.AddImage("cover", {0, 0, 300, 300}, &t.panel->transform());
             },
             {"Canvas", true, "cover"}},
        Case{"BroughtAboveItsSibling",
             [](Tree& t) {
               t.scene.AddImage("cover", {0, 0, 300, 300}, &t.panel->transform());
             },
             [](Tree& t) { t.buttonImage->transform().SetAsLastSibling(); },
             {"Canvas", true, "button"}},
        Case{"MaskedAway",
             nullptr,
             [](Tree& t) {
               GameObject* clip = t.scene.Create("clip", &t.panel->transform());
               UITestScene::Place(clip, {0, 0, 50, 50});
               t.buttonImage->transform().SetParent(&clip->transform(), true);
               clip->AddComponent<RectMask2D>();
             },
             {"Canvas", true, ""}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace game::testing
