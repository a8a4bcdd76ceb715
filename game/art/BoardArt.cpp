#include "game/art/BoardArt.h"

#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// A tile is 1.2 units, 120 px. The face leaves a few pixels on each side so that neighbours
// read as separate tiles, and its lip shows at the bottom.
constexpr Rect kTileFace{7, 5, 106, 100};

Shape TileOutline() {
  return Grow(Union(RoundedRect(kTileFace, radius::kTile),
                    Moved(RoundedRect(kTileFace, radius::kTile), {0, radius::kLip})),
              radius::kRim);
}

ArtPicture TileFace() {
  Painter p(120, 120);
  DrawSticker(p, RoundedRect(kTileFace, radius::kTile),
              {palette::kCreamLight, palette::kCream, palette::kSand});
  return Finish("Sprite/Tile/tile_bg", p);
}

ArtPicture TileShadow() {
  Painter p(120, 120);
  p.Fill(TileOutline(), palette::kCoverShade);
  return Finish("Sprite/Tile/tile_shadow", p);
}

// Seven cells of 120 px and a margin: a wooden tray with a recessed well.
ArtPicture SlotBar() {
  Painter p(900, 170);
  const Rect frame{4, 4, 892, 150};
  DrawSticker(p, RoundedRect(frame, radius::kPanel + 4),
              {Hex(0xD09260), palette::kWood, palette::kWoodDark});
  const Shape well = RoundedRect({18, 17, 864, 124}, radius::kPanel - 6);
  p.Fill(Grow(well, 2), palette::kWoodDark);
  p.Fill(well, Paint(Hex(0x7A4626), Hex(0x9A6038), 17, 141));
  // The well's inner shadow under its top edge.
  p.Fill(Subtract(well, Moved(well, {0, 9})), Color{0, 0, 0, 0.22f}, 4);
  return Finish("Sprite/Board/slot_bg", p, {0.5f, 0.5f}, {48, 48, 48, 48});
}

// The whole 9:16 view (22.08 units high) in a small picture that the renderer enlarges: a warm
// gradient with a few soft light blots.
ArtPicture PlayBackground() {
  constexpr int kWidth = 144, kHeight = 256;
  Painter p(kWidth, kHeight);
  p.Fill(RoundedRect({0, 0, kWidth, kHeight}, 0),
         Paint(palette::kPeach, palette::kApricot, 0, kHeight));
  const struct {
    Vec2 centre;
    float r;
  } blots[] = {{{20, 30}, 35}, {{125, 75}, 28}, {{35, 150}, 22}, {{115, 210}, 40}, {{70, 100}, 15}};
  for (const auto& b : blots) p.Fill(Circle(b.centre, b.r), Color{1, 1, 1, 0.16f}, 12);
  return Finish("Sprite/Board/play_bg", p, {0.5f, 0.5f}, {}, kHeight / 22.08f);
}

// A white-gloved hand pointing up; the tip of the index finger is the pivot.
ArtPicture Hand() {
  constexpr int kWidth = 150, kHeight = 180;
  constexpr Vec2 kTip{58, 10};
  Painter p(kWidth, kHeight);
  const Shape finger = Capsule({kTip.x, kTip.y + 15}, {kTip.x, 95}, 15);
  const Shape knuckles =
      Union(Union(Capsule({82, 82}, {84, 100}, 14), Capsule({104, 90}, {104, 108}, 13)),
            Capsule({122, 100}, {120, 116}, 11));
  const Shape palm = RoundedRect({42, 82, 88, 70}, 30);
  const Shape thumb = Capsule({52, 128}, {28, 98}, 13);
  const Shape hand = Union(Union(finger, knuckles), Union(palm, thumb));
  const Shape cuff = RoundedRect({48, 144, 78, 28}, 10);
  p.Fill(Moved(Grow(Union(hand, cuff), 5), {5, 6}), Color{0, 0, 0, 0.2f}, 6);
  p.Fill(Grow(Union(hand, cuff), 5), palette::kInk);
  p.Fill(cuff, Paint(Hex(0xFFC15A), palette::kOrange, 144, 172));
  p.Fill(hand, Paint(palette::kWhite, Hex(0xF1E6D6), 10, 150));
  // Creases between the folded fingers and along the thumb.
  for (float x : {70.0f, 94.0f, 113.0f}) p.Fill(Capsule({x, 96}, {x, 106}, 1.8f), palette::kInk);
  p.Fill(Capsule({46, 122}, {38, 110}, 1.8f), palette::kInk);
  return Finish("Sprite/Hand/hand", p, {kTip.x / kWidth, 1 - kTip.y / kHeight});
}

}  // namespace

std::vector<ArtPicture> DrawBoardArt() {
  return {TileFace(), TileShadow(), SlotBar(), PlayBackground(), Hand()};
}

}  // namespace game::art
