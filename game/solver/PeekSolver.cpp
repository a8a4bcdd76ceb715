#include "game/solver/PeekSolver.h"

#include <algorithm>
#include <unordered_set>

#include "game/solver/BoardState.h"
#include "game/solver/GreedyPolicy.h"

namespace game::solver {
namespace {

class PeekSearch {
 public:
  PeekSearch(const SolverBoard& board, long nodeCap) : state_(board), nodeCap_(nodeCap) {}

  PeekResult Run() {
    PeekResult result;
    bool solved = !state_.Lost() && Search();
    result.nodes = nodes_;
    if (solved) {
      result.answer = Solvability::kSolvable;
      result.moves = path_;
    } else {
      result.answer = capped_ ? Solvability::kUnknown : Solvability::kUnsolvable;
    }
    return result;
  }

 private:
  /// Takes every remaining copy of types whose copies are all open and fit the bar; returns how
  /// many tiles it took.
  int TakeSafeMoves() {
    int taken = 0;
    for (bool again = true; again;) {
      again = false;
      for (int type = 1; type < kTypeSlots; ++type) {
        int left = state_.RemainingOf(type);
        if (left == 0 || state_.OpenOf(type) != left) continue;
        int firstClear = 3 - state_.BarCount(type);
        if (state_.BarSize() + firstClear > kBarCells) continue;
        for (int i = 0; i < static_cast<int>(state_.OpenTiles().size());) {
          int tile = state_.OpenTiles()[i];
          if (state_.TypeOf(tile) != type) {
            ++i;
            continue;
          }
          Take(tile);
          ++taken;
        }
        again = true;
      }
    }
    return taken;
  }

  void Take(int tile) {
    state_.Take(tile);
    path_.push_back(tile);
  }
  void Untake(int count) {
    for (; count > 0; --count) {
      state_.Untake(path_.back());
      path_.pop_back();
    }
  }

  /// The open tiles worth trying, best greedy score first; of open tiles of one type that
  /// cover nothing, only the first.
  std::vector<int> Candidates() const {
    std::vector<std::pair<int, int>> scored;
    std::array<bool, kTypeSlots> leafTried{};
    for (int tile : state_.OpenTiles()) {
      int type = state_.TypeOf(tile);
      if (state_.CoversOf(tile).empty()) {
        if (leafTried[type]) continue;
        leafTried[type] = true;
      }
      scored.push_back({-GreedyScore(state_, tile), tile});
    }
    std::sort(scored.begin(), scored.end());
    std::vector<int> tiles;
    for (auto [score, tile] : scored) tiles.push_back(tile);
    return tiles;
  }

  /// Whether the board can be cleared from here; leaves the winning moves on the path.
  bool Search() {
    int safe = TakeSafeMoves();
    if (state_.Won()) return true;
    if (dead_.contains(state_.Hash())) {
      Untake(safe);
      return false;
    }
    if (++nodes_ > nodeCap_) {
      capped_ = true;
      Untake(safe);
      return false;
    }
    for (int tile : Candidates()) {
      Take(tile);
      if (!state_.Lost() && Search()) return true;
      Untake(1);
      if (capped_) break;
    }
    if (!capped_) dead_.insert(state_.Hash());
    Untake(safe);
    return false;
  }

  BoardState state_;
  long nodeCap_;
  long nodes_ = 0;
  bool capped_ = false;
  std::vector<int> path_;
  std::unordered_set<std::uint64_t> dead_;
};

}  // namespace

PeekResult PeekSolve(const SolverBoard& board, long nodeCap) {
  return PeekSearch(board, nodeCap).Run();
}

}  // namespace game::solver
