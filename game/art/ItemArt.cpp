/*
 * Makes the numbered item pictures of two themes. DrawFruitArt wraps emoji glyph textures in new
 * sprites without repainting them, while DrawTestArt paints a shape, its rim and a number with
 * Painter. Item numbers start at 1 and the tables at 0, so both routes subtract one before a
 * lookup. The item number also ends the sprite path.
 */
#include "game/art/ItemArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/render/Emoji.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "game/art/ArtStyle.h"
#include "game/art/GameArt.h"

namespace game::art {

using engine::Color;
using engine::Vec2;

namespace {

// Fruits whose outlines differ: long, clustered, sliced, crowned and paired ones, with only a
// few plain round ones, each of a different brightness.
constexpr std::array<std::string_view, kItemCount> kFruitGlyphs{
    "🍎",    "🍌",    "🍇",    "🍉", "🍓",    "🍒", "🍍", "🥝", "🍋", "🍐",
    "🥥", "🫐", "🥑", "🍑", "🥭", "🍊", "🌽", "🥕", "🍆", "🍈"};

constexpr int kTestSize = 102;  // pixels: kItemPictureSize at 100 pixels per unit

// A plain shape of the test theme, centred in the picture.
Shape TestShape(int index) {
  constexpr Vec2 c{kTestSize / 2.0f, kTestSize / 2.0f};
  switch (index) {
    case 0:
      return Circle(c, 42);
    case 1:
      return RoundedRect({12, 12, 78, 78}, 14);
    case 2:
      return Grow(RegularPolygon({c.x, c.y + 8}, 46, 3), 4);
    case 3:
      return Grow(RegularPolygon(c, 44, 4), 3);
    case 4:
      return Grow(RegularPolygon(c, 44, 5), 3);
    case 5:
      return Grow(RegularPolygon(c, 44, 6, 30), 3);
    case 6:
      return Grow(Star(c, 48, 24, 5), 3);
    case 7:
      return Union(RoundedRect({34, 8, 34, 86}, 10), RoundedRect({8, 34, 86, 34}, 10));
    case 8:
      return Grow(RegularPolygon(c, 44, 8, 22.5f), 3);
    // Reached by index 9, as TestPicture passes the index modulo 10.
    default:
      return RoundedRect({8, 24, 86, 54}, 27);
  }
}

constexpr std::array<Color, 10> kTestColours{
    palette::kRed, palette::kOrange, palette::kGold, palette::kGreen, Hex(0x3FB6A8),
    Hex(0x4A90E2), Hex(0x8C6BD8),    Hex(0xE86FA8),  palette::kWood,  Hex(0x7C8A99)};

ArtPicture TestPicture(int item, const engine::Font& font) {
  const int index = item - 1;
  Painter p(kTestSize, kTestSize);
  const Shape shape = TestShape(index % 10);
  // Items 11 to 20 repeat the ten shapes, so their colours move on by three. Items 1 and 11 are
  // both circles, but index 0 takes colour 0 (red) and index 10 takes (10 + 3) % 10 = 3 (green).
  const Color colour = kTestColours[(index + 3 * (index / 10)) % kTestColours.size()];
  p.Fill(Grow(shape, radius::kRim), palette::kInk);
  p.Fill(shape, colour);
  const std::string text = std::to_string(item);
  const auto label = font.RenderLine(text, 44);
  const float w = static_cast<float>(label->width()), h = static_cast<float>(label->height());
  // Whole pixels, so that the label and its outline are copied texel for texel.
  const engine::Rect at{std::floor((kTestSize - w) / 2), std::floor((kTestSize - h) / 2), w, h};
  // Eight ink copies around the label form its outline: 3 pixels along the axes and about 2.8 on
  // the diagonals, so the rim is nearly even. The white label must follow, or the ink would cover
  // it.
  for (Vec2 d : {Vec2{-3, 0}, Vec2{3, 0}, Vec2{0, -3}, Vec2{0, 3}, Vec2{-2, -2}, Vec2{2, -2},
                 Vec2{-2, 2}, Vec2{2, 2}})
    p.Draw(*label, {at.x + d.x, at.y + d.y, w, h}, palette::kInk);
  p.Draw(*label, at, palette::kWhite);
  return Finish("Sprite/test/" + text, p);
}

}  // namespace

std::string_view FruitGlyph(int item) {
  // An item outside 1 to 20 throws std::out_of_range; item 0 becomes a huge index after the cast
  // and is caught too.
  return kFruitGlyphs.at(static_cast<std::size_t>(item - 1));
}

std::vector<ArtPicture> DrawFruitArt() {
  std::vector<ArtPicture> pictures;
  for (int item = 1; item <= kItemCount; ++item) {
    const auto glyph = engine::Emoji::LoadSprite(FruitGlyph(item));
    const auto& texture = glyph->texture();
    // The longer side sets the pixels per unit, so glyphs of different proportions fit the same
    // square. With a picture size of 1.02 units, a 136 × 128 glyph gets 136 / 1.02 ≈ 133 pixels
    // per unit.
    const float side = static_cast<float>(std::max(texture->width(), texture->height()));
    std::string path = "Sprite/fruits/" + std::to_string(item);
    auto sprite = engine::Sprite::Create(texture, {0.5f, 0.5f}, side / kItemPictureSize);
    // The name has to be set before the path is moved into the list.
    sprite->SetName(path);
    pictures.push_back({std::move(path), std::move(sprite)});
  }
  return pictures;
}

std::vector<ArtPicture> DrawTestArt() {
  // One font is loaded for the whole set and lent to the painting of each item.
  const auto font = engine::Font::Default(engine::FontStyle::Bold);
  std::vector<ArtPicture> pictures;
  for (int item = 1; item <= kItemCount; ++item) pictures.push_back(TestPicture(item, *font));
  return pictures;
}

}  // namespace game::art
