#pragma once
// The first scenes' pictures: the orchard background of the loading scene and the menu, the
// game's logo, the menu's round and wide buttons with their icons, the chest button, the coin
// plate and coin, the gift, and the window icon.

#include <cstdint>
#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Menu/…" picture.
std::vector<ArtPicture> DrawMenuArt();

/// The window icon: the logo's fruit trio on a cream tile, `size` pixels square, straight-alpha
/// RGBA rows from the top.
std::vector<std::uint8_t> DrawWindowIcon(int size);

}  // namespace game::art
