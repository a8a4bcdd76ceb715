#include "game/art/SelectionArt.h"

#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

// A level tile is drawn at 130 × 140 px and shown at about 100 canvas units: a square sticker
// with room for its lip.
constexpr Rect kCellFace{7, 5, 116, 116};

ArtPicture LevelCell(const char* path, const StickerColours& colours) {
  Painter p(130, 140);
  DrawSticker(p, RoundedRect(kCellFace, radius::kTile + 4), colours);
  return Finish(path, p);
}

ArtPicture CurrentCell() {
  Painter p(130, 140);
  // A gold halo around the orange face marks where the player stands.
  p.Fill(Grow(RoundedRect({7, 5, 116, 124}, radius::kTile + 4), 6), Hex(0xFFE27A, 0.9f), 4);
  DrawSticker(p, RoundedRect(kCellFace, radius::kTile + 4),
              {Hex(0xFFC766), palette::kOrange, palette::kOrangeDark});
  return Finish("Sprite/Selection/cell_current", p);
}

// The grid sits in a sunken wooden well; stretched by its 9-slice border to any size.
ArtPicture GridWell() {
  Painter p(160, 160);
  const Shape well = RoundedRect({4, 4, 152, 152}, radius::kPanel);
  p.Fill(well, palette::kInk);
  p.Fill(Grow(well, -3), Paint(Hex(0xE7C48F), Hex(0xF3DCB4), 7, 153));
  const Shape inner = Grow(well, -3);
  p.Fill(Subtract(inner, Moved(inner, {0, 10})), Color{0.36f, 0.23f, 0.13f, 0.3f}, 5);
  return Finish("Sprite/Selection/grid_well", p, {0.5f, 0.5f}, {44, 44, 44, 44});
}

// One settings row: a light plate with a soft lip, sliced sideways.
ArtPicture RowPlate() {
  Painter p(200, 110);
  DrawSticker(p, RoundedRect({6, 6, 188, 86}, radius::kPanel),
              {palette::kCreamLight, Hex(0xFFF0D0), palette::kSand});
  return Finish("Sprite/Selection/row_plate", p, {0.5f, 0.5f}, {44, 0, 44, 0});
}

// The switch: a pill track with a round knob, green with the knob right when on, muted with
// the knob left when off.
ArtPicture Switch(const char* path, bool on) {
  Painter p(150, 86);
  const Rect track{6, 8, 138, 62};
  const Shape pill = RoundedRect(track, track.height / 2);
  p.Fill(Moved(Grow(pill, radius::kRim), {0, 5}), palette::kInk);
  p.Fill(Grow(pill, radius::kRim), palette::kInk);
  const Color light = on ? Hex(0x9BE26F) : Hex(0xE6DACB);
  const Color base = on ? palette::kGreen : palette::kMuted;
  p.Fill(pill, Paint(on ? palette::kGreenDark : palette::kMutedDark, base, track.y, track.y + 22));
  p.Fill(Grow(pill, -5), Paint(base, light, track.y, track.yMax()));
  const Vec2 knob{on ? track.xMax() - 31 : track.x + 31, track.y + 31};
  p.Fill(Moved(Circle(knob, 25), {0, 4}), Color{0, 0, 0, 0.25f}, 3);
  p.Fill(Circle(knob, 27), palette::kInk);
  p.Fill(Circle(knob, 24), Paint(palette::kWhite, palette::kCream, knob.y - 24, knob.y + 24));
  p.Fill(Circle(knob - Vec2{6, 8}, 7), Color{1, 1, 1, 0.8f}, 3);
  return Finish(path, p);
}

// The rows' glyphs, white with an ink outline on an orange disc.
void GlyphDisc(Painter& p) {
  DrawSticker(p, Circle({50, 46}, 40), {Hex(0xFFC766), palette::kOrange, palette::kOrangeDark});
}

ArtPicture SpeakerGlyph() {
  Painter p(100, 104);
  GlyphDisc(p);
  const Shape body =
      Union(RoundedRect({24, 36, 16, 22}, 3), Polygon({{36, 38}, {54, 24}, {54, 70}, {36, 56}}));
  const Shape waves = Union(Arc({52, 47}, 13, 3.5f, -40, 40), Arc({52, 47}, 23, 3.5f, -40, 40));
  DrawGlyph(p, Union(body, waves), palette::kWhite, 3);
  return Finish("Sprite/Selection/icon_sound", p);
}

ArtPicture NoteGlyph() {
  Painter p(100, 104);
  GlyphDisc(p);
  const Shape heads = Union(Circle({36, 64}, 9), Circle({64, 58}, 9));
  const Shape stems = Union(Capsule({43, 64}, {43, 28}, 3.5f), Capsule({71, 58}, {71, 22}, 3.5f));
  const Shape beam = Polygon({{40, 24}, {74, 17}, {74, 29}, {40, 36}});
  DrawGlyph(p, Union(Union(heads, stems), beam), palette::kWhite, 3);
  return Finish("Sprite/Selection/icon_music", p);
}

// Fair deals: a shield with a tick, "every board can be cleared".
ArtPicture FairGlyph() {
  Painter p(100, 104);
  GlyphDisc(p);
  const Shape shield = Polygon({{50, 18}, {74, 27}, {72, 50}, {50, 74}, {28, 50}, {26, 27}});
  DrawGlyph(p, Grow(shield, 2), palette::kWhite, 3);
  p.Fill(Union(Capsule({38, 46}, {47, 55}, 4.5f), Capsule({47, 55}, {63, 36}, 4.5f)),
         palette::kGreen);
  return Finish("Sprite/Selection/icon_fair", p);
}

}  // namespace

std::vector<ArtPicture> DrawSelectionArt() {
  return {LevelCell("Sprite/Selection/cell_open",
                    {palette::kCreamLight, palette::kCream, palette::kSand}),
          CurrentCell(),
          LevelCell("Sprite/Selection/cell_locked",
                    {Hex(0xE6DACB), palette::kMuted, palette::kMutedDark}),
          GridWell(),
          RowPlate(),
          Switch("Sprite/Selection/switch_on", true),
          Switch("Sprite/Selection/switch_off", false),
          SpeakerGlyph(),
          NoteGlyph(),
          FairGlyph()};
}

}  // namespace game::art
