/*
 * Answers questions about the bar without changing it. Some functions compare itemType and others
 * pointers, which agree because each type has one ItemData.
 */
#include "game/board/rules/SlotBarRules.h"

#include <algorithm>

namespace game {

namespace {
constexpr int kSlotCount = 7;
}

// Keeps equal items side by side: in a bar A, B, B another A goes to index 1 and another B to
// index 3.
int FindIndexAddItemTileSlot(const BarItems& bar, const ItemData& item) {
  for (int i = int(bar.size()) - 1; i >= 0; --i)
    if (bar[i]->itemType == item.itemType) return i + 1;
  return int(bar.size());
}

std::vector<int> FindMatch3(const BarItems& bar, const ItemData& item) {
  std::vector<int> cells;
  for (int i = 0; i < int(bar.size()) && cells.size() < 3; ++i)
    if (bar[i]->itemType == item.itemType) cells.push_back(i);
  return cells;
}

int CountItemData(const BarItems& bar, const ItemData* item) {
  return int(std::count(bar.begin(), bar.end(), item));
}

// Seven cells split 2, 2, 2, 1 are lost; a split of 3, 2, 2 is not.
bool IsBarLost(const BarItems& bar) {
  if (int(bar.size()) < kSlotCount) return false;
  return std::none_of(bar.begin(), bar.end(),
                      [&](const ItemData* item) { return CountItemData(bar, item) >= 3; });
}

}  // namespace game
