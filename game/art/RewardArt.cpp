#include "game/art/RewardArt.h"

#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

/// The warm light inside the open chest.
constexpr Color kGlow = Hex(0xFFF1A8);

// A gold band over wood: its own rim, face and a highlight down its left edge.
void DrawBand(Painter& p, Rect band) {
  p.Fill(Grow(RoundedRect(band, 5), 3), palette::kInk);
  p.Fill(RoundedRect(band, 5), Paint(Hex(0xFFE27A), palette::kGoldDark, band.y, band.yMax()));
  p.Fill(RoundedRect({band.x + 3, band.y + 3, 4, band.height - 6}, 2), Color{1, 1, 1, 0.5f});
}

// The lock plate with its keyhole, centred at `centre`.
void DrawLock(Painter& p, Vec2 centre) {
  DrawSticker(p, RoundedRect({centre.x - 22, centre.y - 24, 44, 46}, 10), sticker::kGold);
  p.Fill(Union(Circle({centre.x, centre.y - 6}, 7), Polygon({{centre.x - 4, centre.y - 4},
                                                             {centre.x + 4, centre.y - 4},
                                                             {centre.x + 6, centre.y + 12},
                                                             {centre.x - 6, centre.y + 12}})),
         palette::kInk);
}

// The chest's box: a wood body with its two bands, its top edge at `top`.
void DrawBody(Painter& p, float left, float top, float width, float height) {
  DrawSticker(p, RoundedRect({left, top, width, height}, 16), sticker::kWood);
  // Planks: two dark grooves across the body.
  for (float y : {top + height / 3, top + 2 * height / 3})
    p.Fill(Capsule({left + 10, y}, {left + width - 10, y}, 1.6f), Color{0.35f, 0.2f, 0.1f, 0.45f});
  DrawBand(p, {left + width * 0.16f, top - 2, 22, height + 4});
  DrawBand(p, {left + width * 0.84f - 22, top - 2, 22, height + 4});
}

ArtPicture ClosedChest() {
  Painter p(260, 230);
  const Shape lid = Union(RoundedRect({18, 26, 224, 84}, 40), RoundedRect({18, 70, 224, 40}, 8));
  DrawBody(p, 24, 104, 212, 104);
  DrawSticker(p, lid, sticker::kWood);
  DrawBand(p, {24 + 212 * 0.16f, 28, 22, 82});
  DrawBand(p, {24 + 212 * 0.84f - 22, 28, 22, 82});
  DrawLock(p, {130, 112});
  return Finish("Sprite/Reward/chest_closed", p);
}

ArtPicture OpenChest() {
  Painter p(280, 280);
  // The raised lid behind, showing its darker inside.
  const Shape lid = RoundedRect({30, 14, 220, 70}, 30);
  p.Fill(Grow(lid, radius::kRim), palette::kInk);
  p.Fill(lid, Paint(palette::kWoodDark, Hex(0x6E3F22), 14, 84));
  DrawBand(p, {30 + 220 * 0.16f, 16, 22, 66});
  DrawBand(p, {30 + 220 * 0.84f - 22, 16, 22, 66});
  // The glow and the heap of coins inside.
  p.Fill(Circle({140, 130}, 90), Color{kGlow.r, kGlow.g, kGlow.b, 0.7f}, 45);
  const Vec2 coins[] = {{78, 136}, {110, 122}, {142, 116}, {174, 122}, {204, 136},
                        {96, 106}, {128, 96},  {160, 98},  {188, 110}, {144, 76}};
  for (Vec2 c : coins) {
    p.Fill(Circle(c, 21), palette::kInk);
    p.Fill(Circle(c, 18), Paint(Hex(0xFFE27A), palette::kGoldDark, c.y - 18, c.y + 18));
    p.Fill(Circle({c.x - 5, c.y - 6}, 5), Color{1, 1, 1, 0.6f}, 3);
  }
  DrawBody(p, 34, 140, 212, 110);
  DrawLock(p, {140, 160});
  return Finish("Sprite/Reward/chest_open", p);
}

}  // namespace

std::vector<ArtPicture> DrawRewardArt() { return {ClosedChest(), OpenChest()}; }

}  // namespace game::art
