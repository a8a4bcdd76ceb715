// The shared popup pictures the parts place: every name exists, and each stretched picture's
// 9-slice border leaves a middle to stretch.
#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/render/Sprite.h"
#include "game/art/GameArt.h"

namespace game::art {
namespace {

// Resolves popup pictures by short name in the current resource registry and checks that they
// exist and that their borders fit inside their rectangles. Find reads whatever registry is
// current, so each test first creates its own HeadlessApp and then calls RegisterGameArt before
// any lookup.
std::shared_ptr<engine::Sprite> Find(const std::string& name) {
  return engine::ResourceRegistry::Current().FindSprite("Sprite/Popup/" + name);
}

TEST(PopupArtTest, EveryPictureThePartsPlaceIsRegistered) {
  engine::HeadlessApp app;
  RegisterGameArt();
  for (const char* name : {"panel",         "inset",          "ribbon",        "btn_green",
                           "btn_orange",    "btn_blue",       "btn_red",       "btn_close",
                           "dim",           "star_on",        "star_off",      "coin",
                           "icon_sound_on", "icon_sound_off", "icon_music_on", "icon_music_off",
                           "icon_home",     "icon_restart",   "icon_next",     "rays"})
    EXPECT_TRUE(Find(name)) << name;
}

TEST(PopupArtTest, StretchedPicturesKeepAMiddleBetweenTheirBorders) {
  engine::HeadlessApp app;
  RegisterGameArt();
  for (const char* name : {"panel", "inset", "btn_green", "btn_orange", "btn_blue", "btn_red"}) {
    const auto sprite = Find(name);
    // Stops the test at a missing picture, because the next line dereferences the sprite.
    ASSERT_TRUE(sprite) << name;
    const engine::SpriteBorder b = sprite->border();
    EXPECT_GT(b.left, 0) << name;
    EXPECT_GT(b.top, 0) << name;
    // Strictly less, so some width is left to stretch: on a picture 40 wide, borders of 19 and 20
    // pass while 20 and 20 fail.
    EXPECT_LT(b.left + b.right, sprite->rect().width) << name;
    EXPECT_LT(b.top + b.bottom, sprite->rect().height) << name;
  }
  // The ribbon stretches sideways only, between its tails.
  const engine::SpriteBorder ribbon = Find("ribbon")->border();
  // No top or bottom border, so the ribbon has no separate rows to keep when drawn.
  EXPECT_EQ(ribbon.top + ribbon.bottom, 0);
  EXPECT_LT(ribbon.left + ribbon.right, Find("ribbon")->rect().width);
}

}  // namespace
}  // namespace game::art
