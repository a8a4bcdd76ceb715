/*
 * Draws a 100 by 100 scene and reads single pixels back to check what ends up on top, what fades
 * and what is clipped. The fixture lays a red sprite and a blue camera-space canvas image over the
 * same pixels, so the colour at the centre tells which was drawn last. The tests change the scene
 * and then call At, which runs a frame before it reads.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/ui/UITestScene.h"

namespace game::testing {
namespace {

using engine::Color;
using engine::Pixel;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};

// Compares in steps of 0 to 255 (0.5 becomes 128) and lets each channel be off by 2 for rounding.
// Alpha is not compared.
bool Is(Pixel p, Color c) {
  auto b = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
  return std::abs(p.r - b(c.r)) <= 2 && std::abs(p.g - b(c.g)) <= 2 && std::abs(p.b - b(c.b)) <= 2;
}

class UIDrawingTest : public ::testing::Test {
 protected:
  UIDrawingTest() : scene({.width = 100, .height = 100}) {
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->orthographicSize = 50;  // one world unit per pixel
    camera->backgroundColor = Color::Black();
    auto* sprite = engine::GameObject::Create("sprite")->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Create(engine::Texture::FromPixels(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255}),
                                            {0.5f, 0.5f}, 1);
    // One white texel at 1 pixel per unit grows to 40 units about the origin, which covers pixels
    // 30 to 70 both ways, the same square as hudImage.
    sprite->transform().SetLocalScale({40, 40, 1});
    sprite->color = kRed;
    sprite->sortingOrder = 5;
    auto* hudObject = engine::GameObject::CreateWith<engine::RectTransform>("HUD");
    hud = hudObject->AddComponent<engine::Canvas>();
    hud->renderMode = engine::Canvas::RenderMode::ScreenSpaceCamera;
    hud->worldCamera = camera;
    hudImage = scene.AddImage("hudImage", {30, 30, 40, 40}, &hudObject->transform());
    hudImage->color = kBlue;
  }
  Pixel At(int x, int y) {
    scene.app.Step();
    return scene.app.device().ReadPixel(x, y);
  }
  UITestScene scene;
  engine::Canvas* hud;
  engine::Image* hudImage;
};

TEST_F(UIDrawingTest, CameraSpaceCanvasesSortWithSpritesAndOverlaysDrawAboveAll) {
  hud->sortingOrder = 4;
  EXPECT_TRUE(Is(At(50, 50), kRed));  // under the sprite of order 5
  hud->sortingOrder = 6;
  EXPECT_TRUE(Is(At(50, 50), kBlue));
  engine::Image* overlay = scene.AddImage("overlayImage", {45, 45, 10, 10});
  overlay->color = kGreen;
  EXPECT_TRUE(Is(At(50, 50), kGreen));
  // Pixel 35 lies outside the overlay, which spans 45 to 55, but inside hudImage.
  EXPECT_TRUE(Is(At(35, 35), kBlue));
}

TEST_F(UIDrawingTest, GroupsFadeAndMasksClipWhatIsBelowThem) {
  hud->sortingOrder = 6;
  hudImage->gameObject().AddComponent<engine::CanvasGroup>()->alpha = 0;
  EXPECT_TRUE(Is(At(50, 50), kRed));
  engine::Image* window = scene.AddImage("window", {0, 0, 50, 100});
  window->color = Color::Clear();
  window->gameObject().AddComponent<engine::RectMask2D>();
  engine::Image* wide = scene.AddImage("wide", {20, 10, 60, 10}, &window->transform());
  wide->color = kGreen;
  // Rects count y from the top and ReadPixel from the bottom: wide spans 10 to 20 down, so 80 to
  // 90 here.
  EXPECT_TRUE(Is(At(30, 85), kGreen));
  EXPECT_TRUE(Is(At(60, 85), Color::Black()));  // cut off at the mask's right edge
}

}  // namespace
}  // namespace game::testing
