/*
 * Checks how anchors, pivot, size and anchored position turn into sizes and screen rectangles,
 * with y counted upwards from the bottom left. Tests place elements on a test canvas, change one
 * input and compare the result with numbers worked out by hand. Changes within the hierarchy are
 * read back at once, while a screen resize, a canvas scaler and a camera-space canvas are given a
 * Step first.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

using engine::Rect;
using engine::RectTransform;
using engine::Vec2;

// Unchecked cast: the object must have been created with a RectTransform.
RectTransform& Rt(engine::GameObject* go) { return static_cast<RectTransform&>(go->transform()); }

TEST(RectTransformTest, PlacesPivotAtAnchorPlusOffsetAndStretchesWithItsParent) {
  UITestScene scene;
  engine::GameObject* panel = scene.Create("panel");
  RectTransform& p = UITestScene::Place(panel, {100, 200, 300, 400});
  RectTransform& child = Rt(scene.Create("child", &p));
  child.SetAnchors({0, 1}, {1, 1});  // stretched along the top edge
  child.SetPivot({0.5f, 1});
  child.SetSizeDelta({-20, 50});
  child.SetAnchoredPosition({0, -10});

  EXPECT_EQ(child.size(), (Vec2{280, 50}));
  // The panel spans x 100 to 400 and has its top at 600. The child is 300 - 20 = 280 wide and
  // centred, so x is 110; its top is at 600 - 10 = 590, so y is 590 - 50 = 540.
  EXPECT_EQ(child.GetScreenRect(), (Rect{110, 540, 280, 50}));

  p.SetSizeDelta({500, 400});  // the parent grows: the child follows at once
  EXPECT_EQ(child.size(), (Vec2{480, 50}));
  // The panel grows to the right from its lower left corner: the width becomes 500 - 20 = 480, and
  // 100 + 10 leaves x at 110.
  EXPECT_EQ(child.GetScreenRect(), (Rect{110, 540, 480, 50}));
  EXPECT_EQ(child.anchoredPosition(), (Vec2{0, -10}));
}

TEST(RectTransformTest, LocalWritesAndReparentingKeepTheAnchoredPositionInStep) {
  UITestScene scene;
  RectTransform& a = UITestScene::Place(scene.Create("a"), {0, 0, 200, 200});
  RectTransform& b = UITestScene::Place(scene.Create("b"), {300, 300, 100, 100});
  RectTransform& item = Rt(scene.Create("item", &a));  // anchored at a's centre
  item.SetSizeDelta({10, 10});

  item.SetLocalPosition({30, 40, 0});  // what a tween of the local position does
  // The local position counts from a's lower left corner and the anchored one from the anchor at
  // (100, 100), hence 30 - 100 and 40 - 100.
  EXPECT_EQ(item.anchoredPosition(), (Vec2{-70, -60}));

  item.SetAnchoredPosition({5, 5});
  item.SetParent(&b, false);  // keep-local keeps the layout
  EXPECT_EQ(item.anchoredPosition(), (Vec2{5, 5}));
  // The centre of b is at (350, 350), and the kept offset of 5 is added to it.
  EXPECT_EQ(item.GetScreenRect().center(), (Vec2{355, 355}));

  // To stay in place the item needs a new offset from a's centre, 355 - 100 = 255, which puts it
  // outside a.
  item.SetParent(&a, true);  // keep-world keeps the place on screen
  EXPECT_EQ(item.GetScreenRect().center(), (Vec2{355, 355}));
}

TEST(RectTransformTest, RaisesSizeChangedWhenItsParentResizesIt) {
  UITestScene scene;
  RectTransform& p = UITestScene::Place(scene.Create("p"), {0, 0, 100, 100});
  RectTransform& child = Rt(scene.Create("child", &p));
  child.StretchToParent();
  int changes = 0;
  child.sizeChanged().Add([&] { ++changes; });
  // Writes the size it already has, which must not raise the event.
  p.SetSizeDelta({100, 100});
  EXPECT_EQ(changes, 0);
  p.SetSizeDelta({120, 100});
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(child.size(), (Vec2{120, 100}));
}

TEST(RectTransformTest, AThrowingSizeHandlerAfterAScreenResizeIsLoggedAndTheFrameGoesOn) {
  UITestScene scene;
  RectTransform& panel = Rt(scene.Create("panel"));
  panel.StretchToParent();
  int laterHandler = 0;
  // Added first, so that its exception would keep the second handler from running if it were not
  // caught for each handler.
  panel.sizeChanged().Add([] { throw std::runtime_error("rescale failed"); });
  panel.sizeChanged().Add([&] { ++laterHandler; });
  engine::ScopedLogCapture log;
  engine::Screen::SetSize(600, 1000);
  scene.app.Step(2);
  EXPECT_TRUE(log.Contains("rescale failed", engine::LogLevel::Error));
  // One call over two frames: the resize is reported once and not again in the second frame.
  EXPECT_EQ(laterHandler, 1);
  EXPECT_EQ(panel.size(), (Vec2{600, 1000}));
}

TEST(RectTransformTest, CanvasScalerSetsCanvasUnitsFromTheReferenceResolution) {
  UITestScene scene({.width = 1080, .height = 1920});
  auto* scaler = scene.canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->referenceResolution = {540, 960};
  scene.app.Step();
  // 1080 / 540 and 1920 / 960 both give 2, so the canvas measures 540 by 960 units and the box
  // doubles on screen.
  EXPECT_FLOAT_EQ(scene.canvas->scaleFactor(), 2);
  EXPECT_EQ(Rt(scene.canvasObject).size(), (Vec2{540, 960}));
  RectTransform& box = UITestScene::Place(scene.Create("box"), {10, 20, 100, 50});
  EXPECT_EQ(box.GetScreenRect(), (Rect{20, 40, 200, 100}));

  scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler->constantScaleFactor = 1.5f;
  scene.app.Step();
  // The reference resolution no longer counts: the box (10, 20, 100, 50) is simply multiplied by
  // 1.5.
  EXPECT_EQ(box.GetScreenRect(), (Rect{15, 30, 150, 75}));
}

// A camera-space canvas gives its elements world positions in camera units, so world objects
// can be placed at a marker's position.
TEST(RectTransformTest, CameraSpaceElementsHaveWorldPositionsInCameraUnits) {
  UITestScene scene;
  auto* camObject = engine::GameObject::Create("Main Camera");
  camObject->SetTag("MainCamera");
  auto* camera = camObject->AddComponent<engine::Camera>();
  camera->orthographicSize = 8;  // 16 units over 960 pixels
  camObject->transform().SetPosition({2, 3, -10});
  auto* hudObject = engine::GameObject::CreateWith<RectTransform>("HUD");
  auto* hud = hudObject->AddComponent<engine::Canvas>();
  hud->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
  hud->worldCamera = camera;
  engine::GameObject* marker =
      engine::GameObject::CreateWith<RectTransform>("marker", &hudObject->transform());
  Rt(marker).SetAnchors({0.5f, 0}, {0.5f, 0});
  Rt(marker).SetAnchoredPosition({0, 120});  // 120 px above the bottom centre
  scene.app.Step();

  engine::Vec3 world = marker->transform().position();
  EXPECT_NEAR(world.x, 2, 1e-4);
  // The camera's lower edge is at 3 - 8 = -5, and 120 pixels at 16 / 960 units each add 2, so the
  // marker is at y = -3. Its x is the camera's own, as it is anchored at the middle.
  EXPECT_NEAR(world.y, 3 - 8 + 120 * (16.0f / 960), 1e-4);
  Vec2 onScreen = Rt(marker).GetScreenRect().center();
  EXPECT_NEAR(onScreen.x, 270, 1e-3);
  EXPECT_NEAR(onScreen.y, 120, 1e-3);
}

}  // namespace
}  // namespace game::testing
