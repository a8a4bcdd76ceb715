#pragma once
// The HUD's pictures: booster button face and icons, pause, count and add badges, lock,
// footer, level caption plate, star meter, and the tutorial panel.

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/HUD/…" picture.
std::vector<ArtPicture> DrawHudArt();

}  // namespace game::art
