// Sprites, textures and cameras as they reach the pixels: flips, colour tint, 9-slice borders,
// loading from PNG and SVG files, and the background camera.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Screen.h"
#include "engine/render/PixelScene.h"
#include "engine/render/Sprite.h"
#include "engine/render/TempFile.h"

namespace engine {
namespace {

using test::kBlue;
using test::kGreen;
using test::kRed;
using test::ToPixel;

// Draws small scenes and compares single pixels with the expected colours. A test places renderers
// or cameras in a PixelScene, runs a frame with Step or RenderAndRead and then samples the image
// with Read, so a changed sprite needs another frame before it is sampled. The default scene is 64
// × 64 with one world unit per pixel and the world origin at (32, 32). The loading test uses a
// scene only to write a PNG, then looks at texture pixels directly.
std::filesystem::path TempFile(const std::string& name) {
  return ProcessTempPath("render_" + name);
}

TEST(Sprite, FlipAndTintApplyToTheTexture) {
  test::PixelScene scene;
  // Left half red, right half blue.
  std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 0, 255, 255};
  auto sprite = Sprite::Create(Texture::FromPixels(2, 1, rgba), {0.5f, 0.5f}, 1);
  // Point filtering keeps the two enlarged texels from blending at their shared edge, which exact
  // colour comparison needs.
  sprite->texture()->SetFilterMode(FilterMode::Point);
  SpriteRenderer* r = scene.Quad("pair", Color::White(), {0, 0, 0}, {10, 10});
  r->sprite = sprite;
  scene.app().Step();
  EXPECT_EQ(scene.Read(32 - 5, 32), ToPixel(kRed));
  EXPECT_EQ(scene.Read(32 + 5, 32), ToPixel(kBlue));
  r->flipX = true;
  r->color = {1, 1, 1, 1};
  scene.app().Step();
  EXPECT_EQ(scene.Read(32 - 5, 32), ToPixel(kBlue));
  // The tint multiplies each channel: blue (0, 0, 1) passes unchanged, while red, on the right
  // since the flip, loses its only channel.
  r->color = {0, 1, 1, 1};
  EXPECT_EQ(scene.RenderAndRead(32 - 5, 32), ToPixel(kBlue));
  EXPECT_EQ(scene.Read(32 + 5, 32), ToPixel(Color::Black())) << "red × (0, 1, 1) is black";
}

TEST(Sprite, RotationAndNegativeScaleTurnAndMirrorThePicture) {
  // Top-left red, top-right green, bottom row blue: every turn and mirror looks different.
  std::vector<std::uint8_t> rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
  // Every case draws this sprite in a new scene, so the texture must outlive the scene that drew
  // it first. At 0.1 pixels per unit, 2 pixels span 20 units, and the samples at 27 and 37 fall
  // inside the quarters.
  auto sprite = Sprite::Create(Texture::FromPixels(2, 2, rgba), {0.5f, 0.5f}, 0.1f);
  sprite->texture()->SetFilterMode(FilterMode::Point);
  struct Case {
    const char* what;
    float degrees;
    Vec2 scale;
    Color topLeft, topRight, bottomLeft;
  };
  // The last case fixes the order of scale and rotation. Mirroring first gives green, red over
  // blue, blue; the quarter turn then brings red to the top left and green to the bottom left.
  // Turning first would leave blue at the top left.
  for (Case c : {Case{"upright", 0, {1, 1}, kRed, kGreen, kBlue},
                 Case{"quarter turn anticlockwise", 90, {1, 1}, kGreen, kBlue, kRed},
                 Case{"half turn", 180, {1, 1}, kBlue, kBlue, kGreen},
                 Case{"mirrored in x", 0, {-1, 1}, kGreen, kRed, kBlue},
                 Case{"mirrored in y", 0, {1, -1}, kBlue, kBlue, kRed},
                 Case{"mirrored and turned", 90, {-1, 1}, kRed, kBlue, kGreen}}) {
    test::PixelScene scene;
    GameObject* go = GameObject::Create("picture");
    go->transform().SetLocalEulerAngles({0, 0, c.degrees});
    go->transform().SetLocalScale({c.scale.x, c.scale.y, 1});
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    scene.app().Step();
    // Read counts y downward from the top row, although world y points up.
    EXPECT_EQ(scene.Read(27, 27), ToPixel(c.topLeft)) << c.what;
    EXPECT_EQ(scene.Read(37, 27), ToPixel(c.topRight)) << c.what;
    EXPECT_EQ(scene.Read(27, 37), ToPixel(c.bottomLeft)) << c.what;
  }
}

TEST(Sprite, SlicedModeKeepsTheBorderAndStretchesTheCentre) {
  test::PixelScene scene;
  // 6 × 6: a 2-pixel green frame around a red centre.
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) {
      bool frame = x < 2 || y < 2 || x >= 4 || y >= 4;
      rgba.insert(rgba.end(),
                  {std::uint8_t(frame ? 0 : 255), std::uint8_t(frame ? 255 : 0), 0, 255});
    }
  auto texture = Texture::FromPixels(6, 6, rgba);
  texture->SetFilterMode(FilterMode::Point);
  GameObject* go = GameObject::Create("panel");
  auto* r = go->AddComponent<SpriteRenderer>();
  r->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 1, {2, 2, 2, 2});
  r->drawMode = SpriteDrawMode::Sliced;
  // The panel covers columns 12 to 51. Its left border takes columns 12 and 13, so column 13 is
  // green and 15 red; plain stretching would widen that border to 40 × 2 / 6, about 13 columns,
  // and turn column 15 green.
  r->size = {40, 20};
  scene.app().Step();
  EXPECT_EQ(scene.Read(32 - 19, 32), ToPixel(kGreen)) << "left border, 2 px wide";
  EXPECT_EQ(scene.Read(32 - 17, 32), ToPixel(kRed)) << "stretched centre";
  EXPECT_EQ(scene.Read(32 + 15, 32 - 9), ToPixel(kGreen)) << "top border";
  EXPECT_EQ(scene.Read(32 + 15, 32 - 7), ToPixel(kRed));
  EXPECT_EQ(scene.Read(32 - 21, 32), ToPixel(Color::Black()));
}

TEST(Sprite, LoadsPngAndSvgPicturesAndNamesAMissingPath) {
  // A PNG written by the renderer itself, then loaded back.
  {
    test::PixelScene scene(8, 8);
    scene.camera().backgroundColor = kBlue;
    scene.app().Step();
    scene.app().Screenshot(TempFile("blue.png").string());
  }
  auto png = Sprite::Load(TempFile("blue.png").string(), 50);
  EXPECT_EQ(png->texture()->width(), 8);
  EXPECT_EQ(png->texture()->GetPixel(3, 3), kBlue);
  EXPECT_FLOAT_EQ(png->size().x, 8 / 50.0f);

  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before Load opens it.
  std::ofstream(TempFile("flag.svg"))
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10">)"
      << R"(<rect width="10" height="10" fill="#ff0000"/><rect x="10" width="10" height="10" fill="#00ff00"/></svg>)";
  auto svg = Sprite::Load(TempFile("flag.svg").string());
  EXPECT_EQ(svg->texture()->width(), 20);
  EXPECT_EQ(svg->texture()->height(), 10);
  EXPECT_EQ(svg->texture()->GetPixel(2, 5), kRed);
  EXPECT_EQ(svg->texture()->GetPixel(17, 5), kGreen);

  // The message has to hold the whole path, folders included, rather than the file name alone.
  std::string missing = TempFile("Sprite/fruits/7.png").string();
  try {
    Sprite::Load(missing);
    FAIL() << "a missing picture must throw";
  } catch (const TextureLoadError& e) {
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos) << e.what();
  }
  std::ofstream(TempFile("broken.png")) << "not a picture";
  EXPECT_THROW(Sprite::Load(TempFile("broken.png").string()), TextureLoadError);
}

// SetPixel alone leaves the drawn picture as it was; Apply publishes the change. The second Apply
// comes after the texture has been drawn, so it must refresh a picture already in use.
TEST(Sprite, TexturesMadeFromPixelsUpdateOnApply) {
  test::PixelScene scene;
  auto texture = std::make_shared<Texture>(1, 1);
  texture->SetPixel(0, 0, kRed);
  texture->Apply();
  SpriteRenderer* r = scene.Quad("dynamic", Color::White(), {0, 0, 0});
  r->sprite = Sprite::Create(texture, {0.5f, 0.5f}, 1);
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kRed));
  texture->SetPixel(0, 0, kGreen);
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kRed)) << "not before Apply";
  texture->Apply();
  EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(kGreen));
}

TEST(Sprite, ANewTextureNeverShowsAnOldOnesPicture) {
  // Scaled pictures are drawn from prepared copies; a new texture may reuse a dead one's memory.
  test::PixelScene scene;
  SpriteRenderer* r = scene.Quad("face", Color::White(), {0, 0, 0}, {10, 10});
  for (int i = 0; i < 20; ++i) {
    const Color colors[3] = {kRed, kGreen, kBlue};
    Color color = colors[i % 3];
    r->sprite = test::SolidSprite(color, 2, 2);
    EXPECT_EQ(scene.RenderAndRead(32, 32), ToPixel(color)) << "texture " << i;
    // Drops the renderer's reference before the next texture is made. Assigning over the old
    // sprite would keep it alive during the creation, and the two could not share an address.
    r->sprite.reset();
  }
}

TEST(Camera, ASecondCameraDrawsOverTheFirstWithoutClearing) {
  test::PixelScene scene;
  // A higher depth draws later, over the background camera's image. With clearsBackground off,
  // this camera keeps the pixels already there.
  scene.camera().depth = 1;
  scene.camera().clearsBackground = false;
  // Each mask bit admits one layer: this camera sees layer 0, where the tile is, and the other one
  // layer 8, where the backdrop is moved.
  scene.camera().cullingMask = 1u << 0;
  GameObject* bg = GameObject::Create("BG Camera");
  bg->transform().SetPosition({0, 0, -10});
  auto* background = bg->AddComponent<Camera>();
  background->orthographicSize = 32;
  background->backgroundColor = kBlue;
  background->cullingMask = 1u << 8;
  SpriteRenderer* backdrop = scene.Quad("backdrop", kRed, {-16, 0, 0}, {32, 64});
  backdrop->gameObject().SetLayer(8);
  backdrop->sortingOrder = 100;  // still below: it is drawn by the earlier camera
  scene.Quad("tile", kGreen, {-16, 0, 0}, {4, 4});
  scene.app().Step();
  EXPECT_EQ(scene.Read(16, 32), ToPixel(kGreen));
  EXPECT_EQ(scene.Read(8, 32), ToPixel(kRed));
  EXPECT_EQ(scene.Read(48, 32), ToPixel(kBlue)) << "cleared by the background camera only";
  EXPECT_EQ(Camera::main(), &scene.camera()) << "the camera tagged MainCamera";
  EXPECT_EQ(Camera::allCameras().front(), background) << "ascending depth";
}

TEST(Camera, FollowsTheScreenSizeAndMapsScreenToWorld) {
  test::PixelScene scene(100, 200);
  Camera& camera = scene.camera();
  camera.orthographicSize = 5;
  EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
  EXPECT_FLOAT_EQ(camera.orthographicHalfWidth(), 2.5f);
  // Screen points have y upward, unlike Read: (100, 200) is the top right corner, half the view
  // from the centre, hence (2.5, 5).
  Vec3 world = camera.ScreenToWorldPoint({100, 200});
  EXPECT_FLOAT_EQ(world.x, 2.5f);
  EXPECT_FLOAT_EQ(world.y, 5);
  Vec3 back = camera.WorldToScreenPoint({2.5f, 5, 7});
  EXPECT_FLOAT_EQ(back.x, 100);
  EXPECT_FLOAT_EQ(back.y, 200);

  Screen::SetSize(300, 200);  // a display fitting test may change it; the image follows
  // The aspect is right at once, 300 / 200, while the device's viewport is checked after the next
  // frame.
  EXPECT_FLOAT_EQ(camera.aspect(), 1.5f);
  scene.app().Step();
  EXPECT_EQ(scene.app().device().viewport().width, 300);
}

}  // namespace
}  // namespace engine
