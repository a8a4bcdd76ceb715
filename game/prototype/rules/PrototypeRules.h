#pragma once
// The prototype board's rules, plain C++: the seven-place bar, the triple it clears, how the
// bar closes up, which tiles a floor above covers, the dealt deck and the level after the last.
// Positions are canvas units of the level (a tile is 150 wide).

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "game/board/rules/RandomSource.h"

namespace game::prototype {

inline constexpr int kBarPlaces = 7;
/// How far apart (in x and in y, inclusive) two tiles of neighbouring floors still overlap.
inline constexpr float kCoverReach = 75;
/// The key of the prototype's own level counter in the profile store (spelt as stored).
inline constexpr const char* kLevelKey = "CURREN_LEVEL";

/// The bar as tile kinds, one per place; none for an empty place.
using BarKinds = std::array<std::optional<int>, kBarPlaces>;

struct Point {
  float x = 0, y = 0;
};

/// The local x of bar place `place` (0 … 6): −450, −300, … 450.
float BarPlaceX(int place);

/// The first empty place of the bar, or none when it is full.
std::optional<int> FirstEmptyPlace(const BarKinds& bar);

/// The places of the triple to clear: walking the places from the left, the first kind whose
/// count reaches three, and its first three places. None when no kind has three.
std::optional<std::array<int, 3>> FindTriple(const BarKinds& bar);

/// How the bar closes up: (from, to) for each occupied place in order, to 0, 1, 2, …
std::vector<std::pair<int, int>> CloseUpMoves(const BarKinds& bar);

/// Whether a tile resting at `lower` is covered by one of `upper`, the active tiles of the
/// floor directly above.
bool IsCovered(Point lower, std::span<const Point> upper);

/// The floor number a tile takes from its floor's name: "Floor1" → 1, "Floor2" → 2, "Floor3" …
/// "Floor5" → 3; any other name keeps `current`.
int FloorIndexOfName(std::string_view name, int current);

/// The deck: `amounts[i]` entries of kind position i, in order, shuffled by swapping each
/// entry i with one drawn from i to the end.
std::vector<int> BuildDeck(std::span<const int> amounts, RandomSource& random);

/// The level after `current`, and whether it must be stored: past `maxLevel` a level drawn
/// from 1 to maxLevel − 1 (stored), else current + 1.
std::pair<int, bool> NextLevelAfter(int current, int maxLevel, RandomSource& random);

}  // namespace game::prototype
