#pragma once
// The pieces every picture is assembled from: the sticker look of ArtStyle.h (rim, lip, lit
// face, gloss), the outlined white glyph of icons, and the named sprite a picture becomes.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "game/art/ArtStyle.h"
#include "game/art/Painter.h"

namespace game::art {

/// One finished picture and the resource path it answers to.
struct ArtPicture {
  std::string path;
  std::shared_ptr<engine::Sprite> sprite;
};

/// The colours of one sticker: its face runs from `light` at the top to `base`, its lip is `lip`.
struct StickerColours {
  engine::Color light;
  engine::Color base;
  engine::Color lip;
};

/// The house's stickers, one set of colours per face colour.
namespace sticker {
inline constexpr StickerColours kCream{palette::kCreamLight, palette::kCream, palette::kSand};
inline constexpr StickerColours kOrange{Hex(0xFFC766), palette::kOrange, palette::kOrangeDark};
inline constexpr StickerColours kWood{Hex(0xD09260), palette::kWood, palette::kWoodDark};
inline constexpr StickerColours kGreen{Hex(0x8DDB6A), palette::kGreen, palette::kGreenDark};
inline constexpr StickerColours kGold{Hex(0xFFE27A), palette::kGold, palette::kGoldDark};
inline constexpr StickerColours kRed{Hex(0xFF8A70), palette::kRed, palette::kRedDark};
}  // namespace sticker

/// A sticker of outline `face`: the ink rim around face and lip, the lip `radius::kLip` below,
/// the lit face and a thin gloss along its top. Everything stays within face grown by the rim,
/// plus the lip below.
void DrawSticker(Painter& painter, const Shape& face, const StickerColours& colours);
/// `glyph` in `fill` with an ink outline `outline` pixels wide and a soft drop below it: how
/// icons sit on buttons.
void DrawGlyph(Painter& painter, const Shape& glyph, engine::Color fill, float outline = 4);

/// The painted picture as a sprite named `path`, at `pixelsPerUnit` with its pivot (0..1 from
/// the bottom left) and 9-slice border.
ArtPicture Finish(std::string path, const Painter& painter, engine::Vec2 pivot = {0.5f, 0.5f},
                  engine::SpriteBorder border = {}, float pixelsPerUnit = 100);

}  // namespace game::art
