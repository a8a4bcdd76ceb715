/*
 * Compares the overlapping pairs reported by a broad-phase grid with those from a plain test of
 * all pairs. Boxes are identified by their index in the input, and a pair is written with the
 * smaller index first. Results are collected in a vector, which keeps order and repeats, and then
 * put in a set, so a difference in size reveals a pair reported twice.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics2d/BroadPhaseGrid.h"

namespace engine {
namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs GridPairs(const std::vector<Aabb2D>& boxes) {
  BroadPhaseGrid grid;
  grid.Build(boxes);
  Pairs pairs;
  grid.ForEachPair([&](int i, int j) { pairs.emplace_back(i, j); });
  return pairs;
}

// The reference answer: each pair is tested once with i < j, at quadratic cost.
std::set<std::pair<int, int>> BruteForcePairs(const std::vector<Aabb2D>& boxes) {
  std::set<std::pair<int, int>> pairs;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i)
    for (int j = i + 1; j < static_cast<int>(boxes.size()); ++j)
      if (boxes[i].Overlaps(boxes[j])) pairs.emplace(i, j);
  return pairs;
}

// Takes the lower corner and the size, not the centre.
Aabb2D Box(float x, float y, float w, float h) { return {{x, y}, {x + w, y + h}}; }

// Boxes of mixed sizes, a few huge ones and far-away outliers, so that every path of the grid
// (regular cells, boxes kept aside, a sparse world that forces bigger cells) is exercised.
std::vector<Aabb2D> MixedBoxes(unsigned seed, int n) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> pos(-20, 20), size(0.1f, 2.5f);
  std::vector<Aabb2D> boxes;
  for (int i = 0; i < n; ++i) boxes.push_back(Box(pos(rng), pos(rng), size(rng), size(rng)));
  // The random boxes stay between -20 and 22.5, so this one overlaps them all. The last two boxes
  // overlap each other far from the rest.
  boxes.push_back(Box(-30, -30, 60, 60));
  boxes.push_back(Box(-5, -25, 10, 50));
  boxes.push_back(Box(5000, 5000, 1, 1));
  boxes.push_back(Box(5000.5f, 5000.5f, 1, 1));
  return boxes;
}

TEST(BroadPhaseGrid, ReportsEveryOverlappingPairExactlyOnce) {
  for (unsigned seed : {1u, 2u, 3u}) {
    auto boxes = MixedBoxes(seed, 400);
    Pairs found = GridPairs(boxes);
    std::set<std::pair<int, int>> unique(found.begin(), found.end());
    EXPECT_EQ(unique.size(), found.size()) << "a pair was reported twice (seed " << seed << ")";
    EXPECT_EQ(unique, BruteForcePairs(boxes)) << "seed " << seed;
    for (auto [i, j] : found) EXPECT_LT(i, j);
  }
}

// Only pairs with a marked box: the marked boxes' neighbours and the boxes kept aside included.
TEST(BroadPhaseGrid, ReportsThePairsOfMarkedBoxesExactlyOnce) {
  auto boxes = MixedBoxes(4, 400);
  const int count = static_cast<int>(boxes.size());
  for (int every : {1, 3, 50}) {
    // With 404 boxes, count - 3 is 401, the 10 by 50 box. Neither 3 nor 50 divides it, so it needs
    // its own condition.
    auto marked = [&](int i) { return i % every == 0 || i == count - 3; };  // one huge box
    BroadPhaseGrid grid;
    grid.Build(boxes);
    Pairs found;
    grid.ForEachPairOf(marked, [&](int i, int j) { found.emplace_back(i, j); });
    std::set<std::pair<int, int>> unique(found.begin(), found.end()), expected;
    // A pair with both boxes marked is expected once, not once from each side.
    for (auto [i, j] : BruteForcePairs(boxes))
      if (marked(i) || marked(j)) expected.emplace(i, j);
    EXPECT_EQ(unique.size(), found.size()) << "a pair was reported twice (every " << every << ")";
    EXPECT_EQ(unique, expected) << "every " << every;
  }
}

TEST(BroadPhaseGrid, HandlesDegenerateInputs) {
  EXPECT_TRUE(GridPairs({}).empty());
  EXPECT_TRUE(GridPairs({Box(0, 0, 1, 1)}).empty());
  std::vector<Aabb2D> stacked(5, Box(3, 3, 1, 1));
  // Five boxes make 5 * 4 / 2 = 10 pairs.
  EXPECT_EQ(GridPairs(stacked).size(), 10u) << "everything at one spot";
  EXPECT_TRUE(GridPairs({Box(0, 0, 1, 1), Box(1, 0, 1, 1)}).empty()) << "touching is not overlap";
}

TEST(BroadPhaseGrid, OrderDependsOnlyOnTheBoxes) {
  auto boxes = MixedBoxes(7, 200);
  BroadPhaseGrid reused;
  reused.Build(MixedBoxes(8, 50));  // memory from an earlier, different build
  reused.Build(boxes);
  Pairs again;
  reused.ForEachPair([&](int i, int j) { again.emplace_back(i, j); });
  // Compares vectors, so the order must match too: nothing from the earlier 54 boxes may influence
  // the second build.
  EXPECT_EQ(again, GridPairs(boxes));
}

}  // namespace
}  // namespace engine
