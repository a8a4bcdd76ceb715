/*
 * Passes rewards to the profile one entry at a time and formats counts, so 5 becomes "+5"; nothing
 * is stored here.
 */
#include "game/ui/popups/rewards/RewardGrants.h"

namespace game {

void GrantRewards(const std::vector<ConfigItemShopData>& entries) {
  for (const ConfigItemShopData& entry : entries) Config::BuySucces_ItemShop(entry);
}

std::string RewardCountText(int count) { return "+" + std::to_string(count); }

std::string ChestStarsText(int stars) {
  return std::to_string(stars) + "/" + std::to_string(Config::CHEST_STAR_MAX);
}

}  // namespace game
