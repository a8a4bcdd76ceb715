/*
 * Keeps the solver's board incrementally: the constructor counts covers, shaded quarters and tiles
 * per type once, and Take and Untake then adjust only what the moved tile touches. Untakes must
 * run in the reverse order of the Takes, because each reads the counts exactly as its Take left
 * them. Take never leaves three of a type in the bar, so Untake can tell from the count alone
 * whether a triple was cleared.
 */
#include "game/solver/BoardState.h"

#include <cassert>
#include <utility>

namespace game::solver {
namespace {

/// A fixed random key per tile (splitmix64 of its index): the hash of a set is the XOR of its
/// members' keys.
std::uint64_t TileKey(int tile) {
  std::uint64_t z =
      static_cast<std::uint64_t>(tile) * 0x9E3779B97F4A7C15ull + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

BoardState::BoardState(const SolverBoard& board) : BoardState(board, board.types) {}

BoardState::BoardState(const SolverBoard& board, std::vector<int> types)
    : board_(&board), types_(std::move(types)) {
  const int n = board.TileCount();
  assert(static_cast<int>(types_.size()) == n && "one type per tile");
  removed_.assign(n, 0);
  coverCount_.resize(n);
  hiddenQuarters_.assign(n, 0);
  quarterShade_.resize(n);
  openIndex_.assign(n, -1);
  tilesLeft_ = n;
  for (int tile = 0; tile < n; ++tile) {
    coverCount_[tile] = static_cast<int>(board.coveredBy[tile].size());
    for (int q = 0; q < 4; ++q) {
      quarterShade_[tile][q] = static_cast<int>(board.hiddenBy[tile][q].size());
      if (quarterShade_[tile][q] > 0) ++hiddenQuarters_[tile];
    }
    ++remaining_[types_[tile]];
    if (hiddenQuarters_[tile] < 4) ++shownOf_[types_[tile]];
    if (coverCount_[tile] == 0) SetOpen(tile, true);
  }
  frees_.assign(n, 0);
  for (int tile = 0; tile < n; ++tile)
    if (coverCount_[tile] == 1) ++frees_[board.coveredBy[tile].front()];
  for (int type : board.bar) {
    ++barSize_;
    ++barCount_[type];
  }
}

void BoardState::SetOpen(int tile, bool open) {
  if (open) {
    openIndex_[tile] = static_cast<int>(open_.size());
    open_.push_back(tile);
    ++openOf_[types_[tile]];
  } else {
    // Fills the gap with the last open tile, which is quick but reorders the list: closing 4 in
    // {4, 7, 9} leaves {9, 7}. When the tile is itself the last, the -1 below overwrites the index
    // just stored for it.
    int at = openIndex_[tile];
    open_[at] = open_.back();
    openIndex_[open_[at]] = at;
    open_.pop_back();
    openIndex_[tile] = -1;
    --openOf_[types_[tile]];
  }
}

int BoardState::LastCover(int tile) const {
  for (int upper : board_->coveredBy[tile])
    if (!removed_[upper]) return upper;
  return -1;
}

void BoardState::Take(int tile) {
  assert(Open(tile) && "only an open tile can be taken");
  const int type = types_[tile];
  SetOpen(tile, false);
  removed_[tile] = 1;
  hash_ ^= TileKey(tile);
  --tilesLeft_;
  --remaining_[type];
  --shownOf_[type];
  // A tile left under one cover makes that cover free one more; the taken tile keeps its count,
  // which holds again once it is put back.
  for (int lower : board_->covers[tile]) {
    if (--coverCount_[lower] == 0)
      SetOpen(lower, true);
    else if (coverCount_[lower] == 1)
      ++frees_[LastCover(lower)];
  }
  // A face starts to show only at the step from four hidden quarters to three; baring further
  // quarters leaves shownOf_ alone.
  for (auto [lower, q] : board_->hides[tile])
    if (--quarterShade_[lower][q] == 0 && hiddenQuarters_[lower]-- == 4) ++shownOf_[types_[lower]];
  if (barCount_[type] == 2) {
    barCount_[type] = 0;
    barSize_ -= 2;
  } else {
    ++barCount_[type];
    ++barSize_;
  }
}

void BoardState::Untake(int tile) {
  const int type = types_[tile];
  // Any Take that clears nothing leaves at least one copy in the bar, so a zero here means it
  // completed a triple and the pair must come back.
  if (barCount_[type] == 0) {
    barCount_[type] = 2;
    barSize_ += 2;
  } else {
    --barCount_[type];
    --barSize_;
  }
  for (auto [lower, q] : board_->hides[tile])
    if (quarterShade_[lower][q]++ == 0 && ++hiddenQuarters_[lower] == 4) --shownOf_[types_[lower]];
  for (int lower : board_->covers[tile]) {
    // The count is tested before it is raised: at 0 the lower tile was open and closes, at 1 its
    // other cover no longer frees it alone. `tile` must stay marked removed until this loop ends,
    // or LastCover could return it.
    if (coverCount_[lower] == 0)
      SetOpen(lower, false);
    else if (coverCount_[lower] == 1)
      --frees_[LastCover(lower)];  // `tile` still counts as removed here
    ++coverCount_[lower];
  }
  ++shownOf_[type];
  ++remaining_[type];
  ++tilesLeft_;
  hash_ ^= TileKey(tile);
  removed_[tile] = 0;
  // The tile goes to the end of the open list, so the list gets its contents back but not always
  // its order.
  SetOpen(tile, true);
}

}  // namespace game::solver
