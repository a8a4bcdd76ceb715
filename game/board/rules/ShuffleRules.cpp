/*
 * Builds a random order of the indices 0 to count - 1 by moving random entries out of a pool until
 * it is empty.
 */
#include "game/board/rules/ShuffleRules.h"

#include <numeric>

namespace game {

std::vector<int> ShufflePermutation(int count, RandomSource& random) {
  std::vector<int> pool(count);
  std::iota(pool.begin(), pool.end(), 0);
  std::vector<int> order;
  order.reserve(count);
  while (!pool.empty()) {
    const int r = random.Range(0, int(pool.size()));
    // With count 3, draws 1, 1, 0 give the order 1, 2, 0.
    order.push_back(pool[r]);
    pool.erase(pool.begin() + r);
  }
  return order;
}

}  // namespace game
