#include <gtest/gtest.h>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

using engine::Vec2;

/// A world tile that counts its taps.
class TapCounter : public engine::Component {
 public:
  int taps = 0;
  int presses = 0;

 protected:
  void OnMouseDown() override { ++presses; }
  void OnMouseUpAsButton() override { ++taps; }
};

class UIBlockingTest : public ::testing::Test {
 protected:
  UIBlockingTest() {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>()->orthographicSize = 4.8f;  // 100 px per unit
    cam->transform().SetPosition({0, 0, -10});
    tile = engine::GameObject::Create("tile");
    tile->AddComponent<engine::BoxCollider2D>();
    counter = tile->AddComponent<TapCounter>();
    panel = scene.AddImage("panel", {170, 380, 200, 200});  // covers the tile (270, 480)
  }
  UITestScene scene;
  engine::GameObject* tile;
  TapCounter* counter;
  engine::Image* panel;
};

TEST_F(UIBlockingTest, ABlockingGraphicTakesTheTapFromTheTileBelow) {
  scene.Tap({270, 480});
  EXPECT_EQ(counter->presses, 0);
  EXPECT_EQ(counter->taps, 0);
}

TEST_F(UIBlockingTest, NonTargetsAndNonBlockingGroupsLetTapsThrough) {
  panel->raycastTarget = false;
  scene.Tap({270, 480});
  EXPECT_EQ(counter->taps, 1);

  panel->raycastTarget = true;
  panel->gameObject().AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
  scene.Tap({270, 480});
  EXPECT_EQ(counter->taps, 2);

  panel->gameObject().SetActive(false);
  panel->gameObject().GetComponent<engine::CanvasGroup>()->blocksRaycasts = true;
  scene.Tap({270, 480});
  EXPECT_EQ(counter->taps, 3);
}

TEST(UIRaycastTest, OverlaysAreAboveCameraSpaceAndLaterSiblingsAboveEarlierOnes) {
  UITestScene scene;
  auto* cam = engine::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>();
  auto* hudObject = engine::GameObject::CreateWith<engine::RectTransform>("HUD");
  auto* hud = hudObject->AddComponent<engine::Canvas>();
  hud->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
  hud->sortingOrder = 1000;
  auto* hudImage = hudObject->AddComponent<engine::Image>();  // covers the whole screen
  engine::Image* first = scene.AddImage("first", {0, 0, 100, 100});
  engine::Image* second = scene.AddImage("second", {50, 50, 100, 100});
  scene.app.Step();

  auto* ui = engine::UISystem::Current();
  EXPECT_EQ(ui->Raycast({75, 75}), second);
  EXPECT_EQ(ui->Raycast({25, 25}), first);
  EXPECT_EQ(ui->Raycast({400, 400}), hudImage);
  second->transform().SetAsFirstSibling();
  EXPECT_EQ(ui->Raycast({75, 75}), first);
}

TEST(UIButtonTest, ClicksReachInteractableButtonsThroughTheirLabels) {
  UITestScene scene;
  engine::Image* image = scene.AddImage("btn", {100, 100, 200, 80});
  auto* button = image->gameObject().AddComponent<engine::Button>();
  engine::Image* label = scene.AddImage("label", {10, 10, 50, 20}, &image->transform());
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });

  scene.Tap({120, 120});  // on the label: bubbles up to the button
  EXPECT_EQ(clicks, 1);
  scene.app.PressAt({120, 120});
  scene.app.Step();
  scene.app.ReleaseAt({500, 900});  // released elsewhere: no click
  scene.app.Step();
  EXPECT_EQ(clicks, 1);
  button->interactable = false;
  scene.Tap({150, 150});
  EXPECT_EQ(clicks, 1);
  (void)label;
}

/// A 540 × 400 scroll view at the bottom of the screen; its content spans the view's width
/// from the top edge down (each test sets its height).
class UIScrollTest : public ::testing::Test {
 protected:
  UIScrollTest() {
    engine::Image* view = scene.AddImage("view", {0, 0, 540, 400});
    scroll = view->gameObject().AddComponent<engine::ScrollRect>();
    content = &static_cast<engine::RectTransform&>(
        scene.Create("content", &view->transform())->transform());
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    scroll->content = content;
  }
  /// Presses at (100, fromY) and moves to (100, toY) in steps of at most 20 pixels, one frame
  /// each; the finger stays down.
  void Drag(float fromY, float toY) {
    scene.app.PressAt({100, fromY});
    scene.app.Step();
    const float step = toY > fromY ? 20 : -20;
    for (float y = fromY + step; (toY - y) * step > 0; y += step) {
      scene.app.MoveTo({100, y});
      scene.app.Step();
    }
    scene.app.MoveTo({100, toY});
    scene.app.Step();
  }
  UITestScene scene;
  engine::ScrollRect* scroll;
  engine::RectTransform* content;
};

TEST_F(UIScrollTest, ADragPastTheThresholdScrollsAndCancelsTheButtonsClick) {
  content->SetSizeDelta({0, 2000});
  engine::Image* cell = scene.AddImage("cell", {20, 1700, 200, 200}, content);
  auto* button = cell->gameObject().AddComponent<engine::Button>();
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  scene.app.Step();

  Drag(150, 300);
  EXPECT_NEAR(content->anchoredPosition().y, 150, 1e-3);  // follows the finger exactly
  scene.app.ReleaseAt({100, 300});
  scene.app.Step();
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(scroll->velocity().y, 0);

  scene.app.StepSeconds(6);  // glides on, then rests inside its bounds
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0);
  EXPECT_GT(content->anchoredPosition().y, 150);
  EXPECT_LE(content->anchoredPosition().y, 1600);
}

TEST_F(UIScrollTest, ContentPulledPastItsEdgeSpringsBack) {
  content->SetSizeDelta({0, 1000});
  scene.app.Step();

  Drag(300, 100);  // pull the top edge down past the view's top
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0);
  EXPECT_GT(pulled, -200);  // the rubber band gives less than the finger moved
  scene.app.ReleaseAt({100, 100});
  scene.app.StepSeconds(1);
  EXPECT_NEAR(content->anchoredPosition().y, 0, 0.5);
}

}  // namespace
}  // namespace game::testing
