/*
 * Paints the HUD's pictures, each on a canvas of its own whose y runs down, which is why points on
 * a circle use a negated sine. A picture's parts are merged into shapes, painted back to front
 * with the house helpers or plain fills, and handed to Finish to become a sprite. The pictures can
 * be drawn in any order; the star meter's track and fill must keep matching measures, so both
 * start from the same rectangle.
 */
#include "game/art/HudArt.h"

#include <cmath>

#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::SpriteBorder;
using engine::Vec2;

namespace {

// An arrow head: a triangle with its tip at `tip`, pointing along `direction` (unit).
Shape ArrowHead(Vec2 tip, Vec2 direction, float length, float halfWidth) {
  const Vec2 base = tip - direction * length;
  const Vec2 normal{-direction.y, direction.x};
  // The final growth pushes the outline 1.5 px beyond the given measures: a tip at x 92 reaches
  // about x 93.5.
  return Grow(Polygon({tip, base + normal * halfWidth, base - normal * halfWidth}), 1.5f);
}

ArtPicture BoosterButton() {
  Painter p(160, 170);
  // The face ends at y 148; lip and rim take it to 160, inside the 170 px canvas.
  DrawSticker(p, Circle({80, 78}, 70), sticker::kOrange);
  return Finish("Sprite/HUD/btn_booster", p);
}

ArtPicture UndoIcon() {
  Painter p(100, 100);
  // A bow over the top from the right, ending in a head that points down on the left.
  const Vec2 centre{54, 56};
  const float r = 26;
  const Shape bow = Arc(centre, r, 8, -50, 170);
  const float end = 170 * engine::kDeg2Rad;
  const Vec2 endPoint = centre + Vec2(std::cos(end), -std::sin(end)) * r;
  // (-0.17, 0.98) is the bow's direction of travel at 170°, so the head continues the curve. The
  // bow ends near (28.4, 51.5) and the tip lies 20 px further, near (25, 71). As the head is 26 px
  // long, its base reaches 6 px back over the bow and leaves no gap.
  const Shape head = ArrowHead(endPoint + Vec2(-0.17f, 0.98f) * 20, {-0.17f, 0.98f}, 26, 18);
  DrawGlyph(p, Union(bow, head), palette::kWhite);
  return Finish("Sprite/HUD/icon_undo", p);
}

ArtPicture SuggestIcon() {
  Painter p(100, 100);
  const Shape glass =
      Union(Circle({50, 42}, 24), Polygon({{36, 56}, {64, 56}, {59, 70}, {41, 70}}));
  const Shape base = RoundedRect({38, 72, 24, 16}, 6);
  Shape rays = Capsule({50, 6}, {50, 10}, 3.5f);
  // With the upright ray above, these fan out symmetrically around 90°. At 30° the ray starts 34
  // px from the bulb's centre, near (79.4, 25).
  for (float angle : {30.0f, 60.0f, 120.0f, 150.0f}) {
    const float a = angle * engine::kDeg2Rad;
    const Vec2 d{std::cos(a), -std::sin(a)};
    rays = Union(rays, Capsule(Vec2{50, 42} + d * 34, Vec2{50, 42} + d * 40, 3.5f));
  }
  DrawGlyph(p, Union(Union(glass, base), rays), palette::kWhite);
  // The glow and the line across the base go on after the glyph, whose white fill would otherwise
  // hide them.
  p.Fill(Circle({50, 42}, 15), Color{1, 0.86f, 0.35f, 0.9f}, 8);
  p.Fill(Capsule({40, 79}, {60, 79}, 1.6f), palette::kInk);
  return Finish("Sprite/HUD/icon_suggest", p);
}

ArtPicture ShuffleIcon() {
  Painter p(100, 100);
  // Two arrows that cross, both heads pointing right.
  const Shape down = Union(Union(Capsule({12, 30}, {30, 30}, 7), Capsule({30, 30}, {62, 70}, 7)),
                           Capsule({62, 70}, {72, 70}, 7));
  const Shape up = Union(Union(Capsule({12, 70}, {30, 70}, 7), Capsule({30, 70}, {62, 30}, 7)),
                         Capsule({62, 30}, {72, 30}, 7));
  const Shape heads =
      Union(ArrowHead({92, 30}, {1, 0}, 24, 17), ArrowHead({92, 70}, {1, 0}, 24, 17));
  // Merging everything before the outline is drawn keeps ink lines out of the crossing and the
  // joints. The shafts end at x 72, inside heads that begin at x 68.
  DrawGlyph(p, Union(Union(down, up), heads), palette::kWhite);
  return Finish("Sprite/HUD/icon_shuffle", p);
}

ArtPicture PauseButton() {
  Painter p(120, 130);
  DrawSticker(p, RoundedRect({6, 6, 108, 108}, radius::kTile + 6), sticker::kOrange);
  DrawGlyph(p, Union(RoundedRect({36, 32, 18, 56}, 6), RoundedRect({66, 32, 18, 56}, 6)),
            palette::kWhite);
  return Finish("Sprite/HUD/btn_pause", p);
}

// A round badge with a white ring; stretched sideways (its only border) it becomes a pill
// for longer counts.
void DrawBadge(Painter& p, Color light, Color base) {
  // The rings are what each smaller disc leaves uncovered: 3 px of ink, then 5 px of white around
  // the coloured centre.
  p.Fill(Circle({32, 32}, 31), palette::kInk);
  p.Fill(Circle({32, 32}, 28), palette::kWhite);
  p.Fill(Circle({32, 32}, 23), Paint(light, base, 9, 55));
}

ArtPicture CountBadge() {
  Painter p(64, 64);
  DrawBadge(p, Hex(0xFF7A5C), palette::kRed);
  // Borders of 31 px on a 64 px picture leave a 2 px middle column to stretch, so the round ends
  // keep their shape.
  return Finish("Sprite/HUD/badge_count", p, {0.5f, 0.5f}, {31, 0, 31, 0});
}

ArtPicture AddBadge() {
  Painter p(64, 64);
  DrawBadge(p, Hex(0x86D66C), palette::kGreen);
  DrawGlyph(p, Union(Capsule({21, 32}, {43, 32}, 4.5f), Capsule({32, 21}, {32, 43}, 4.5f)),
            palette::kWhite, 2.5f);
  return Finish("Sprite/HUD/badge_add", p);
}

ArtPicture Lock() {
  Painter p(100, 120);
  // The legs stand at x 28 and 72, which is 50 ± 22, where the half circle ends, and share its
  // thickness of 7, so the three parts join smoothly.
  const Shape shackle = Union(Arc({50, 44}, 22, 7, 0, 180), Union(Capsule({28, 44}, {28, 60}, 7),
                                                                  Capsule({72, 44}, {72, 60}, 7)));
  p.Fill(Grow(shackle, 4), palette::kInk);
  p.Fill(shackle, Paint(Hex(0xE9E1D6), palette::kMutedDark, 15, 60));
  // Painted after the shackle so that the body, whose face starts at y 54, covers the leg ends at
  // y 60.
  DrawSticker(p, RoundedRect({16, 54, 68, 50}, 12),
              {Hex(0xFFDF73), palette::kGold, palette::kGoldDark});
  p.Fill(Union(Circle({50, 72}, 7), Polygon({{46, 74}, {54, 74}, {57, 92}, {43, 92}})),
         palette::kInk);
  return Finish("Sprite/HUD/lock", p);
}

// The strip under the bar that carries the booster buttons: a cream panel with rounded top
// corners that runs off the bottom of the screen.
ArtPicture Footer() {
  Painter p(240, 160);
  // The panel reaches y 206 on a canvas 160 px high, so its lower corners and bottom rim are cut
  // off and the sides run straight to the edge.
  const Shape panel = RoundedRect({4, 6, 232, 200}, radius::kPanel + 8);
  p.Fill(Grow(panel, radius::kRim), palette::kInk);
  p.Fill(panel, Paint(palette::kCreamLight, palette::kCream, 6, 60));
  const Shape inner = Grow(panel, -3);
  p.Fill(Subtract(inner, Moved(inner, {0, 5})), Color{1, 1, 1, 0.7f});
  return Finish("Sprite/HUD/footer", p, {0.5f, 0.5f}, {48, 4, 48, 56});
}

ArtPicture LevelCaption() {
  Painter p(300, 100);
  // A radius of 39 is half the height of 78, which makes a pill. Its left end curves from x 6 to
  // 45, within the 48 px border that stays unstretched.
  DrawSticker(p, RoundedRect({6, 6, 288, 78}, 39), sticker::kWood);
  return Finish("Sprite/HUD/level_caption", p, {0.5f, 0.5f}, {48, 0, 48, 0});
}

// The star meter's track and its fill: the same size, the fill inset by the track's rim, so
// that a fill placed over the track (sliced or filled from the left) sits in its groove.
constexpr Rect kTrack{2, 2, 396, 52};
// Wider than the 4 px of ink around the groove, so 3 px of groove stay visible around a full fill.
constexpr float kTrackRim = 7;

ArtPicture StarBarBackground() {
  Painter p(400, 56);
  const Shape track = RoundedRect(kTrack, kTrack.height / 2);
  p.Fill(track, palette::kInk);
  p.Fill(Grow(track, -4), Paint(palette::kWoodDark, Hex(0xA66E44), 6, 50));
  // The track's round end finishes at x 2 + 26 = 28, exactly at the border. The fill needs the
  // same borders, or the two would stretch differently.
  return Finish("Sprite/HUD/star_bar_bg", p, {0.5f, 0.5f}, {28, 0, 28, 0});
}

ArtPicture StarBarFill() {
  Painter p(400, 56);
  // Insetting y 2 to 54 by 7 gives 9 to 47, the span of the gradient below; change them together.
  const Shape fill = Grow(RoundedRect(kTrack, kTrack.height / 2), -kTrackRim);
  p.Fill(fill, Paint(Hex(0x9BE26F), palette::kGreenDark, 9, 47));
  const Shape gloss = RoundedRect({22, 13, 356, 8}, 4);
  p.Fill(gloss, Color{1, 1, 1, 0.45f});
  return Finish("Sprite/HUD/star_bar_fill", p, {0.5f, 0.5f}, {28, 0, 28, 0});
}

ArtPicture StarPicture(const char* path, const StickerColours& colours) {
  Painter p(100, 100);
  // Growing the star by 4 softens its points. With the rim, a point reaches about 38 + 4 + 4 = 46
  // px from the centre, just inside the canvas.
  const Shape star = Grow(Star({50, 50}, 38, 17, 5), 4);
  p.Fill(Moved(Grow(star, radius::kRim), {0, 4}), palette::kInk);
  p.Fill(Grow(star, radius::kRim), palette::kInk);
  p.Fill(star, Paint(colours.light, colours.base, 10, 88));
  // A smaller star shifted up and to the left gives a faint, soft highlight that stays clear of
  // the rim.
  p.Fill(Moved(Grow(Star({50, 50}, 38, 17, 5), -6), {-2, -3}), Color{1, 1, 1, 0.25f}, 3);
  return Finish(path, p);
}

ArtPicture TutorialPanel() {
  Painter p(360, 180);
  DrawSticker(p, RoundedRect({6, 6, 348, 156}, radius::kPanel), sticker::kCream);
  const float slice = radius::kSlice + 4;
  return Finish("Sprite/HUD/tut_panel", p, {0.5f, 0.5f}, {slice, slice, slice, slice});
}

}  // namespace

// Every path here has to start with "Sprite/HUD/", the prefix the group is registered under in
// GameArt.cpp; one that doesn't makes the conversion throw, and the whole HUD group is left out.
std::vector<ArtPicture> DrawHudArt() {
  return {BoosterButton(),
          UndoIcon(),
          SuggestIcon(),
          ShuffleIcon(),
          PauseButton(),
          CountBadge(),
          AddBadge(),
          Lock(),
          Footer(),
          LevelCaption(),
          StarBarBackground(),
          StarBarFill(),
          StarPicture("Sprite/HUD/star_on", {Hex(0xFFE27A), palette::kGold, palette::kGoldDark}),
          StarPicture("Sprite/HUD/star_off", {Hex(0xE6DACB), palette::kMuted, palette::kMutedDark}),
          TutorialPanel()};
}

}  // namespace game::art
