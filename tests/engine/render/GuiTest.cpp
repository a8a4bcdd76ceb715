// The immediate-mode overlay: clicks count once per press and release, layout stacks
// downwards, and rectangles are measured from the top left.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/render/GUI.h"
#include "engine/render/GUILayout.h"
#include "engine/render/PixelScene.h"

namespace engine {
namespace {

// Runs whatever the test puts in `draw` on each OnGUI call, and does nothing while it is empty.
class Overlay : public Component {
 public:
  // Callbacks that capture a test's locals by reference must not run after the test body returns.
  std::function<void()> draw;

 protected:
  void OnGUI() override {
    if (draw) draw();
  }
};

class GuiTest : public ::testing::Test {
 protected:
  // The 200 here and the 200 in Screen() must agree, or taps land at the wrong height.
  GuiTest() : scene(200, 200) {
    overlay = GameObject::Create("overlay")->AddComponent<Overlay>();
  }
  /// Overlay coordinates (top left, y down) to the input's screen coordinates.
  static Vec2 Screen(float x, float y) { return {x, 200 - y}; }
  // Press and release fall in separate frames, so the overlay sees each one. A press at (30, 30)
  // is sent as screen (30, 170).
  void Tap(Vec2 press, Vec2 release) {
    scene.app().PressAt(Screen(press.x, press.y));
    scene.app().Step();
    scene.app().ReleaseAt(Screen(release.x, release.y));
    scene.app().Step();
  }

  test::PixelScene scene;
  Overlay* overlay;
};

TEST_F(GuiTest, AButtonClicksOncePerPressAndReleaseInsideIt) {
  int clicks = 0;
  overlay->draw = [&] { clicks += GUI::Button({20, 20, 100, 40}, "Retry"); };
  Tap({30, 30}, {110, 50});
  EXPECT_EQ(clicks, 1);
  // The release still belongs to the current frame, so a button that did not remember its click
  // would count it again.
  Engine::Current().RunOnGUI();  // the hook running again in the same frame
  Engine::Current().RunOnGUI();
  EXPECT_EQ(clicks, 1);
  scene.app().Step(3);
  EXPECT_EQ(clicks, 1);

  struct Case {
    const char* what;
    Vec2 press, release;
  };
  // The button covers x from 20 up to but not including 120, so a press at x 120 is already
  // outside.
  for (Case c : {Case{"release outside", {30, 30}, {150, 150}},
                 Case{"press outside", {150, 150}, {30, 30}},
                 Case{"press on the edge beyond the rect", {120, 30}, {30, 30}}}) {
    Tap(c.press, c.release);
    EXPECT_EQ(clicks, 1) << c.what;
  }
  // (119, 59) and (20, 20) are the last and first whole coordinates within the rectangle.
  Tap({119, 59}, {20, 20});
  EXPECT_EQ(clicks, 2) << "both corners are inside";
}

TEST_F(GuiTest, AreasStackTheirElementsDownwardsAndOnlyThePressedButtonClicks) {
  int retry = 0, quit = 0;
  overlay->draw = [&] {
    // The area spans x 30 to 150. Its top at 40 plus the space of 20 puts the first button at y
    // 60.
    GUILayout::BeginArea({30, 40, 120, 200});
    GUILayout::Space(20);
    retry += GUILayout::Button("Retry", 40);  // y 60…100 on screen
    quit += GUILayout::Button("Quit", 40);    // 4 px below: y 104…144
    GUILayout::EndArea();
  };
  Tap({60, 80}, {60, 80});
  EXPECT_EQ(retry, 1);
  // Press and release are near opposite corners of Quit, showing that the button fills the area's
  // width.
  Tap({145, 140}, {35, 110});
  EXPECT_EQ(quit, 1);
  // y 102 lies between Retry's end at 100 and Quit's start at 104.
  Tap({60, 102}, {60, 102});
  Tap({60, 90}, {60, 120});
  EXPECT_EQ(retry + quit, 2) << "the gap, and a press on Retry released on Quit, click nothing";
  Tap({20, 80}, {20, 80});
  EXPECT_EQ(retry, 1) << "left of the area";
}

TEST_F(GuiTest, LabelsAreDrawnFromTheTopLeftAboveTheWorld) {
  // White backdrop and red sprite both have high red, so the test for low red and some blue below
  // picks out only the dark blue text.
  scene.camera().backgroundColor = Color::White();
  scene.Quad("world", test::kRed, {0, 0, 0}, {200, 200});
  GUIStyle style;
  style.fontSize = 20;
  style.normal.textColor = {0, 0, 0.5f, 1};
  overlay->draw = [&] { GUI::Label({0, 0, 200, 4}, "FPS 60", style); };
  scene.app().Step();
  // Rows run from the top of the image, so a small y means near the top of the screen.
  std::vector<Pixel> pixels = scene.app().device().ReadPixels();
  int maxX = 0, maxY = 0, lit = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if (pixels[y * 200 + x].b > 60 && pixels[y * 200 + x].r < 200) {
        ++lit;
        maxX = std::max(maxX, x);
        maxY = std::max(maxY, y);
      }
  EXPECT_GT(lit, 30) << "the label is drawn over the red sprite";
  EXPECT_LT(maxY, 30) << "at the top of the screen, not the bottom";
  EXPECT_LT(maxX, 100) << "at the left";
}

TEST_F(GuiTest, UnbalancedAreasAreReported) {
  ScopedLogCapture log;
  // The area is left open on purpose; the error is expected by the end of the frame and must
  // mention EndArea.
  overlay->draw = [] { GUILayout::BeginArea({0, 0, 50, 50}); };
  scene.app().Step();
  EXPECT_TRUE(log.Contains("EndArea", LogLevel::Error));
}

}  // namespace
}  // namespace engine
