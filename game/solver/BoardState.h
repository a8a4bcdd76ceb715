#pragma once
// A board in play for the solvers: which tiles are gone, which are open and which show their
// face, and the bar as counts per type (a triple clears at once). Taking a tile and taking it
// back are exact inverses, so a search walks one state up and down.

#include <array>
#include <cstdint>
#include <vector>

#include "game/solver/SolverBoard.h"

namespace game::solver {

class BoardState {
 public:
  /// The start of `board` with its own faces, or with `types` in their place (one per tile).
  explicit BoardState(const SolverBoard& board);
  BoardState(const SolverBoard& board, std::vector<int> types);

  /// Sends open tile `tile` to the bar, clearing a triple it completes.
  void Take(int tile);
  /// Takes back the most recent Take, which was of `tile`.
  void Untake(int tile);

  int TypeOf(int tile) const { return types_[tile]; }
  bool Removed(int tile) const { return removed_[tile] != 0; }
  /// Nothing covers the tile and it is on the board.
  bool Open(int tile) const { return !removed_[tile] && coverCount_[tile] == 0; }
  /// The tile is on the board and some of its face shows.
  bool Shows(int tile) const { return !removed_[tile] && hiddenQuarters_[tile] < 4; }
  const std::vector<int>& OpenTiles() const { return open_; }

  /// How many tiles taking `tile` would open.
  int Frees(int tile) const { return frees_[tile]; }
  /// Tiles that `tile` covers.
  const std::vector<int>& CoversOf(int tile) const { return board_->covers[tile]; }

  int BarSize() const { return barSize_; }
  int BarCount(int type) const { return barCount_[type]; }
  int RemainingOf(int type) const { return remaining_[type]; }
  int OpenOf(int type) const { return openOf_[type]; }
  int ShownOf(int type) const { return shownOf_[type]; }
  int TilesLeft() const { return tilesLeft_; }
  /// The bar is full without a triple.
  bool Lost() const { return barSize_ >= kBarCells; }
  /// Board and bar are empty.
  bool Won() const { return tilesLeft_ == 0 && barSize_ == 0; }
  /// A 64-bit hash of the set of removed tiles.
  std::uint64_t Hash() const { return hash_; }

 private:
  void SetOpen(int tile, bool open);
  /// The one tile on the board still covering `tile`, which has a cover count of one.
  int LastCover(int tile) const;

  const SolverBoard* board_;
  std::vector<int> types_;
  std::vector<char> removed_;
  std::vector<int> coverCount_;
  std::vector<int> frees_;  ///< per tile on the board: tiles below it with no other cover
  std::vector<int> hiddenQuarters_;
  std::vector<std::array<int, 4>> quarterShade_;
  std::vector<int> open_;
  std::vector<int> openIndex_;
  std::array<int, kTypeSlots> barCount_{};
  std::array<int, kTypeSlots> remaining_{};
  std::array<int, kTypeSlots> openOf_{};
  std::array<int, kTypeSlots> shownOf_{};
  int barSize_ = 0;
  int tilesLeft_ = 0;
  std::uint64_t hash_ = 0;
};

}  // namespace game::solver
