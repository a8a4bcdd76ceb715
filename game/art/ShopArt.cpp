#include "game/art/ShopArt.h"

#include <cmath>
#include <string>

#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::SpriteBorder;
using engine::Vec2;

namespace {

constexpr StickerColours kCreamSticker{palette::kCreamLight, palette::kCream, palette::kSand};
constexpr StickerColours kGreenSticker{Hex(0x8EDB6E), palette::kGreen, palette::kGreenDark};
constexpr StickerColours kGoldSticker{Hex(0xFFE27A), palette::kGold, palette::kGoldDark};
constexpr StickerColours kRedSticker{Hex(0xFF7A5C), palette::kRed, palette::kRedDark};

// One coin seen from the front: ink rim, gold face with a darker inner ring and a lit edge.
void DrawCoin(Painter& p, Vec2 centre, float r) {
  p.Fill(Circle(centre, r + radius::kRim), palette::kInk);
  p.Fill(Circle(centre, r), Paint(Hex(0xFFE27A), palette::kGoldDark, centre.y - r, centre.y + r));
  p.Fill(Outline(Circle(centre, r * 0.68f), r * 0.1f), Color{0.72f, 0.42f, 0.08f, 0.55f});
  p.Fill(
      Capsule(centre + Vec2{-r * 0.12f, -r * 0.3f}, centre + Vec2{-r * 0.12f, r * 0.3f}, r * 0.11f),
      Color{1, 0.98f, 0.85f, 0.9f});
  p.Fill(Arc(centre, r * 0.82f, r * 0.07f, 100, 160), Color{1, 1, 1, 0.7f});
}

// A coin lying down in a stack, seen slightly from above.
void DrawStackedCoin(Painter& p, Vec2 centre, float r) {
  const Rect body{centre.x - r, centre.y - r * 0.38f, 2 * r, r * 0.76f};
  p.Fill(Grow(RoundedRect(body, r * 0.38f), radius::kRim), palette::kInk);
  p.Fill(RoundedRect(body, r * 0.38f),
         Paint(palette::kGold, palette::kGoldDark, body.y, body.yMax()));
  const Rect top{body.x + 3, body.y + 2, body.width - 6, body.height * 0.55f};
  p.Fill(RoundedRect(top, top.height / 2), Hex(0xFFE27A));
}

// Pack N: a pile that grows with N — single coins, then stacks, a bag, and a chest of coins.
ArtPicture CoinPack(int n) {
  Painter p(160, 160);
  // Soft light behind the pile.
  p.Fill(Circle({80, 80}, 64), Color{1, 0.93f, 0.6f, 0.35f + 0.04f * n}, 24);
  const int stacks = n <= 2 ? 0 : std::min(n - 1, 4);
  const float stackX[] = {48, 112, 80, 30};
  for (int s = 0; s < stacks; ++s) {
    const int height = 2 + (n + s) % 3 + n / 3;
    for (int c = 0; c < height; ++c)
      DrawStackedCoin(p, {stackX[s], 118 - c * 10.0f - (s == 2 ? 8 : 0)}, 20);
  }
  if (n >= 6) {
    // A sack of coins behind the front coins.
    const Shape sack =
        Union(Circle({80, 96}, 38), Polygon({{62, 62}, {98, 62}, {90, 74}, {70, 74}}));
    p.Fill(Grow(sack, radius::kRim), palette::kInk);
    p.Fill(sack, Paint(Hex(0xD9A46A), palette::kWood, 60, 134));
    p.Fill(Capsule({64, 66}, {96, 66}, 5), palette::kWoodDark);
    DrawCoin(p, {80, 98}, 16);
  }
  if (n >= 8) {
    for (int i = 0; i < n - 6; ++i) DrawCoin(p, {36.0f + i * 29, 44.0f + (i % 2) * 10}, 13);
  }
  const int front = n <= 2 ? n : 2;
  for (int i = 0; i < front; ++i) {
    const float x = front == 1 ? 80 : 60 + i * 42.0f;
    DrawCoin(p, {x, n <= 2 ? 80.0f + i * 14 : 124.0f}, n <= 2 ? 34 : 18);
  }
  return Finish("Sprite/Shop/coins" + std::to_string(n), p);
}

ArtPicture SmallCoin() {
  Painter p(64, 64);
  DrawCoin(p, {32, 31}, 25);
  return Finish("Sprite/Shop/coin", p);
}

// The cream card every shop line sits on.
ArtPicture EntryCard() {
  Painter p(200, 160);
  DrawSticker(p, RoundedRect({6, 6, 188, 138}, radius::kPanel), kCreamSticker);
  const float slice = radius::kSlice + 4;
  return Finish("Sprite/Shop/card", p, {0.5f, 0.5f}, {slice, slice, slice, slice});
}

// The card of the starter offer: gold, so that it stands out among the cream ones.
ArtPicture OfferCard() {
  Painter p(200, 160);
  DrawSticker(p, RoundedRect({6, 6, 188, 138}, radius::kPanel),
              {Hex(0xFFF1B8), Hex(0xFFD86B), palette::kGoldDark});
  const float slice = radius::kSlice + 4;
  return Finish("Sprite/Shop/card_offer", p, {0.5f, 0.5f}, {slice, slice, slice, slice});
}

// A pill button face that stretches sideways: green to buy, gold for the free gift, muted
// when it cannot be used (the kit tints a disabled button further).
ArtPicture Pill(const char* path, const StickerColours& colours) {
  Painter p(140, 80);
  DrawSticker(p, RoundedRect({6, 6, 128, 58}, 29), colours);
  return Finish(path, p, {0.5f, 0.5f}, {40, 0, 40, 0});
}

// A price tag: a paper label with a punched hole and a string-side notch.
ArtPicture PriceTag() {
  Painter p(160, 70);
  const Shape tag = Union(RoundedRect({30, 6, 124, 54}, 12), Polygon({{34, 6}, {34, 60}, {8, 33}}));
  p.Fill(Grow(tag, radius::kRim), palette::kInk);
  p.Fill(tag, Paint(Hex(0xFFF8E0), palette::kCream, 6, 60));
  p.Fill(Circle({30, 33}, 6), palette::kInk);
  p.Fill(Circle({30, 33}, 3.5f), palette::kSand);
  return Finish("Sprite/Shop/price_tag", p, {0.5f, 0.5f}, {44, 0, 24, 0});
}

// The booster cards of the buy-booster popup: a round orange plate the booster's icon sits on.
ArtPicture BoosterCard() {
  Painter p(200, 210);
  p.Fill(Circle({100, 98}, 96), Color{1, 0.95f, 0.7f, 0.5f}, 20);
  DrawSticker(p, Circle({100, 96}, 78), {Hex(0xFFC766), palette::kOrange, palette::kOrangeDark});
  return Finish("Sprite/Shop/booster_card", p);
}

// The daily gift: a red box with a gold ribbon and bow.
ArtPicture GiftBox() {
  Painter p(140, 140);
  DrawSticker(p, RoundedRect({18, 58, 104, 68}, 12), kRedSticker);
  DrawSticker(p, RoundedRect({10, 40, 120, 28}, 10), kRedSticker);
  p.Fill(RoundedRect({60, 40, 20, 86}, 4), Paint(Hex(0xFFE27A), palette::kGoldDark, 40, 126));
  const Shape bow =
      Union(Polygon({{70, 40}, {34, 16}, {38, 40}}), Polygon({{70, 40}, {106, 16}, {102, 40}}));
  p.Fill(Grow(bow, radius::kRim), palette::kInk);
  p.Fill(bow, palette::kGold);
  p.Fill(Circle({70, 38}, 9), palette::kInk);
  p.Fill(Circle({70, 38}, 6), palette::kGold);
  return Finish("Sprite/Shop/gift", p);
}

// The starter offer's corner ribbon.
ArtPicture Ribbon() {
  Painter p(180, 64);
  const Shape band = Polygon({{6, 8}, {174, 8}, {160, 30}, {174, 52}, {6, 52}, {20, 30}});
  p.Fill(Grow(band, radius::kRim), palette::kInk);
  p.Fill(band, Paint(Hex(0xFF7A5C), palette::kRedDark, 8, 52));
  p.Fill(RoundedRect({24, 12, 132, 6}, 3), Color{1, 1, 1, 0.35f});
  return Finish("Sprite/Shop/ribbon", p, {0.5f, 0.5f}, {30, 0, 30, 0});
}

// A small clock for the free gift's countdown.
ArtPicture Clock() {
  Painter p(64, 64);
  p.Fill(Circle({32, 32}, 28), palette::kInk);
  p.Fill(Circle({32, 32}, 24), palette::kCreamLight);
  p.Fill(Capsule({32, 32}, {32, 16}, 3), palette::kInk);
  p.Fill(Capsule({32, 32}, {44, 36}, 3), palette::kInk);
  return Finish("Sprite/Shop/clock", p);
}

// The shop's panel: a large cream sheet with a wood rim, 9-sliced.
ArtPicture Panel() {
  Painter p(200, 200);
  DrawSticker(p, RoundedRect({6, 6, 188, 178}, radius::kPanel + 8),
              {Hex(0xFFF8E6), palette::kCream, palette::kWood});
  const float slice = radius::kSlice + 12;
  return Finish("Sprite/Shop/panel", p, {0.5f, 0.5f}, {slice, slice, slice, slice});
}

// A round red close button with a white cross.
ArtPicture CloseButton() {
  Painter p(100, 108);
  DrawSticker(p, Circle({50, 48}, 42), kRedSticker);
  DrawGlyph(p, Union(Capsule({35, 33}, {65, 63}, 7), Capsule({65, 33}, {35, 63}, 7)),
            palette::kWhite, 3);
  return Finish("Sprite/Shop/btn_close", p);
}

}  // namespace

std::vector<ArtPicture> DrawShopArt() {
  std::vector<ArtPicture> pictures;
  for (int n = 1; n <= 9; ++n) pictures.push_back(CoinPack(n));
  pictures.push_back(SmallCoin());
  pictures.push_back(EntryCard());
  pictures.push_back(OfferCard());
  pictures.push_back(Pill("Sprite/Shop/btn_buy", kGreenSticker));
  pictures.push_back(Pill("Sprite/Shop/btn_free", kGoldSticker));
  pictures.push_back(PriceTag());
  pictures.push_back(BoosterCard());
  pictures.push_back(GiftBox());
  pictures.push_back(Ribbon());
  pictures.push_back(Clock());
  pictures.push_back(Panel());
  pictures.push_back(CloseButton());
  return pictures;
}

}  // namespace game::art
