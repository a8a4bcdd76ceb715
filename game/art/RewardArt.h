#pragma once
// The chest and reward screens' pictures: the chest closed and open, the turning light rays,
// the reward tile's frame, the coin, and a sparkle.

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Reward/…" picture: chest_closed, chest_open, light_rays, tile_frame, coin,
/// sparkle.
std::vector<ArtPicture> DrawRewardArt();

}  // namespace game::art
