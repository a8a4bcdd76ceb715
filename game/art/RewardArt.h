#pragma once
// The chest and reward screens' pictures: the chest closed and open, and the reward tile's
// frame. Their light rays and coin are the shared popup pictures (PopupArt.h).

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Reward/…" picture: chest_closed, chest_open and tile_frame.
std::vector<ArtPicture> DrawRewardArt();

}  // namespace game::art
