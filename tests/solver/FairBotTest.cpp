/*
 * Exercises the bot's view of a board and the moves it draws from that view. One test plays whole
 * games, handing each chosen tile back to FairGame; the others work on single boards. They pin
 * which faces count as visible, how the unseen ones are filled in, and that the choice does not
 * depend on where the unseen faces really lie.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "SolverFixtures.h"
#include "game/solver/FairBot.h"
#include "game/solver/FairGame.h"

namespace game::solver {
namespace {

using levels::TilePlace;

TEST(FairBotTest, OnlyEverTakesOpenTilesAndClearsEasyLevels) {
  for (int level : {1, 2, 3, 4, 5, 30}) {
    SCOPED_TRACE(level);
    levels::LevelLayout layout = testing::ShippedLevel(level);
    FairGame game(layout, testing::DealFaces(layout, 3));
    for (bool playing = true; playing && !game.Cleared();) {
      // The board is read again before every move, and the tile number chosen on it goes straight
      // to game.Take, so both must number tiles alike.
      SolverBoard board = game.Board();
      int tile = FairBotMove(board);
      ASSERT_GE(tile, 0);
      ASSERT_TRUE(BoardState(board).Open(tile)) << "tile " << tile << " is covered";
      playing = game.Take(tile);
    }
    // Level 30 is played for the legality of its moves only; a lost game there ends the loop
    // without failing.
    if (level <= 5) {
      EXPECT_TRUE(game.Cleared());
    }
  }
}

TEST(FairBotTest, SeesFacesThatShowAtAllAndNoneHiddenWhole) {
  const std::array<float, 2> flat{0, 0}, half{0.6f, 0}, quarter{0.6f, 0.6f};
  std::vector<TilePlace> places{
      {0, {0, 0}, flat},      // 0: under tile 1, square on square: hidden
      {1, {0, 0}, flat},      // 1
      {0, {3, 0}, flat},      // 2: under tile 3, shifted half a tile: half shows
      {1, {2, 0}, half},      // 3
      {0, {6, 0}, flat},      // 4: under four tiles, each over one quarter: hidden
      {1, {5, -1}, quarter},  // 5–8
      {1, {6, -1}, quarter}, {1, {5, 0}, quarter}, {1, {6, 0}, quarter},
  };
  SolverBoard board = MakeSolverBoard(places, testing::TypesOf("ABCDEFGHI"));
  // Letters give types 1 to 9 in tile order, so tiles 0 and 4 would read 1 and 5 if seen; the 0 in
  // their places means unknown.
  EXPECT_EQ(VisibleFaces(board), (std::vector<int>{0, 2, 3, 4, 0, 6, 7, 8, 9}));

  // Take one of the four quarter tiles: a quarter of tile 4 shows.
  BoardState state(board);
  // Three tiles still lie over tile 4, so it is not open, yet its face counts as visible.
  state.Take(8);
  EXPECT_TRUE(state.Shows(4));
}

TEST(FairBotTest, FillsUnknownFacesIntoWholeTriplesKeepingTheKnownOnes) {
  levels::LevelLayout layout = testing::ShippedLevel(40);
  SolverBoard board = MakeLevelBoard(layout, testing::DealFaces(layout, 5));
  std::vector<int> faces = VisibleFaces(board);
  // Without a hidden face there would be nothing to fill and the checks below would prove little.
  ASSERT_NE(std::count(faces.begin(), faces.end(), kUnknownType), 0);
  std::mt19937_64 random(9);
  std::vector<int> filled = FillUnknownFaces(board, faces, random);
  std::array<int, kTypeSlots> counts{};
  for (std::size_t tile = 0; tile < faces.size(); ++tile) {
    if (faces[tile] != kUnknownType) {
      EXPECT_EQ(filled[tile], faces[tile]);
    }
    ++counts[filled[tile]];
  }
  EXPECT_EQ(counts[kUnknownType], 0);
  // A type that does not occur counts 0, which also passes.
  for (int count : counts) EXPECT_EQ(count % 3, 0);
}

TEST(FairBotTest, FirstChoiceDoesNotMoveWhenHiddenFacesAreSwapped) {
  int swapsTried = 0;
  for (int level : {12, 40, 90, 200}) {
    levels::LevelLayout layout = testing::ShippedLevel(level);
    SolverBoard board = MakeLevelBoard(layout, testing::DealFaces(layout, 11));
    std::vector<int> faces = VisibleFaces(board);
    std::vector<int> hidden;
    for (int tile = 0; tile < board.TileCount(); ++tile)
      if (faces[tile] == kUnknownType) hidden.push_back(tile);
    const int choice = FairBotMove(board);
    // Pairs do not overlap, and each swap starts from the original board. With hidden tiles 4, 7
    // and 9, only 4 and 7 are swapped; 9 has no partner. A swap keeps the number of tiles of each
    // type, so only the placement differs.
    for (std::size_t i = 0; i + 1 < hidden.size(); i += 2) {
      SolverBoard swapped = board;
      std::swap(swapped.types[hidden[i]], swapped.types[hidden[i + 1]]);
      // Two hidden tiles of the same type give an identical board, which would test nothing.
      if (swapped.types == board.types) continue;
      SCOPED_TRACE(::testing::Message()
                   << "level " << level << " tiles " << hidden[i] << ", " << hidden[i + 1]);
      EXPECT_EQ(FairBotMove(swapped), choice);
      ++swapsTried;
    }
  }
  EXPECT_GT(swapsTried, 0);
}

}  // namespace
}  // namespace game::solver
