/*
 * Flattens the layout's layers into tile records, has the board's dealing code assign items to
 * them from the given random source, and reads the item types back in record order. The guided
 * tiles are added only after the main deal has succeeded.
 */
#include "game/solver/LevelDeal.h"

#include "game/board/rules/BoardDeal.h"

namespace game::solver {

int SeededRandom::Range(int lo, int hi) {
  // The distribution includes both its ends, so hi - 1 keeps hi out: Range(0, 3) gives 0, 1 or 2.
  // An empty range returns lo without using up a draw.
  return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
}

float SeededRandom::Range(float lo, float hi) {
  return std::uniform_real_distribution<float>(lo, hi)(engine_);
}

std::vector<int> DealLevelFaces(const levels::LevelLayout& layout, RandomSource& random) {
  std::vector<std::vector<Cell>> layerCells;
  for (const levels::LevelLayer& layer : layout.layers) layerCells.push_back(layer.cells);
  std::vector<ItemTileData> records = ReadTileRecords(layerCells);
  std::vector<const ItemData*> items;
  for (int value : layout.items)
    if (const ItemData* item = ItemData::OfValue(value)) items.push_back(item);
  if (!DealItems(records, items, random)) return {};
  if (layout.level == 1 && static_cast<int>(layout.layers.size()) > levels::kGuidedLayer)
    AppendTutorialTiles(records, items, random);
  std::vector<int> faces;
  for (const ItemTileData& record : records)
    faces.push_back(static_cast<int>(record.itemData->itemType));
  return faces;
}

}  // namespace game::solver
