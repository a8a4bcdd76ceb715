#pragma once
// The fair-deal check: a layer above the board (the solver) installs a test that a dealt board
// is proved unsolvable; with the device's fair-deal setting on, the board deals again from the
// same random source while the test says so, a bounded number of times, so a seeded run still
// deals one board. Main thread.

#include <array>
#include <functional>
#include <vector>

#include "game/board/rules/ItemTileData.h"
#include "game/board/rules/RandomSource.h"
#include "game/levels/BoardGeometry.h"

namespace game {

/// True when the board of tiles at `places`, with item types `types` (one per place), is proved
/// unsolvable; false when it is solvable or the check ran out of budget.
using DealCheck = std::function<bool(const std::vector<levels::TilePlace>& places,
                                     const std::vector<int>& types)>;

/// Deals after the first, at most.
inline constexpr int kMostRedeals = 10;

/// Installs the check, replacing the previous one; null removes it.
void SetDealCheck(DealCheck check);
/// The installed check; null when none is.
const DealCheck& InstalledDealCheck();

/// Deals as DealItems does, then, while `check` proves the deal unsolvable, deals again from
/// `random` (at most kMostRedeals times; the last deal stands). `layerOffsets` places the
/// records' layers. Returns the re-deals made, or −1 when DealItems deals nothing.
int DealItemsFairly(std::vector<ItemTileData>& records, const std::vector<const ItemData*>& items,
                    RandomSource& random, const std::vector<std::array<float, 2>>& layerOffsets,
                    const DealCheck& check);

}  // namespace game
