#pragma once
// AutoplayBot: plays the game scene with the fair bot through real pointer input, as a finger
// would. At the menu (a returning profile's start) it taps the play button once it takes taps.
// On the board it reads the board from the scene objects, waits for the tiles' colliders and the
// bar's landings, taps a tile's resting centre, taps the booster a tutorial points at, and may use
// undo, shuffle and suggest when no move it looked at wins. At each finished level it prints
//   {"level":N,"result":"won","taps":T,"stars":S,"seconds":X}
// on standard output. It goes on through the result popups as a player does, tapping their
// buttons once they take taps: next after a win (also after the last one, so that the win's
// coins are granted), and after a loss the paid continue when it may use boosters and has the
// coins (the level then plays on and is not finished), else "no thanks" and restart. It quits
// with 0 once the levels asked for have finished. A bot that
// cannot act (no board, a board that does not settle, taps that do nothing) prints one line on
// standard error and quits with 1. Main thread.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class GameLevelManager;
class GamePlayManager;
class ItemTile;
class MenuManager;
class VelaUIButton;

struct AutoplayOptions {
  /// May use undo, suggest and shuffle.
  bool boosters = false;
  /// Finished levels after which the run quits.
  int levels = 1;
  /// Seeds the bot's guesses of hidden faces.
  std::uint64_t seed = 1;
};

class AutoplayBot : public engine::Component {
 public:
  bool operator==(const AutoplayBot&) const = default;

  /// Creates a persistent bot that starts on the next frame.
  static AutoplayBot* Launch(const AutoplayOptions& options);

 protected:
  void Start() override;

 private:
  engine::Coroutine Run();
  engine::Coroutine PlayLevel(GamePlayManager& game, GameLevelManager& board);
  /// The loss of `game` is worth the paid continue: boosters allowed, a continue offered and
  /// the coins for it.
  bool ContinueWorthIt(GamePlayManager& game) const;
  /// Leaves the finished level of `game` through its result popup: next after a win; "no
  /// thanks" (when offered) and restart after a loss.
  engine::Coroutine LeaveLevel(GamePlayManager& game, bool won);
  /// Taps the menu's play button and waits for the game scene to replace the menu.
  engine::Coroutine LeaveMenu(MenuManager& menu);
  /// Taps `button` once it shows, takes taps and `lockGroup` is down, and waits for its click
  /// to complete; fails naming `what` when it does not within the popup wait.
  engine::Coroutine TapPopupButton(const engine::Ref<VelaUIButton>& button,
                                   const engine::Ref<engine::GameObject>& lockGroup,
                                   const std::string& what);
  engine::Coroutine Tap(engine::Vec2 screen);
  /// The booster tutorial's overlay that is up, with where its button is on screen; null when
  /// none is up.
  engine::GameObject* TutorialBooster(GamePlayManager& game,
                                      std::optional<engine::Vec2>& screen) const;
  /// The booster button worth a tap when no move wins; null when none is usable.
  engine::GameObject* HelpfulBooster(GamePlayManager& game, GameLevelManager& board) const;
  void Report(int level, bool won, int stars, double seconds) const;
  void Fail(const std::string& why);

  AutoplayOptions options_;
  int taps_ = 0;
  int finished_ = 0;
  int lastLevel_ = 0;
  bool failed_ = false;
};

}  // namespace game
