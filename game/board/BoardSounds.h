#pragma once
// The sound effects the board and its tiles play. The sound service sits above the board, so it
// installs itself here; with none installed the board is silent. Main thread.

namespace game {

class BoardSounds {
 public:
  virtual ~BoardSounds() = default;
  bool operator==(const BoardSounds&) const = default;
  /// One layer has arrived during the fly-in.
  virtual void PlaySound_ShowBoard() = 0;
  /// A tile was tapped and leaves the board.
  virtual void PlaySound_BlockClick() = 0;
  /// A tile is half-way through its flight to the bar.
  virtual void PlaySound_Wind() = 0;
  /// A tile has landed in the bar.
  virtual void PlaySound_BlockMoveFinish() = 0;
  /// Three tiles of one item clear.
  virtual void PlaySound_FreeBlock() = 0;
  /// The last tile has left the board.
  virtual void PlaySound_Clear() = 0;
  /// The bar is full.
  virtual void PlaySound_NoMoreMove() = 0;
};

/// Installs the sound service, replacing the previous one; null removes it (silence).
void SetBoardSounds(BoardSounds* sounds);
/// The installed sound service, or null.
BoardSounds* CurrentBoardSounds();

}  // namespace game
