/*
 * Checks that BoundLevel clamps a level number into 1 to 1000: 1500 becomes 1000, −3 becomes 1,
 * and 37 stays.
 */
#include <gtest/gtest.h>

#include "game/board/rules/LevelBounds.h"

namespace game {
namespace {

TEST(LevelBoundsTest, LevelsOutsideTheShippedRangeComeBackInside) {
  const std::pair<int, int> cases[] = {{1500, 1000}, {1001, 1000}, {1000, 1000}, {0, 1},
                                       {-3, 1},      {1, 1},       {37, 37}};
  for (auto [level, bounded] : cases) EXPECT_EQ(BoundLevel(level), bounded) << level;
}

}  // namespace
}  // namespace game
