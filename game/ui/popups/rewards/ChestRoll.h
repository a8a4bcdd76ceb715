#pragma once
// What a chest holds when it opens: coins always, boosters by chance. Plain rules over a dice
// interface, so tests roll them with any numbers and the chest popup with the engine's seeded
// generator.

#include <vector>

#include "game/profile/ConfigItemShopData.h"

namespace game {

/// Where the roll's numbers come from.
class ChestDice {
 public:
  virtual ~ChestDice() = default;
  /// A whole number from `lo` to `hi`, both included.
  virtual int RangeInclusive(int lo, int hi) = 0;
};

/// The smallest and largest coin reward of a chest.
inline constexpr int kChestCoinsMin = 50;
inline constexpr int kChestCoinsMax = 99;

/// The chest's entries in the order they are shown and granted: coins (50–99), then undo
/// (0–1), suggest (1–2 for a full chest, else 0–1) and shuffle (0–1), each booster only when
/// the roll gave at least one. Every price is 0.
std::vector<ConfigItemShopData> RollChest(bool isFullStar, ChestDice& dice);

}  // namespace game
