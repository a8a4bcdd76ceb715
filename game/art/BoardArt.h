#pragma once
// The board's pictures: the tile face and the dimming over a covered tile, the bar, the scene
// background and the guiding hand.

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// "Sprite/Tile/tile_bg", "Sprite/Tile/tile_shadow", "Sprite/Board/slot_bg",
/// "Sprite/Board/play_bg" and "Sprite/Hand/hand".
std::vector<ArtPicture> DrawBoardArt();

}  // namespace game::art
