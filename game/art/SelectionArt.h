#pragma once
// The level list's and the settings' pictures: level tiles (passed, current, locked), the
// grid's recessed well, the settings rows and their on/off switch, and the rows' glyphs.

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Selection/…" picture.
std::vector<ArtPicture> DrawSelectionArt();

}  // namespace game::art
