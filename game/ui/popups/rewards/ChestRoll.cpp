/*
 * Draws the four amounts first and filters afterwards, so the dice are asked four times in a fixed
 * order whatever they return.
 */
#include "game/ui/popups/rewards/ChestRoll.h"

namespace game {

std::vector<ConfigItemShopData> RollChest(bool isFullStar, ChestDice& dice) {
  using SHOPITEM = Config::SHOPITEM;
  std::vector<ConfigItemShopData> entries;
  entries.push_back({SHOPITEM::COIN, dice.RangeInclusive(kChestCoinsMin, kChestCoinsMax), 0});
  const int undo = dice.RangeInclusive(0, 1);
  const int suggest = isFullStar ? dice.RangeInclusive(1, 2) : dice.RangeInclusive(0, 1);
  const int shuffle = dice.RangeInclusive(0, 1);
  // Rolls of 60, 0, 1 and 1 give coins 60, suggest 1 and shuffle 1; undo is left out.
  for (const ConfigItemShopData& booster : {ConfigItemShopData{SHOPITEM::UNDO, undo, 0},
                                            ConfigItemShopData{SHOPITEM::SUGGEST, suggest, 0},
                                            ConfigItemShopData{SHOPITEM::SHUFFLE, shuffle, 0}})
    if (booster.countItem >= 1) entries.push_back(booster);
  return entries;
}

}  // namespace game
