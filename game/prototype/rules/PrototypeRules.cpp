/*
 * Computes the board's rules without keeping state or touching objects. The bar functions read a
 * snapshot of kinds and return places or moves for the caller to carry out; the deck and the next
 * level take their chance from the RandomSource passed in.
 */
#include "game/prototype/rules/PrototypeRules.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::prototype {

float BarPlaceX(int place) { return -450.0f + 150.0f * float(place); }

std::optional<int> FirstEmptyPlace(const BarKinds& bar) {
  for (int k = 0; k < kBarPlaces; ++k)
    if (!bar[k]) return k;
  return std::nullopt;
}

std::optional<std::array<int, 3>> FindTriple(const BarKinds& bar) {
  std::vector<std::pair<int, int>> counts;  // kind, count
  for (int k = 0; k < kBarPlaces; ++k) {
    if (!bar[k]) continue;
    auto it = std::find_if(counts.begin(), counts.end(),
                           [&](const auto& c) { return c.first == *bar[k]; });
    if (it == counts.end()) it = counts.insert(counts.end(), {*bar[k], 0});
    // The third tile found decides, not the kind that came first: in 4, 7, 4, 7, 7, 4 the 7s reach
    // three at place 4, so places 1, 3 and 4 are returned.
    if (++it->second < 3) continue;
    std::array<int, 3> places{};
    int found = 0;
    for (int p = 0; p <= k; ++p)
      if (bar[p] == *bar[k]) places[found++] = p;
    return places;
  }
  return std::nullopt;
}

std::vector<std::pair<int, int>> CloseUpMoves(const BarKinds& bar) {
  std::vector<std::pair<int, int>> moves;
  // The number of moves so far is the next target: occupied places 0, 3 and 5 give (0, 0), (3, 1),
  // (5, 2).
  for (int k = 0; k < kBarPlaces; ++k)
    if (bar[k]) moves.emplace_back(k, int(moves.size()));
  return moves;
}

bool IsCovered(Point lower, std::span<const Point> upper) {
  for (const Point& b : upper)
    if (std::abs(b.x - lower.x) <= kCoverReach && std::abs(b.y - lower.y) <= kCoverReach)
      return true;
  return false;
}

int FloorIndexOfName(std::string_view name, int current) {
  if (name == "Floor1") return 1;
  if (name == "Floor2") return 2;
  if (name == "Floor3" || name == "Floor4" || name == "Floor5") return 3;
  return current;
}

std::vector<int> BuildDeck(std::span<const int> amounts, RandomSource& random) {
  std::vector<int> deck;
  for (int kind = 0; kind < int(amounts.size()); ++kind)
    deck.insert(deck.end(), std::max(amounts[kind], 0), kind);
  // Range leaves out its upper bound, which keeps the drawn index inside the deck.
  for (int i = 0; i < int(deck.size()); ++i)
    std::swap(deck[i], deck[random.Range(i, int(deck.size()))]);
  return deck;
}

std::pair<int, bool> NextLevelAfter(int current, int maxLevel, RandomSource& random) {
  if (current < maxLevel) return {current + 1, false};
  return {random.Range(1, maxLevel), true};
}

}  // namespace game::prototype
