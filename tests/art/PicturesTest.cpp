// What the board and the HUD rely on when they place the pictures: every name exists, sizes
// in world units, 9-slice borders that leave a middle, the hand's pivot on its finger tip and a
// cover shade that dims without hiding. Pills (badge, caption, star meter) stretch sideways only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/art/GameArt.h"

namespace game::art {
namespace {

class PicturesTest : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameArt(); }
  static std::shared_ptr<engine::Sprite> Find(const std::string& path) {
    return engine::ResourceRegistry::Current().FindSprite(path);
  }
  // The alpha of the texel at the sprite's pivot, moved by (dx, dy) texels (y up).
  static float AlphaNearPivot(const engine::Sprite& s, float dx, float dy) {
    const float x = s.rect().x + s.pivot().x * s.rect().width + dx;
    const float y = s.rect().y + (1 - s.pivot().y) * s.rect().height - dy;
    return s.texture()->GetPixel(static_cast<int>(x), static_cast<int>(y)).a;
  }
  engine::HeadlessApp app;
};

TEST_F(PicturesTest, EveryNamedPictureIsRegistered) {
  std::vector<std::string> paths{
      "Sprite/Tile/tile_bg",    "Sprite/Tile/tile_shadow",  "Sprite/Board/slot_bg",
      "Sprite/Board/play_bg",   "Sprite/Hand/hand",         "Sprite/HUD/btn_booster",
      "Sprite/HUD/icon_undo",   "Sprite/HUD/icon_suggest",  "Sprite/HUD/icon_shuffle",
      "Sprite/HUD/btn_pause",   "Sprite/HUD/badge_count",   "Sprite/HUD/badge_add",
      "Sprite/HUD/lock",        "Sprite/HUD/footer",        "Sprite/HUD/level_caption",
      "Sprite/HUD/star_bar_bg", "Sprite/HUD/star_bar_fill", "Sprite/HUD/star_on",
      "Sprite/HUD/star_off",    "Sprite/HUD/tut_panel"};
  for (const char* theme : {"fruits", "test"})
    for (int n = 1; n <= 20; ++n)
      paths.push_back("Sprite/" + std::string(theme) + "/" + std::to_string(n));
  for (const std::string& path : paths) {
    const auto sprite = Find(path);
    ASSERT_TRUE(sprite) << path;
    EXPECT_EQ(sprite->name(), path);
  }
  EXPECT_FALSE(Find("Sprite/fruits/0"));
  EXPECT_FALSE(Find("Sprite/fruits/21"));
}

TEST_F(PicturesTest, TilesBarAndItemsHaveTheBoardsSizes) {
  const auto tile = Find("Sprite/Tile/tile_bg");
  EXPECT_FLOAT_EQ(tile->size().x, 1.2f);
  EXPECT_FLOAT_EQ(tile->size().y, 1.2f);
  EXPECT_EQ(Find("Sprite/Tile/tile_shadow")->size().x, tile->size().x);
  for (const char* theme : {"fruits", "test"})
    for (int n = 1; n <= 20; ++n) {
      const auto item = Find("Sprite/" + std::string(theme) + "/" + std::to_string(n));
      EXPECT_NEAR(std::max(item->size().x, item->size().y), kItemPictureSize, 1e-4f)
          << theme << " " << n;
    }
  const auto bar = Find("Sprite/Board/slot_bg");
  EXPECT_GT(bar->size().x, 7 * 1.2f);  // seven cells and a margin
  EXPECT_GT(bar->size().y, 1.2f);
  const auto background = Find("Sprite/Board/play_bg");
  EXPECT_NEAR(background->size().y, 22.08f, 0.01f);  // the camera's full height on 9:16
  EXPECT_NEAR(background->size().x / background->size().y, 9.0f / 16, 0.01f);
}

TEST_F(PicturesTest, StretchingPicturesKeepAMiddleBetweenTheirBorders) {
  for (const char* path : {"Sprite/Board/slot_bg", "Sprite/HUD/badge_count", "Sprite/HUD/footer",
                           "Sprite/HUD/level_caption", "Sprite/HUD/star_bar_bg",
                           "Sprite/HUD/star_bar_fill", "Sprite/HUD/tut_panel"}) {
    const auto s = Find(path);
    const engine::SpriteBorder b = s->border();
    EXPECT_FALSE(b.isEmpty()) << path;
    EXPECT_LT(b.left + b.right, s->rect().width) << path;
    EXPECT_LT(b.top + b.bottom, s->rect().height) << path;
    // Stretching repeats the middle row and column: they must match the picture's centre
    // all along, or a rounded corner would be smeared into the stretch.
    const auto& t = *s->texture();
    const int w = t.width(), h = t.height();
    const int left = static_cast<int>(b.left), right = w - 1 - static_cast<int>(b.right);
    const int top = static_cast<int>(b.top), bottom = h - 1 - static_cast<int>(b.bottom);
    const auto alphaDiffers = [&t](int x0, int y0, int x1, int y1) {
      return std::abs(t.GetPixel(x0, y0).a - t.GetPixel(x1, y1).a) > 0.02f;
    };
    if (b.left > 0 || b.right > 0) {
      for (int y = 0; y < h; ++y)
        ASSERT_FALSE(alphaDiffers(left, y, w / 2, y) || alphaDiffers(right, y, w / 2, y))
            << path << " row " << y;
    }
    if (b.top > 0 || b.bottom > 0) {
      for (int x = 0; x < w; ++x)
        ASSERT_FALSE(alphaDiffers(x, top, x, h / 2) || alphaDiffers(x, bottom, x, h / 2))
            << path << " column " << x;
    }
  }
}

TEST_F(PicturesTest, TheHandPointsWithItsPivot) {
  const auto hand = Find("Sprite/Hand/hand");
  EXPECT_GT(AlphaNearPivot(*hand, 0, -4), 0.9f);  // the finger just below its tip
  EXPECT_LT(AlphaNearPivot(*hand, 0, 8), 0.1f);   // nothing above it
}

TEST_F(PicturesTest, TheCoverShadeDimsTheWholeFaceWithoutHidingIt) {
  const auto face = Find("Sprite/Tile/tile_bg")->texture();
  const auto shade = Find("Sprite/Tile/tile_shadow")->texture();
  ASSERT_EQ(face->width(), shade->width());
  for (int y = 0; y < face->height(); y += 3)
    for (int x = 0; x < face->width(); x += 3)
      if (face->GetPixel(x, y).a > 0.9f) {
        const float a = shade->GetPixel(x, y).a;
        ASSERT_TRUE(a > 0.3f && a < 0.7f) << "shade alpha " << a << " at " << x << ", " << y;
      }
}

TEST_F(PicturesTest, EachGroupIsFoundUnderItsOwnPaths) {
  engine::ScopedLogCapture log;
  for (const char* path :
       {"Sprite/Tile/tile_bg", "Sprite/Board/slot_bg", "Sprite/Hand/hand", "Sprite/HUD/lock",
        "Sprite/Menu/logo", "Sprite/Popup/panel", "Sprite/fruits/1", "Sprite/Selection/switch_on",
        "Sprite/Shop/card", "Sprite/test/1", "Sprite/Reward/chest_open"})
    EXPECT_TRUE(engine::Resources::LoadSprite(path)) << path;
  for (const auto& line : log.Lines()) ADD_FAILURE() << line.text;
}

TEST(Pictures, EachEngineGetsItsOwnTexturesOfTheSamePixels) {
  std::shared_ptr<engine::Texture> first;
  for (int run = 0; run < 2; ++run) {
    engine::HeadlessApp app;
    RegisterGameArt();
    const auto texture =
        engine::ResourceRegistry::Current().FindSprite("Sprite/Tile/tile_bg")->texture();
    if (!first) {
      first = texture;
      continue;
    }
    EXPECT_NE(texture, first);  // a texture belongs to the engine whose devices draw it
    ASSERT_EQ(texture->width(), first->width());
    const std::size_t bytes = static_cast<std::size_t>(first->width()) * first->height() * 4;
    EXPECT_TRUE(std::equal(first->data(), first->data() + bytes, texture->data()));
  }
}

}  // namespace
}  // namespace game::art
