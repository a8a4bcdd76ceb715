#pragma once
// The shuffle booster's deal: a uniform permutation drawn by picks from a pool.

#include <vector>

#include "game/board/rules/RandomSource.h"

namespace game {

/// For each of `count` tiles in order, the index of the tile whose item it takes.
std::vector<int> ShufflePermutation(int count, RandomSource& random);

}  // namespace game
