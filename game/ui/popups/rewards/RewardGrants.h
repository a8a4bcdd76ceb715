#pragma once
// Granting a reward list and the texts the reward screens show: plain rules over the profile.

#include <string>
#include <vector>

#include "game/profile/ConfigItemShopData.h"

namespace game {

/// Grants every entry in list order (coins with their notice, boosters to their counts); no
/// price is charged.
void GrantRewards(const std::vector<ConfigItemShopData>& entries);

/// A reward tile's count: "+{count}".
std::string RewardCountText(int count);

/// The chest button's caption: "{stars}/{CHEST_STAR_MAX}".
std::string ChestStarsText(int stars);

}  // namespace game
