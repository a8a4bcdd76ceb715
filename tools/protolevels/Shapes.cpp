#include "tools/protolevels/Shapes.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace protolevels {

namespace {
using game::prototype::Point;
using game::prototype::PrototypeLevel;

enum class Mask { Rect, Diamond, Ring, Cross };

struct Shape {
  int cols, rows;
  Mask mask;
  const char* steps;  ///< one letter per floor above the bottom: 'P' pyramid, 'B' bridge
  int kinds;
};

// From one small floor and three kinds to five floors and eight kinds.
constexpr Shape kShapes[kLevelCount] = {
    {3, 3, Mask::Rect, "", 3},        {4, 3, Mask::Rect, "B", 3},
    {3, 3, Mask::Rect, "P", 4},       {5, 3, Mask::Diamond, "B", 4},
    {4, 4, Mask::Rect, "P", 4},       {5, 5, Mask::Diamond, "PB", 5},
    {5, 4, Mask::Rect, "BP", 5},      {5, 5, Mask::Cross, "BB", 5},
    {6, 4, Mask::Rect, "PP", 6},      {5, 5, Mask::Ring, "BB", 6},
    {5, 5, Mask::Rect, "PPP", 6},     {7, 5, Mask::Diamond, "BPB", 6},
    {6, 5, Mask::Rect, "PBP", 7},     {7, 5, Mask::Cross, "BBP", 7},
    {6, 6, Mask::Ring, "BBB", 7},     {7, 6, Mask::Rect, "PPPP", 7},
    {7, 7, Mask::Diamond, "BPBP", 7}, {6, 6, Mask::Rect, "PBPB", 8},
    {7, 7, Mask::Cross, "PBBP", 8},   {7, 7, Mask::Rect, "BPBP", 8},
};

// Positions in half tiles (75 units): a grid cell (i, j) of the bottom floor sits at even
// half-tile coordinates centred on the origin.
using Half = std::pair<int, int>;

bool InMask(const Shape& s, int i, int j) {
  int ci = s.cols - 1, cj = s.rows - 1;  // twice the centre
  int di = std::abs(2 * i - ci), dj = std::abs(2 * j - cj);
  switch (s.mask) {
    case Mask::Rect:
      return true;
    case Mask::Diamond:
      return di * s.rows + dj * s.cols <= s.cols * s.rows;
    case Mask::Ring:
      return i == 0 || j == 0 || i == s.cols - 1 || j == s.rows - 1 || (di <= 1 && dj <= 1);
    case Mask::Cross:
      return di <= 2 || dj <= 2;
  }
  return false;
}

std::vector<Half> Step(const std::vector<Half>& below, char step) {
  std::set<Half> cells(below.begin(), below.end());
  auto has = [&](int x, int y) { return cells.count({x, y}) > 0; };
  std::vector<Half> above;
  for (auto [x, y] : below) {
    bool right = has(x + 2, y);
    if (step == 'P' ? right && has(x, y + 2) && has(x + 2, y + 2) : right)
      above.push_back({x + 1, step == 'P' ? y + 1 : y});
  }
  return above;
}

/// The picture numbers of the level's kinds: a fixed draw from 1 … 20 per level.
std::vector<int> Kinds(int number, int count) {
  std::vector<int> all(game::prototype::kMaxKind);
  std::iota(all.begin(), all.end(), 1);
  std::uint32_t state = 2654435761u * std::uint32_t(number);
  for (std::size_t i = 0; i < all.size(); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    std::swap(all[i], all[i + state % (all.size() - i)]);
  }
  all.resize(std::size_t(count));
  return all;
}
}  // namespace

PrototypeLevel ShapeLevel(int number) {
  if (number < 1 || number > kLevelCount)
    throw std::out_of_range("there is no prototype level " + std::to_string(number) + " (1 … 20)");
  const Shape& s = kShapes[number - 1];
  std::vector<std::vector<Half>> floors(1);
  for (int j = s.rows - 1; j >= 0; --j)
    for (int i = 0; i < s.cols; ++i)
      if (InMask(s, i, j)) floors[0].push_back({2 * i - (s.cols - 1), 2 * j - (s.rows - 1)});
  for (const char* step = s.steps; *step; ++step) {
    std::vector<Half> above = Step(floors.back(), *step);
    if (above.empty()) break;
    floors.push_back(std::move(above));
  }
  // Whole triples only: the topmost floor gives up its last tiles.
  auto total = [&] {
    int n = 0;
    for (const auto& f : floors) n += int(f.size());
    return n;
  };
  while (total() % 3 != 0) {
    floors.back().pop_back();
    if (floors.back().empty()) floors.pop_back();
  }

  PrototypeLevel level;
  level.level = number;
  const int triples = total() / 3;
  level.kinds = Kinds(number, std::min(s.kinds, triples));
  level.amounts.assign(level.kinds.size(), 0);
  for (int t = 0; t < triples; ++t) level.amounts[std::size_t(t) % level.amounts.size()] += 3;
  for (const auto& f : floors) {
    auto& out = level.floors.emplace_back();
    for (auto [x, y] : f) out.push_back({75.0f * float(x), 75.0f * float(y) + 100});
  }
  return level;
}

}  // namespace protolevels
