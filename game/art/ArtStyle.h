#pragma once
// The house style every picture of the game is drawn in: one small warm palette and one set of
// corner radii and rim widths, so that the board, the HUD and the later popups and menus match.
// Lengths are texture pixels at 100 pixels per world unit (a tile is 120 px).
//
// The look: a cream or coloured face with a lighter top, a darker lip under it (a thick
// sticker seen slightly from above), and a thin dark-brown rim. Keep new pictures to these.

#include "engine/core/Math.h"

namespace game::art {

/// A colour from 0xRRGGBB, opaque.
constexpr engine::Color Hex(unsigned rgb, float alpha = 1) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
          alpha};
}

namespace palette {
inline constexpr engine::Color kCream = Hex(0xFFF4DC);       ///< tile and panel faces
inline constexpr engine::Color kCreamLight = Hex(0xFFFCF2);  ///< the lit top of a face
inline constexpr engine::Color kSand = Hex(0xEDCB96);        ///< the lip under a cream face
inline constexpr engine::Color kInk = Hex(0x5B3A22);         ///< rims, outlines, dark text
inline constexpr engine::Color kWood = Hex(0xB8794A);        ///< the bar's frame, the footer
inline constexpr engine::Color kWoodDark = Hex(0x8A5430);    ///< recesses and wood lips
inline constexpr engine::Color kPeach = Hex(0xFFE2B8);       ///< background, top
inline constexpr engine::Color kApricot = Hex(0xF7B883);     ///< background, bottom
inline constexpr engine::Color kOrange = Hex(0xFF9F2E);      ///< booster buttons
inline constexpr engine::Color kOrangeDark = Hex(0xD8691C);  ///< their lip
inline constexpr engine::Color kRed = Hex(0xE8503C);         ///< count badges
inline constexpr engine::Color kRedDark = Hex(0xB8322A);
inline constexpr engine::Color kGreen = Hex(0x5DB548);  ///< add badges, the star meter's fill
inline constexpr engine::Color kGreenDark = Hex(0x3D8A30);
inline constexpr engine::Color kGold = Hex(0xFFCB3D);  ///< lit stars
inline constexpr engine::Color kGoldDark = Hex(0xE08E1B);
inline constexpr engine::Color kMuted = Hex(0xCDBBA5);  ///< dark stars, locked things
inline constexpr engine::Color kMutedDark = Hex(0x9C8A76);
inline constexpr engine::Color kWhite = Hex(0xFFFFFF);
/// The dimming over a covered tile: dark enough to read as "not yet", light enough that the
/// picture under it stays recognisable.
inline constexpr engine::Color kCoverShade = Hex(0x2A1A0E, 0.5f);
}  // namespace palette

namespace radius {
inline constexpr float kTile = 20;   ///< tiles and small square buttons
inline constexpr float kPanel = 28;  ///< panels, plates, the bar
inline constexpr float kRim = 4;     ///< the dark rim around faces
inline constexpr float kLip = 8;     ///< how far the lip shows under a face
inline constexpr float kSlice = 40;  ///< the 9-slice border of panels (≥ kPanel + kRim + kLip)
}  // namespace radius

}  // namespace game::art
