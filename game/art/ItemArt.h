#pragma once
// The item pictures of both themes: "Sprite/fruits/1" … "/20" are glyphs of the colour emoji
// font, chosen for outlines that stay apart without colour; "Sprite/test/1" … "/20" are
// numbers on distinct coloured shapes.

#include <string_view>
#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// The number of item pictures in each theme (item types 1 to 20).
inline constexpr int kItemCount = 20;

/// The emoji (UTF-8) shown for fruit item `item` (1 to kItemCount).
std::string_view FruitGlyph(int item);

/// "Sprite/fruits/<n>" for every item. Throws engine::FontError without the emoji font.
std::vector<ArtPicture> DrawFruitArt();
/// "Sprite/test/<n>" for every item. Throws engine::FontError without the default font.
std::vector<ArtPicture> DrawTestArt();

}  // namespace game::art
