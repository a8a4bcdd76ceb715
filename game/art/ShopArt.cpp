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

// The cream card every shop line sits on.
ArtPicture EntryCard() {
  Painter p(200, 160);
  DrawSticker(p, RoundedRect({6, 6, 188, 138}, radius::kPanel), sticker::kCream);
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
  DrawSticker(p, RoundedRect({18, 58, 104, 68}, 12), sticker::kRed);
  DrawSticker(p, RoundedRect({10, 40, 120, 28}, 10), sticker::kRed);
  p.Fill(RoundedRect({60, 40, 20, 86}, 4), Paint(Hex(0xFFE27A), palette::kGoldDark, 40, 126));
  const Shape bow =
      Union(Polygon({{70, 40}, {34, 16}, {38, 40}}), Polygon({{70, 40}, {106, 16}, {102, 40}}));
  p.Fill(Grow(bow, radius::kRim), palette::kInk);
  p.Fill(bow, palette::kGold);
  p.Fill(Circle({70, 38}, 9), palette::kInk);
  p.Fill(Circle({70, 38}, 6), palette::kGold);
  return Finish("Sprite/Shop/gift", p);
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

}  // namespace

std::vector<ArtPicture> DrawShopArt() {
  std::vector<ArtPicture> pictures;
  for (int n = 1; n <= 9; ++n) pictures.push_back(CoinPack(n));
  pictures.push_back(EntryCard());
  pictures.push_back(OfferCard());
  pictures.push_back(Pill("Sprite/Shop/btn_buy", sticker::kGreen));
  pictures.push_back(Pill("Sprite/Shop/btn_free", sticker::kGold));
  pictures.push_back(BoosterCard());
  pictures.push_back(GiftBox());
  pictures.push_back(Clock());
  return pictures;
}

}  // namespace game::art
