#pragma once
// The seven-cell bar as a list of items, left to right: where a new tile goes, which cells form
// a triple, and whether a full bar is lost.

#include <vector>

#include "game/board/rules/ItemData.h"

namespace game {

using BarItems = std::vector<const ItemData*>;

/// Where `item` goes: right after the rightmost cell of the same type, else at the right end.
int FindIndexAddItemTileSlot(const BarItems& bar, const ItemData& item);

/// The first three cells, left to right, holding `item`'s type (fewer when there are fewer).
std::vector<int> FindMatch3(const BarItems& bar, const ItemData& item);

/// How many cells hold this very item.
int CountItemData(const BarItems& bar, const ItemData* item);

/// A full bar in which no item stands three or more times: a triple would still clear it.
bool IsBarLost(const BarItems& bar);

}  // namespace game
