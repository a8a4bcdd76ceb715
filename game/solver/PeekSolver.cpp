#include "game/solver/PeekSolver.h"

#include <algorithm>
#include <random>
#include <unordered_set>

#include "game/solver/BoardState.h"
#include "game/solver/GreedyPolicy.h"

namespace game::solver {
namespace {

constexpr long kFirstRunNodes = 500;
/// Score points of noise in the order of later runs: enough to reorder moves of one kind.
constexpr int kTieSpread = 400;

class PeekSearch {
 public:
  PeekSearch(const SolverBoard& board, long nodeCap) : state_(board), nodeCap_(nodeCap) {}

  PeekResult Run() {
    PeekResult result;
    // Short runs first, each in a greedy order with its ties broken by a different draw, then
    // one run up to the cap: a deal that clears close to the greedy line is found at once, and
    // dead states found by any run stay dead for the next.
    bool solved = false;
    long runCap = kFirstRunNodes;
    for (int run = 0; !solved && !capped_ && !state_.Lost(); ++run, runCap *= 2) {
      ties_.seed(run);
      tieSpread_ = run == 0 ? 0 : kTieSpread;
      runEnd_ = std::min(nodeCap_, nodes_ + runCap);
      stopped_ = false;
      solved = Search();
      if (!stopped_) break;  // searched in full: solved, or no run would do better
    }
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
  std::vector<int> Candidates() {
    std::vector<std::pair<int, int>> scored;
    std::array<bool, kTypeSlots> leafTried{};
    for (int tile : state_.OpenTiles()) {
      int type = state_.TypeOf(tile);
      if (state_.CoversOf(tile).empty()) {
        if (leafTried[type]) continue;
        leafTried[type] = true;
      }
      int noise = tieSpread_ ? static_cast<int>(ties_() % tieSpread_) : 0;
      scored.push_back({-GreedyScore(state_, tile) - noise, tile});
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
    if (++nodes_ > runEnd_) {
      capped_ = runEnd_ == nodeCap_;
      stopped_ = true;
      Untake(safe);
      return false;
    }
    for (int tile : Candidates()) {
      Take(tile);
      if (!state_.Lost() && Search()) return true;
      Untake(1);
      if (stopped_) break;
    }
    if (!stopped_) dead_.insert(state_.Hash());
    Untake(safe);
    return false;
  }

  BoardState state_;
  const long nodeCap_;
  long nodes_ = 0;
  bool capped_ = false;
  /// The current run has spent its nodes (it may be the last run, which is the cap).
  bool stopped_ = false;
  long runEnd_ = 0;
  std::minstd_rand ties_;
  int tieSpread_ = 0;
  std::vector<int> path_;
  std::unordered_set<std::uint64_t> dead_;
};

}  // namespace

PeekResult PeekSolve(const SolverBoard& board, long nodeCap) {
  return PeekSearch(board, nodeCap).Run();
}

}  // namespace game::solver
