#pragma once
// The shops' pictures beside the shared popup look: the coin pack pictures of the catalogue's
// icons ("coins1" … "coins9", a pile that grows with the number), the entry cards, the buy and
// free price pills, the booster plate of the buy-booster popup, the daily gift and its clock.
// Everything under "Sprite/Shop/".

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Shop/…" picture.
std::vector<ArtPicture> DrawShopArt();

}  // namespace game::art
