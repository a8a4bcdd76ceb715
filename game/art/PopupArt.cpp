/*
 * Paints the pictures used by popups: panels, ribbon, buttons, stars, coin, switch icons and light
 * rays. Small helpers return bare shapes that the picture functions combine, fill from back to
 * front and pass to Finish under a sprite path. Pictures meant to stretch also pass a border that
 * keeps their corners or tails out of the stretched part. DrawPopupArt builds the set and supplies
 * the colours and states that turn one function into several variants.
 */
#include "game/art/PopupArt.h"

#include <cmath>
#include <string>

#include "game/art/ArtStyle.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::SpriteBorder;
using engine::Vec2;

namespace {

// Degrees run counter-clockwise from the right; the sine is negated because y points down. Around
// (50, 52) with radius 27, 45° lands at about (69.1, 32.9), the upper right.
Vec2 OnCircle(Vec2 centre, float r, float degrees) {
  const float a = degrees * engine::kDeg2Rad;
  return centre + Vec2(std::cos(a), -std::sin(a)) * r;
}

ArtPicture PopupPanel() {
  Painter p(240, 240);
  DrawSticker(p, RoundedRect({8, 8, 224, 212}, radius::kPanel + 4), sticker::kCream);
  return Finish("Sprite/Popup/panel", p, {0.5f, 0.5f}, {48, 48, 48, 48});
}

// A recess in the panel for its content: darker sand with a shadow along its top edge.
ArtPicture Inset() {
  Painter p(160, 160);
  const Shape well = RoundedRect({4, 4, 152, 152}, 24);
  p.Fill(Grow(well, 2), Hex(0xE2BF8A));
  p.Fill(well, Paint(Hex(0xF2DDB8), Hex(0xF8E9CC), 4, 60));
  // Taking away a copy moved 7 pixels down leaves a thin strip along the top edge, which the
  // softness of 3 blurs into a shadow.
  p.Fill(Subtract(well, Moved(well, {0, 7})), Color{0.45f, 0.27f, 0.12f, 0.22f}, 3);
  // A border of 34 holds the 4-pixel margin and the corner radius of 24, with the shadow strip
  // inside the top slice.
  return Finish("Sprite/Popup/inset", p, {0.5f, 0.5f}, {34, 34, 34, 34});
}

// A red banner with folded tails at both ends; it stretches sideways between the tails.
ArtPicture TitleRibbon() {
  Painter p(440, 124);
  // The point at (30, 76) pulls the outer edge inwards and makes the swallowtail notch. The right
  // tail mirrors it: each x becomes 440 - x.
  const Shape leftTail = Polygon({{6, 44}, {84, 44}, {84, 108}, {6, 108}, {30, 76}});
  const Shape rightTail = Polygon({{434, 44}, {356, 44}, {356, 108}, {434, 108}, {410, 76}});
  const Shape tails = Union(leftTail, rightTail);
  p.Fill(Moved(Grow(tails, radius::kRim), {0, 3}), Color{0, 0, 0, 0.15f}, 3);
  p.Fill(Grow(tails, radius::kRim), palette::kInk);
  p.Fill(tails, Paint(palette::kRedDark, Hex(0x962620), 44, 108));
  // The folds where the band turns behind itself.
  p.Fill(
      Union(Polygon({{64, 92}, {84, 92}, {84, 108}}), Polygon({{376, 92}, {356, 92}, {356, 108}})),
      Hex(0x6E1A16));
  DrawSticker(p, RoundedRect({52, 14, 336, 78}, 16), sticker::kRed);
  // The tails end at x 84 and 356, outside the stretched middle from 100 to 340, so widening the
  // ribbon leaves them unchanged.
  return Finish("Sprite/Popup/ribbon", p, {0.5f, 0.5f}, {100, 0, 100, 0});
}

ArtPicture WideButton(const std::string& colour, const StickerColours& colours) {
  Painter p(240, 112);
  DrawSticker(p, RoundedRect({8, 8, 224, 88}, 32), colours);
  // The border leaves 112 - 60 - 44 = 8 rows and 240 - 96 = 144 columns to stretch. The sides
  // cover the margin and the corner, 8 + 32 = 40.
  return Finish("Sprite/Popup/btn_" + colour, p, {0.5f, 0.5f}, {48, 60, 48, 44});
}

ArtPicture CloseButton() {
  Painter p(110, 118);
  DrawSticker(p, Circle({55, 52}, 45), sticker::kRed);
  DrawGlyph(p, Union(Capsule({39, 36}, {71, 68}, 7), Capsule({71, 36}, {39, 68}, 7)),
            palette::kWhite, 3);
  return Finish("Sprite/Popup/btn_close", p);
}

// The shade behind a popup: warm and dark, a little deeper towards the edges.
ArtPicture Dim() {
  Painter p(64, 64);
  // The rectangle reaches 8 pixels beyond the picture, so its smoothed edge falls outside and the
  // shade has no pale border.
  p.Fill(RoundedRect({-8, -8, 80, 80}, 0), Hex(0x2A1A0E, 0.5f));
  // The hole's blurred edge runs from radius 19 to 41. The extra shade is thus absent in the
  // middle, a little over half at the middle of a side and full in the corners.
  p.Fill(Subtract(RoundedRect({-40, -40, 144, 144}, 0), Circle({32, 32}, 30)), Hex(0x1A0F08, 0.25f),
         22);
  return Finish("Sprite/Popup/dim", p);
}

ArtPicture BigStar(const char* path, const StickerColours& colours) {
  Painter p(220, 220);
  // Both stars use this same geometry, so the lit one covers the unlit one exactly when placed
  // over it.
  const Shape star = Grow(Star({110, 112}, 84, 38, 5), 8);
  // A second ink copy 8 pixels lower shows beneath the star as a thick base.
  p.Fill(Moved(Grow(star, 6), {0, 8}), palette::kInk);
  p.Fill(Grow(star, 6), palette::kInk);
  p.Fill(star, Paint(colours.light, colours.base, 30, 190));
  // This tint and the white one below are inset by 18 and 22 pixels from the star's edge and moved
  // by less than that, so they stay within its face. One moves down for shade, the other up and
  // left for light.
  p.Fill(Moved(Grow(Star({110, 112}, 84, 38, 5), -10), {0, 10}),
         Color{colours.lip.r, colours.lip.g, colours.lip.b, 0.45f}, 6);
  p.Fill(Moved(Grow(Star({110, 112}, 84, 38, 5), -14), {-4, -6}), Color{1, 1, 1, 0.3f}, 5);
  p.Fill(Circle({82, 76}, 9), Color{1, 1, 1, 0.7f}, 3);
  return Finish(path, p);
}

ArtPicture Coin() {
  Painter p(100, 104);
  const Vec2 c{50, 50};
  p.Fill(Circle({50, 54}, 46), palette::kInk);
  p.Fill(Circle(c, 46), palette::kInk);
  // The dark gold disc ends at y 95 and the face at 90, so a rim shows at the bottom; at the top
  // the face reaches y 10 and hides it.
  p.Fill(Circle({50, 53}, 42), palette::kGoldDark);
  p.Fill(Circle(c, 40), Paint(Hex(0xFFE27A), palette::kGold, 12, 88));
  p.Fill(Outline(Circle(c, 30), 3.5f), palette::kGoldDark);
  p.Fill(Grow(Star(c, 19, 8, 5), 2), Paint(palette::kGoldDark, Hex(0xF0A526), 30, 70));
  p.Fill(Arc(c, 35, 3, 110, 160), Color{1, 1, 1, 0.7f});
  return Finish("Sprite/Popup/coin", p);
}

Shape Speaker() {
  // The cone starts at x 30, inside the box that ends at 34, so the two merge into one outline.
  return Union(RoundedRect({14, 38, 20, 26}, 4), Polygon({{30, 40}, {54, 20}, {54, 82}, {30, 62}}));
}

Shape Notes() {
  const Shape heads = Union(Circle({32, 74}, 12), Circle({70, 66}, 12));
  // The stems stand 10 pixels right of the head centres, inside the radius of 12, and their upper
  // ends lie within the slanted beam, so the union is one connected shape.
  const Shape stems = Union(Capsule({42, 74}, {42, 28}, 4.5f), Capsule({80, 66}, {80, 20}, 4.5f));
  return Union(Union(heads, stems), Polygon({{38, 22}, {84, 12}, {84, 28}, {38, 38}}));
}

// A switch icon: the glyph in white when on, greyed with a red slash across it when off.
ArtPicture SwitchIcon(const std::string& what, const Shape& glyph, bool on) {
  Painter p(100, 100);
  if (on) {
    DrawGlyph(p, glyph, palette::kWhite);
  } else {
    DrawGlyph(p, glyph, palette::kMuted);
    // The slash is a separate glyph drawn second, so its own outline sets it off from the greyed
    // icon.
    DrawGlyph(p, Capsule({18, 84}, {84, 16}, 5), palette::kRed, 3);
  }
  return Finish("Sprite/Popup/icon_" + what + (on ? "_on" : "_off"), p);
}

Shape SoundWaves() {
  // The arcs are centred on the middle of the cone's mouth (x 54, y 20 to 82), so the waves seem
  // to leave the speaker.
  return Union(Arc({54, 51}, 16, 4.5f, -50, 50), Arc({54, 51}, 31, 4.5f, -50, 50));
}

ArtPicture HomeIcon() {
  Painter p(100, 100);
  const Shape roof = Grow(Polygon({{50, 12}, {88, 46}, {12, 46}}), 2);
  // The doorway reaches y 88, past the wall's lower edge at 86, so the door is open at the bottom
  // and no sliver of wall remains.
  const Shape body = Subtract(RoundedRect({24, 40, 52, 46}, 6), RoundedRect({42, 58, 16, 30}, 4));
  DrawGlyph(p, Union(roof, body), palette::kWhite);
  return Finish("Sprite/Popup/icon_home", p);
}

// A circular arrow: a bow round the centre open at the upper right, its head carrying on
// along the bow.
ArtPicture RestartIcon() {
  Painter p(100, 100);
  const Vec2 c{50, 52};
  constexpr float r = 27, endDegrees = 45;
  const Vec2 end = OnCircle(c, r, endDegrees);
  const float a = endDegrees * engine::kDeg2Rad;
  // The direction of travel on the circle for a growing angle, the derivative of (cos, -sin). At
  // 45° it is about (-0.71, -0.71), up and to the left.
  const Vec2 along{-std::sin(a), -std::cos(a)};  // counter-clockwise on screen
  const Vec2 across{-along.y, along.x};
  const Shape head = Grow(
      Polygon({end + along * 18, end - along * 6 + across * 17, end - along * 6 - across * 17}), 2);
  // The bow covers 292°, from -255° to 37°, which leaves the gap between 37° and 105°. It stops 8°
  // (about 3.8 pixels) before the head's anchor; the head's base lies 6 pixels back, so the two
  // overlap.
  DrawGlyph(p, Union(Arc(c, r, 7.5f, endDegrees - 300, endDegrees - 8), head), palette::kWhite);
  return Finish("Sprite/Popup/icon_restart", p);
}

ArtPicture NextIcon() {
  Painter p(100, 100);
  DrawGlyph(p, Grow(Polygon({{32, 22}, {80, 50}, {32, 78}}), 4), palette::kWhite);
  return Finish("Sprite/Popup/icon_next", p);
}

// Soft light rays from the centre, brightest near it: wedges of several lengths laid over
// one another.
ArtPicture Rays() {
  Painter p(400, 400);
  const Vec2 c{200, 200};
  constexpr int kRays = 12;
  // Eight lengths, 200 down to 60, are stacked. The inner part of a ray gets eight layers, 1 -
  // 0.93⁸ ≈ 0.44 opacity, and its tip one layer of 0.07, so it fades outwards in steps.
  for (float length = 200; length > 40; length -= 20) {
    for (int i = 0; i < kRays; ++i) {
      // Rays are 30° apart and 16° wide, which leaves 14° of gap between neighbours.
      const float at = i * 360.0f / kRays;
      p.Fill(Polygon({c, OnCircle(c, length, at - 8), OnCircle(c, length, at + 8)}),
             Color{1, 0.95f, 0.7f, 0.07f}, 6);
    }
  }
  // The softness of 60 spreads the edge from radius 40 to 100, so the glow melts into the rays.
  p.Fill(Circle(c, 70), Color{1, 0.97f, 0.8f, 0.35f}, 60);
  return Finish("Sprite/Popup/rays", p);
}

}  // namespace

std::vector<ArtPicture> DrawPopupArt() {
  // For sound, the off icon is the speaker without its waves; for music, both states share the
  // same notes and differ in colour and slash.
  return {PopupPanel(),
          Inset(),
          TitleRibbon(),
          WideButton("green", {Hex(0x9BE26F), palette::kGreen, palette::kGreenDark}),
          WideButton("orange", {Hex(0xFFC766), palette::kOrange, palette::kOrangeDark}),
          WideButton("blue", {Hex(0x86D4FF), Hex(0x3C9BE0), Hex(0x2767A8)}),
          WideButton("red", sticker::kRed),
          CloseButton(),
          Dim(),
          BigStar("Sprite/Popup/star_on", {Hex(0xFFE27A), palette::kGold, palette::kGoldDark}),
          BigStar("Sprite/Popup/star_off", {Hex(0xE6DACB), palette::kMuted, palette::kMutedDark}),
          Coin(),
          SwitchIcon("sound", Union(Speaker(), SoundWaves()), true),
          SwitchIcon("sound", Speaker(), false),
          SwitchIcon("music", Notes(), true),
          SwitchIcon("music", Notes(), false),
          HomeIcon(),
          RestartIcon(),
          NextIcon(),
          Rays()};
}

}  // namespace game::art
