#include <gtest/gtest.h>

#include <random>

#include "SolverFixtures.h"

namespace game::solver {
namespace {

// The count of tiles each open tile would free is kept as tiles come and go; it must always
// match a count made afresh, through takes and take-backs in any order.
TEST(BoardState, FreesMatchesARecountThroughTakesAndTakeBacks) {
  for (int level : {3, 40, 300}) {
    SCOPED_TRACE(level);
    levels::LevelLayout layout = testing::ShippedLevel(level);
    SolverBoard board = MakeLevelBoard(layout, testing::DealFaces(layout, 7));
    BoardState state(board);
    std::mt19937 random(11);
    std::vector<int> taken;
    for (int step = 0; step < 400; ++step) {
      bool back = !taken.empty() && (state.OpenTiles().empty() || random() % 3 == 0);
      if (back) {
        state.Untake(taken.back());
        taken.pop_back();
      } else {
        const auto& open = state.OpenTiles();
        int tile = open[random() % open.size()];
        state.Take(tile);
        taken.push_back(tile);
      }
      for (int tile : state.OpenTiles()) {
        int freed = 0;
        for (int lower : state.CoversOf(tile)) {
          int covers = 0;
          for (int upper : board.coveredBy[lower]) covers += !state.Removed(upper);
          freed += covers == 1;
        }
        ASSERT_EQ(state.Frees(tile), freed) << "tile " << tile << " at step " << step;
      }
    }
  }
}

}  // namespace
}  // namespace game::solver
