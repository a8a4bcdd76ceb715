#pragma once
// The shops' pictures: the coin pack pictures of the catalogue's icons ("coins1" … "coins9", a
// pile that grows with the number), a small coin, the entry card, the price tag and buy
// button, the booster cards of the buy-booster popup, the daily gift and the starter offer's
// ribbon. Everything under "Sprite/Shop/".

#include <vector>

#include "game/art/HouseStyle.h"

namespace game::art {

/// Every "Sprite/Shop/…" picture.
std::vector<ArtPicture> DrawShopArt();

}  // namespace game::art
