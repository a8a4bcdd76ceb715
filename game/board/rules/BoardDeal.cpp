/*
 * Turns a level's cells into tile records and gives them items. Random choices come from the
 * RandomSource passed in, so the number and order of draws decide the board a seeded run gets.
 * TakeRandom draws without replacement, and emptying a pool through it yields a random order.
 * DealItems overwrites the records' items, so it can run again on the same records.
 */
#include "game/board/rules/BoardDeal.h"

#include <algorithm>
#include <map>

namespace game {

namespace {
/// Removes and returns a random entry of `pool`.
template <class T>
T TakeRandom(std::vector<T>& pool, RandomSource& random) {
  // The upper bound is exclusive, so r is a valid index as long as the pool is not empty.
  const int r = random.Range(0, int(pool.size()));
  T picked = pool[r];
  pool.erase(pool.begin() + r);
  return picked;
}
}  // namespace

std::vector<ConfigTypes::START_MOVE_TYPE> LayerSides(int layerCount, RandomSource& random) {
  using Side = ConfigTypes::START_MOVE_TYPE;
  std::vector<Side> source{Side::TOP, Side::BOTTOM, Side::RIGHT, Side::LEFT};
  std::vector<Side> shuffled;
  while (!source.empty()) shuffled.push_back(TakeRandom(source, random));
  std::vector<Side> sides;
  // With six layers, layers 4 and 5 repeat the sides of layers 0 and 1.
  for (int i = 0; i < layerCount; ++i) sides.push_back(shuffled[i % shuffled.size()]);
  return sides;
}

std::vector<ItemTileData> ReadTileRecords(const std::vector<std::vector<Cell>>& layerCells) {
  std::vector<ItemTileData> records;
  int counter = 0;
  for (int floor = 0; floor < int(layerCells.size()); ++floor) {
    // Sorts a copy, leaving the caller's list alone. Cells (0,1), (1,0), (0,0) are numbered in the
    // order (0,0), (1,0), (0,1).
    std::vector<Cell> cells = layerCells[floor];
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
      return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0];
    });
    for (const Cell& cell : cells) records.emplace_back(floor, ++counter, cell);
  }
  return records;
}

int TallestColumn(const std::vector<std::vector<Cell>>& layerCells) {
  int tallest = -100 - 100 + 1;
  for (const auto& cells : layerCells) {
    std::map<int, std::pair<int, int>> columns;  // x → (lowest, highest) row
    for (const Cell& cell : cells) {
      // The first cell of a column sets both ends and later ones widen them: rows 2, 5 and 3 give
      // (2, 5), a height of 4 with the gap at row 4 counted.
      auto [it, fresh] = columns.try_emplace(cell[0], cell[1], cell[1]);
      it->second.first = std::min(it->second.first, cell[1]);
      it->second.second = std::max(it->second.second, cell[1]);
    }
    for (const auto& [x, rows] : columns) tallest = std::max(tallest, rows.second - rows.first + 1);
  }
  return tallest;
}

bool DealItems(std::vector<ItemTileData>& records, const std::vector<const ItemData*>& items,
               RandomSource& random) {
  const int n = int(records.size());
  if (n % 3 != 0 || items.empty()) return false;
  std::vector<const ItemData*> pool = items;
  std::vector<const ItemData*> shuffled;
  while (!pool.empty()) shuffled.push_back(TakeRandom(pool, random));
  std::vector<const ItemData*> deck;
  // Twelve records and three types make four groups of types 0, 1, 2, 0, so the first shuffled
  // type gets six cards and the others three. The deck ends up exactly as long as the records.
  for (int g = 0; g < n / 3; ++g) deck.insert(deck.end(), 3, shuffled[g % shuffled.size()]);
  for (ItemTileData& record : records) record.itemData = TakeRandom(deck, random);
  return true;
}

void AppendTutorialTiles(std::vector<ItemTileData>& records,
                         const std::vector<const ItemData*>& items, RandomSource& random) {
  const ItemData* item = items[random.Range(0, int(items.size()))];
  const Cell cells[] = {{0, 0}, {-1, 0}, {-2, 0}};
  for (int k = 0; k < 3; ++k) {
    records.emplace_back(1, 100 + k, cells[k]);
    records.back().itemData = item;
  }
}

}  // namespace game
