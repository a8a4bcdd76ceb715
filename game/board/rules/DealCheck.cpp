/*
 * Stores one installed check and wraps DealItems in a bounded loop around a check passed by the
 * caller. Places are computed once, since dealing again changes only the items; the types are read
 * afresh before each test.
 */
#include "game/board/rules/DealCheck.h"

#include "game/board/rules/BoardDeal.h"

namespace game {
namespace {

// A function-local static is created on first use, so the check can be installed even during
// static initialisation.
DealCheck& Installed() {
  static DealCheck check;
  return check;
}

}  // namespace

void SetDealCheck(DealCheck check) { Installed() = std::move(check); }

const DealCheck& InstalledDealCheck() { return Installed(); }

int DealItemsFairly(std::vector<ItemTileData>& records, const std::vector<const ItemData*>& items,
                    RandomSource& random, const std::vector<std::array<float, 2>>& layerOffsets,
                    const DealCheck& check) {
  if (!DealItems(records, items, random)) return -1;
  if (!check) return 0;
  std::vector<levels::TilePlace> places;
  for (const ItemTileData& record : records) {
    std::array<float, 2> offset{};
    // A layer without an entry in `layerOffsets` keeps a zero offset.
    if (record.floorIndex < static_cast<int>(layerOffsets.size()))
      offset = layerOffsets[record.floorIndex];
    places.push_back({record.floorIndex, record.posTile, offset});
  }
  auto types = [&] {
    std::vector<int> dealt;
    for (const ItemTileData& record : records)
      dealt.push_back(static_cast<int>(record.itemData->itemType));
    return dealt;
  };
  int redeals = 0;
  // The limit is tested first, so the tenth re-deal stands without being checked.
  while (redeals < kMostRedeals && check(places, types())) {
    // The result can be ignored: the record count and items are those of the first deal, which
    // succeeded.
    DealItems(records, items, random);
    ++redeals;
  }
  return redeals;
}

}  // namespace game
