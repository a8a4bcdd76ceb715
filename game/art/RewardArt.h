#pragma once
// The chest and reward screens' own pictures: the chest closed and open. Their light rays,
// coin and panels are the shared popup pictures (PopupArt.h).

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// "Sprite/Reward/chest_closed" and "Sprite/Reward/chest_open".
std::vector<ArtPicture> DrawRewardArt();

}  // namespace game::art
