/*
 * Paints the pictures of the menu and loading scenes and the window icon from plain shapes. A
 * typical function creates a Painter, lays shapes from back to front and hands the result to
 * Finish with its sprite path, adding a stretch border or a scale where the picture needs one.
 * DrawMenuArt gathers these pictures, while DrawWindowIcon returns raw bytes and shares the fruit
 * trio with the logo. Coordinates are pixels with y growing downwards, and later fills cover
 * earlier ones, so the order of the calls is part of the drawing.
 */
#include "game/art/MenuArt.h"

#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"
#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr Color kLeaf = Hex(0x6FBF4A);
constexpr Color kLeafDark = Hex(0x3F8F34);

// A fruit of the orchard: a round body with a stem, a leaf and a highlight.
void DrawFruit(Painter& p, Vec2 centre, float r, Color light, Color base) {
  const Shape body = Circle(centre, r);
  // The ink goes down first and slightly larger; the body then covers all but a rim of width kRim.
  p.Fill(Grow(body, radius::kRim), palette::kInk);
  p.Fill(body, Paint(light, base, centre.y - r, centre.y + r));
  p.Fill(Circle(centre + Vec2{-r * 0.38f, -r * 0.4f}, r * 0.22f), Color{1, 1, 1, 0.55f}, 3);
  const Vec2 top = centre + Vec2{0, -r};
  // The stem starts 2 pixels inside the body so that no gap opens between them. Its thickness is
  // fixed in pixels and does not follow `r`.
  p.Fill(Capsule(top + Vec2{0, 2}, top + Vec2{r * 0.12f, -r * 0.32f}, 3.5f), palette::kInk);
  // The two circles lie about 0.22 r apart, less than the sum of their radii (0.36 r), so they
  // merge into one leaf.
  const Shape leaf = Union(Circle(top + Vec2{r * 0.32f, -r * 0.26f}, r * 0.2f),
                           Circle(top + Vec2{r * 0.52f, -r * 0.34f}, r * 0.16f));
  p.Fill(Grow(leaf, 2.5f), palette::kInk);
  p.Fill(leaf, kLeaf);
}

// The three fruits of the logo, side by side in a box of `width` × `height` pixels at `origin`.
void DrawFruitTrio(Painter& p, Vec2 origin, float width, float height) {
  // The outer centres lie 2.1 r from the middle, so the bodies span 6.2 r; dividing by 6.6 leaves
  // room for the rims. The logo's 300 × 150 box gives min(45.5, 57.7), so its width decides.
  const float r = std::min(width / 6.6f, height / 2.6f);
  const float y = origin.y + height * 0.56f;
  // Slightly more than the two radii of neighbouring fruits (1 + 1.06), so the bodies do not
  // touch.
  const float step = r * 2.1f;
  const float x0 = origin.x + width / 2 - step;
  DrawFruit(p, {x0, y + r * 0.12f}, r, Hex(0xFF7A5C), palette::kRed);
  DrawFruit(p, {x0 + step, y - r * 0.14f}, r * 1.06f, Hex(0xFFC766), palette::kOrange);
  DrawFruit(p, {x0 + 2 * step, y + r * 0.12f}, r, Hex(0xB8E872), palette::kGreen);
}

// The orchard behind the menu: the warm sky, two rolling hills and a row of round trees. The
// 9:16 view (22.08 units high) is the middle of a taller picture whose extra sky and grass
// fill taller screens; the renderer enlarges it.
ArtPicture Background() {
  constexpr int kWidth = 180, kHeight = 400;
  // The picture is as wide as the view: 12.42 units on 180 pixels, about 14.5 pixels per unit. The
  // view is then 320 pixels high, from y 40 to 360, which leaves 40 spare pixels above and below.
  constexpr float kViewWidth = 22.08f * 9 / 16;
  constexpr float kTop = 40;  // where the 9:16 view starts
  Painter p(kWidth, kHeight);
  p.Fill(RoundedRect({0, 0, kWidth, kHeight}, 0),
         Paint(Hex(0xFFF1D6), palette::kPeach, kTop, kTop + 190));
  p.Fill(Circle({140, kTop + 60}, 26), Color{1, 0.95f, 0.75f, 0.8f}, 10);  // a low sun
  // The last tree stands beyond the right edge at 180; its crown spans 169 to 207 and is cut
  // there, so the row seems to go on.
  for (float x : {20.0f, 62.0f, 104.0f, 146.0f, 188.0f}) {
    const float y = kTop + 196 + 8 * std::sin(x * 0.07f);
    // The trunk is drawn before the crown, which hides its upper end.
    p.Fill(Capsule({x, y + 6}, {x, y + 26}, 3), Hex(0xA66E44));
    p.Fill(Circle({x, y}, 19), Paint(kLeaf, kLeafDark, y - 19, y + 19), 2);
    p.Fill(Circle({x - 6, y - 4}, 3), Hex(0xFF7A5C));
    p.Fill(Circle({x + 7, y + 5}, 3), palette::kOrange);
  }
  // Both hills are circles centred below the picture, so only their caps show. This one peaks at y
  // 510 - 250 = 260 and the next at 560 - 280 = 280, which is where their gradients begin.
  p.Fill(Circle({30, kTop + 470}, 250), Paint(Hex(0xA8D96E), Hex(0x79B852), kTop + 220, kHeight),
         2);
  p.Fill(Circle({190, kTop + 520}, 280), Paint(Hex(0x96CF5E), Hex(0x6AAB47), kTop + 240, kHeight),
         2);
  // This scale makes the picture exactly kViewWidth units wide; changing kWidth alone keeps that
  // width but moves the shapes relative to it.
  return Finish("Sprite/Menu/menu_bg", p, {0.5f, 0.5f}, {}, kWidth / kViewWidth);
}

// The logo: the fruit trio over a wooden ribbon that carries the title (written by the scene).
ArtPicture Logo() {
  Painter p(440, 260);
  // The box is centred on the 440-pixel picture (70 + 300 / 2 = 220). The fruits come first so
  // that the ribbon lies in front of them.
  DrawFruitTrio(p, {70, 0}, 300, 150);
  const Shape ribbon = RoundedRect({10, 140, 420, 100}, 44);
  DrawSticker(p, ribbon, sticker::kWood);
  p.Fill(RoundedRect({28, 152, 384, 72}, 36), Color{1, 1, 1, 0.08f});
  return Finish("Sprite/Menu/logo", p);
}

ArtPicture WideButton(const char* path, const StickerColours& colours) {
  Painter p(300, 120);
  // The round ends take 8 + 44 = 52 pixels on each side, which is the border passed to Finish, so
  // stretching the button sideways leaves them undistorted.
  DrawSticker(p, RoundedRect({8, 8, 284, 92}, 44), colours);
  return Finish(path, p, {0.5f, 0.5f}, {52, 0, 52, 0});
}

ArtPicture RoundButton(const char* path, const StickerColours& colours) {
  Painter p(140, 150);
  DrawSticker(p, Circle({70, 68}, 60), colours);
  return Finish(path, p);
}

ArtPicture GearIcon() {
  Painter p(100, 100);
  // The teeth start at radius 28, inside the disc of radius 30, so they join it without a gap.
  // Everything is merged into one shape before DrawGlyph, so no outline runs between tooth and
  // disc.
  Shape gear = Circle({50, 50}, 30);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45 * engine::kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    gear = Union(gear, Capsule(Vec2{50, 50} + d * 28, Vec2{50, 50} + d * 38, 8));
  }
  DrawGlyph(p, Subtract(gear, Circle({50, 50}, 12)), palette::kWhite);
  return Finish("Sprite/Menu/icon_setting", p);
}

ArtPicture CartIcon() {
  Painter p(100, 100);
  const Shape basket = Polygon({{18, 28}, {88, 28}, {78, 64}, {28, 64}});
  const Shape handle = Capsule({6, 18}, {20, 22}, 5);
  const Shape wheels = Union(Circle({34, 80}, 8), Circle({72, 80}, 8));
  DrawGlyph(p, Union(Union(basket, handle), wheels), palette::kWhite);
  // The bars are painted over the finished glyph instead of being cut out of it, so they get no
  // outline of their own.
  for (float x : {38.0f, 53.0f, 68.0f})
    p.Fill(Capsule({x, 36}, {x - 1, 56}, 2.5f), palette::kOrange);
  return Finish("Sprite/Menu/icon_shop", p);
}

ArtPicture GridIcon() {
  Painter p(100, 100);
  // Cells of 30 pixels at 16 and 54 leave a gap of 8. The star below sits at 54 + 15 = 69, the
  // middle of the last cell.
  Shape cells = RoundedRect({16, 16, 30, 30}, 8);
  for (Vec2 at : {Vec2{54, 16}, Vec2{16, 54}, Vec2{54, 54}})
    cells = Union(cells, RoundedRect({at.x, at.y, 30, 30}, 8));
  DrawGlyph(p, cells, palette::kWhite);
  p.Fill(Star({69, 69}, 10, 4.5f, 5), palette::kGold);
  return Finish("Sprite/Menu/icon_level", p);
}

// The chest button's face: a wooden chest with a gold band and lock, on the round button.
ArtPicture Chest() {
  Painter p(140, 130);
  const Shape lid = RoundedRect({18, 18, 104, 42}, 20);
  const Shape box = RoundedRect({18, 54, 104, 58}, 10);
  // Lid and box share one rim, so no ink line separates them. They overlap from y 54 to 60, and
  // the gold band from 52 to 62 covers that seam, which is why it is painted after both.
  p.Fill(Grow(Union(lid, box), radius::kRim), palette::kInk);
  p.Fill(box, Paint(Hex(0xD09260), palette::kWoodDark, 54, 112));
  p.Fill(lid, Paint(Hex(0xE0A878), palette::kWood, 18, 60));
  p.Fill(RoundedRect({18, 52, 104, 10}, 3), Paint(palette::kGold, palette::kGoldDark, 52, 62));
  for (float x : {34.0f, 106.0f})
    p.Fill(RoundedRect({x - 5, 18, 10, 94}, 3), Paint(palette::kGold, palette::kGoldDark, 18, 112));
  DrawSticker(p, RoundedRect({58, 50, 24, 26}, 7), sticker::kGold);
  p.Fill(Circle({70, 62}, 4), palette::kInk);
  return Finish("Sprite/Menu/chest", p);
}

ArtPicture Gift() {
  Painter p(120, 120);
  const Shape box = RoundedRect({18, 48, 84, 60}, 10);
  const Shape lid = RoundedRect({12, 34, 96, 22}, 8);
  DrawSticker(p, box, {Hex(0xFF8C70), palette::kRed, palette::kRedDark});
  DrawSticker(p, lid, {Hex(0xFF9C80), Hex(0xF06A50), palette::kRedDark});
  // The ribbon runs from the top of the lid at 34 to the bottom of the box at 108, so it has to
  // follow both stickers.
  p.Fill(RoundedRect({53, 34, 14, 74}, 3), Paint(palette::kGold, palette::kGoldDark, 34, 108));
  const Shape bow = Union(Circle({46, 26}, 12), Circle({74, 26}, 12));
  // The bow comes last because its loops reach y 38, below the lid's top edge.
  p.Fill(Grow(bow, radius::kRim), palette::kInk);
  p.Fill(bow, Paint(Hex(0xFFE27A), palette::kGold, 14, 38));
  return Finish("Sprite/Menu/gift", p);
}

ArtPicture CoinPlate() {
  Painter p(240, 90);
  DrawSticker(p, RoundedRect({6, 8, 228, 64}, 32), sticker::kWood);
  // The recess is painted over the sticker, leaving the wood visible around it as a frame.
  p.Fill(RoundedRect({48, 20, 170, 40}, 20), Paint(palette::kWoodDark, Hex(0x9A6038), 20, 60));
  return Finish("Sprite/Menu/coin_plate", p, {0.5f, 0.5f}, {60, 0, 44, 0});
}

ArtPicture Coin() {
  Painter p(100, 100);
  DrawSticker(p, Circle({50, 46}, 38), sticker::kGold);
  p.Fill(Outline(Circle({50, 46}, 26), 3), Color{0.88f, 0.56f, 0.1f, 0.8f});
  p.Fill(Star({50, 46}, 15, 7, 5), Hex(0xFFF3B0));
  return Finish("Sprite/Menu/coin", p);
}

// A leaf that turns while the loading scene waits.
ArtPicture Spinner() {
  Painter p(120, 120);
  for (int i = 0; i < 8; ++i) {
    const float a = i * 45 * engine::kDeg2Rad;
    const Vec2 at = Vec2{60, 60} + Vec2{std::cos(a), std::sin(a)} * 40;
    // Opacity climbs from 0.25 at the first dot to 1 at the eighth, for example 0.57 at i = 3. The
    // angle grows clockwise on screen because y points down, so the brightest dot sits next to the
    // faintest.
    const float alpha = 0.25f + 0.75f * i / 7.0f;
    p.Fill(Grow(Circle(at, 9), radius::kRim), Color{0.36f, 0.23f, 0.13f, alpha});
    p.Fill(Circle(at, 9), Color{kLeaf.r, kLeaf.g, kLeaf.b, alpha});
  }
  return Finish("Sprite/Menu/spinner", p);
}

ArtPicture Panel() {
  Painter p(200, 200);
  DrawSticker(p, RoundedRect({6, 6, 188, 176}, radius::kPanel), sticker::kCream);
  // The slice has to cover the 6-pixel margin and the rounded corner together; a larger corner
  // radius needs a larger slice, or the corners would stretch.
  const float slice = radius::kSlice + 4;
  return Finish("Sprite/Menu/panel", p, {0.5f, 0.5f}, {slice, slice, slice, slice});
}

}  // namespace

std::vector<ArtPicture> DrawMenuArt() {
  return {Background(),
          Logo(),
          WideButton("Sprite/Menu/btn_green", sticker::kGreen),
          WideButton("Sprite/Menu/btn_orange", sticker::kOrange),
          RoundButton("Sprite/Menu/btn_round", sticker::kOrange),
          RoundButton("Sprite/Menu/btn_round_green", sticker::kGreen),
          GearIcon(),
          CartIcon(),
          GridIcon(),
          Chest(),
          Gift(),
          CoinPlate(),
          Coin(),
          Spinner(),
          Panel()};
}

std::vector<std::uint8_t> DrawWindowIcon(int size) {
  Painter p(size, size);
  // The icon is laid out on a 64-pixel grid and scaled: at size 32, s is 0.5 and the ink tile runs
  // from 1 to 31. Edge softness and the fruits' stem and rim widths stay fixed in pixels.
  const float s = size / 64.0f;
  p.Fill(RoundedRect({2 * s, 2 * s, 60 * s, 60 * s}, 14 * s), palette::kInk);
  p.Fill(RoundedRect({4 * s, 4 * s, 56 * s, 56 * s}, 12 * s),
         Paint(palette::kCreamLight, palette::kPeach, 4 * s, 60 * s));
  DrawFruitTrio(p, {6 * s, 8 * s}, 52 * s, 44 * s);
  const auto texture = p.ToTexture();
  // The bytes are copied out before the texture goes out of scope. The count starts as size_t, so
  // the product is not computed in int.
  return {texture->data(), texture->data() + std::size_t(size) * size * 4};
}

}  // namespace game::art
