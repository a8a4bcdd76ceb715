#pragma once
// Deals a level's faces the way the game deals them, for measuring levels and for benchmarks.

#include <cstdint>
#include <random>
#include <vector>

#include "game/board/rules/RandomSource.h"
#include "game/levels/LevelLayout.h"

namespace game::solver {

/// A random source over a seeded Mersenne twister, so that one seed always gives one deal.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  int Range(int lo, int hi) override;
  float Range(float lo, float hi) override;

 private:
  std::mt19937 engine_;
};

/// The item type of each tile of `layout`, in the order of levels::BoardTilePlaces: the board's
/// deal in groups of three, then level 1's guided tiles. Empty when the level cannot be dealt.
std::vector<int> DealLevelFaces(const levels::LevelLayout& layout, RandomSource& random);

}  // namespace game::solver
