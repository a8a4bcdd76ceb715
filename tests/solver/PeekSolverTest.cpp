#include <gtest/gtest.h>

#include "SolverFixtures.h"
#include "game/solver/PeekSolver.h"

namespace game::solver {
namespace {

using testing::Column;
using testing::ReplaysToWin;
using testing::TypesOf;

struct KnownBoard {
  const char* name;
  SolverBoard board;
  Solvability answer;
};

/// Bar A A B B C C with two open A's: tile 0 opens the three D's that lie over all the rest, tile 1
/// covers nothing. Completing the triple with tile 1 first leaves A D D in a bar of seven and
/// loses; with tile 0 first, the D's clear and everything follows.
SolverBoard TwoWaysToCompleteTheTriple(bool tileOneOnTileZero) {
  std::vector<std::vector<int>> coveredBy{{},        {},        {0},       {0},      {0},
                                          {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}};
  if (tileOneOnTileZero) coveredBy[0] = {1};
  return MakeCoverBoard(TypesOf("AADDDBCAA"), coveredBy, TypesOf("AABBCC"));
}

std::vector<KnownBoard> KnownBoards() {
  return {
      {"sorted column", Column("AAABBBCCCDDD"), Solvability::kSolvable},
      // Seven tiles down the bar holds A A B B C D, and the seventh tile is the third A.
      {"column that just fits", Column("ABCABDACBDCD"), Solvability::kSolvable},
      // The same column with its 7th and 8th tiles swapped: the seventh tile is C, no triple.
      {"column one tile off", Column("ABCABDCABDCD"), Solvability::kUnsolvable},
      {"completing with the opening copy", TwoWaysToCompleteTheTriple(false),
       Solvability::kSolvable},
      {"only the leaf copy reachable first", TwoWaysToCompleteTheTriple(true),
       Solvability::kUnsolvable},
  };
}

TEST(PeekSolverTest, AnswersBoardsKnownByHand) {
  for (const KnownBoard& known : KnownBoards()) {
    SCOPED_TRACE(known.name);
    PeekResult result = PeekSolve(known.board);
    EXPECT_EQ(result.answer, known.answer);
    if (known.answer == Solvability::kSolvable) {
      EXPECT_TRUE(ReplaysToWin(known.board, result.moves));
    }
  }
}

TEST(PeekSolverTest, TheTripleIsCompletedWithTheCopyThatOpensTheBoard) {
  PeekResult result = PeekSolve(TwoWaysToCompleteTheTriple(false));
  ASSERT_FALSE(result.moves.empty());
  EXPECT_EQ(result.moves.front(), 0);
}

TEST(PeekSolverTest, AnswersUnknownOnceTheNodeCapIsSpent) {
  PeekResult result = PeekSolve(TwoWaysToCompleteTheTriple(false), 0);
  EXPECT_EQ(result.answer, Solvability::kUnknown);
  EXPECT_TRUE(result.moves.empty());
}

TEST(PeekSolverTest, ClearsDealtShippedLevelsWithMovesThatReplay) {
  for (int level : {1, 8, 20, 60}) {
    SCOPED_TRACE(level);
    levels::LevelLayout layout = testing::ShippedLevel(level);
    SolverBoard board = MakeLevelBoard(layout, testing::DealFaces(layout, 7));
    PeekResult result = PeekSolve(board);
    ASSERT_EQ(result.answer, Solvability::kSolvable);
    EXPECT_TRUE(ReplaysToWin(board, result.moves));
  }
}

TEST(SolverBoardTest, CoversAreTheOnesTheLevelsCoverGraphCounts) {
  for (int level : {1, 77, 500, 1000}) {
    SCOPED_TRACE(level);
    levels::LevelLayout layout = testing::ShippedLevel(level);
    SolverBoard board = MakeLevelBoard(layout, testing::DealFaces(layout, 1));
    EXPECT_EQ(board.coveredBy, levels::BuildCoverGraph(levels::BoardTilePlaces(layout)).coveredBy);
  }
}

}  // namespace
}  // namespace game::solver
