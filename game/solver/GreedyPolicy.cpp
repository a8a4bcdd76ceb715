/*
 * Ranks open tiles by what they do for the bar, and plays the best one until the game ends. The
 * kinds of move lie 1000 apart, so the count of freed tiles orders moves within a kind while it
 * stays below that.
 */
#include "game/solver/GreedyPolicy.h"

namespace game::solver {
namespace {

constexpr int kCompleteTriple = 5000;
constexpr int kPairWithThirdShown = 4000;
constexpr int kStartOpenTriple = 3000;
constexpr int kPair = 2000;
constexpr int kOther = 1000;
constexpr int kCrowdedBarPenalty = 1500;
constexpr int kFillsBar = -100000;
/// A bar this full without a clear is marked down.
constexpr int kCrowdedBar = 5;

}  // namespace

int GreedyScore(const BoardState& state, int tile) {
  const int type = state.TypeOf(tile);
  const int inBar = state.BarCount(type);
  const int frees = state.Frees(tile);
  if (inBar == 2) return kCompleteTriple + frees;
  int score = kOther;
  // ShownOf includes `tile` itself, so two means another copy is in sight to finish the triple.
  if (inBar == 1 && state.ShownOf(type) >= 2)
    score = kPairWithThirdShown;
  else if (inBar == 0 && state.OpenOf(type) >= 3)
    score = kStartOpenTriple;
  else if (inBar == 1)
    score = kPair;
  const int barAfter = state.BarSize() + 1;
  if (barAfter >= kBarCells) return kFillsBar + frees;
  // Moves that do not clear all reach the same bar size, so the penalty keeps their order; a pair
  // drops from 2000 to 500.
  if (barAfter >= kCrowdedBar) score -= kCrowdedBarPenalty;
  return score + frees;
}

int GreedyMove(const BoardState& state) {
  int best = -1, bestScore = 0;
  for (int tile : state.OpenTiles()) {
    int score = GreedyScore(state, tile);
    if (best < 0 || score > bestScore) best = tile, bestScore = score;
  }
  return best;
}

bool PlayOut(BoardState& state) {
  while (!state.Won() && !state.Lost()) {
    int tile = GreedyMove(state);
    // With the board empty but copies left in the bar, the game is neither won nor lost, and this
    // ends the loop.
    if (tile < 0) return false;
    state.Take(tile);
  }
  return state.Won();
}

}  // namespace game::solver
