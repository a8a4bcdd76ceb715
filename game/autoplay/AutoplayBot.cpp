/*
 * Plays levels the way a player would, by queueing pointer taps on screen points and watching the
 * game's state for their effect. A coroutine outlives the scenes: it leaves the menu, plays a
 * level, reports it and goes on through the result popup until enough levels are finished.
 * Coroutines return no result, so a failure is passed on through `failed_`, which callers check
 * after awaiting a step that can fail. Waits on taps, popups and scene changes have deadlines in
 * game time, so a stuck game mostly ends the run with a message and exit code 1.
 */
#include "game/autoplay/AutoplayBot.h"

#include <cstdio>
#include <iostream>
#include <memory>

#include "engine/automation/ObjectProbe.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/autoplay/SceneBoard.h"
#include "game/board/GameLevelManager.h"
#include "game/board/ItemTile.h"
#include "game/profile/Config.h"
#include "game/session/GamePlayManager.h"
#include "game/session/MenuManager.h"
#include "game/solver/FairBot.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/result/LosePopup2.h"
#include "game/ui/popups/result/WinPopup2.h"
#include "game/ui/screens/StarGroup.h"

namespace game {
namespace {

using GAME_STATE = ConfigTypes::GAME_STATE;
using ITEMHELP_TYPE = ConfigTypes::ITEMHELP_TYPE;

/// Game time the bot waits for a board, for a board to settle, or for a tap to take.
constexpr float kBoardWait = 60;
constexpr float kSettleWait = 5;
constexpr float kTapWait = 2;
/// Game time a result popup's button may take to come up and to act on a tap ("no thanks"
/// comes 2.7 s after the loss).
constexpr float kPopupWait = 10;

bool Finished() {
  return Config::gameState == GAME_STATE::WIN || Config::gameState == GAME_STATE::LOSE;
}

bool Active(const engine::Ref<engine::GameObject>& object) {
  return object && object->activeInHierarchy();
}

/// Where a finger touches the resting tile: its centre on screen.
std::optional<engine::Vec2> TileScreenPoint(const ItemTile& tile) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return std::nullopt;
  engine::Vec3 point = camera->WorldToScreenPoint(tile.transform().position());
  return engine::Vec2{point.x, point.y};
}

// Null when either the object or its component is missing, so callers can test for both at once.
template <class Popup>
Popup* PopupOf(const engine::Ref<engine::GameObject>& object) {
  return object ? object->GetComponent<Popup>() : nullptr;
}

/// A player taps a popup's button once it is on screen, has finished coming in, takes taps and
/// nothing lies over it.
bool Usable(const engine::Ref<VelaUIButton>& button,
            const engine::Ref<engine::GameObject>& lockGroup) {
  // A missing lock group counts as no lock, and a button without a view counts as having finished
  // coming in.
  if (!button || !button->gameObject().activeInHierarchy() || !button->Interactable()) return false;
  if (lockGroup && lockGroup->activeInHierarchy()) return false;
  const auto* view = button->GetComponent<VelaUIView>();
  return !view || !view->IsShowing();
}

/// The first guided tile of the first tutorial still on the board and touchable.
ItemTile* GuidedTile(const GameLevelManager& board) {
  for (const auto& tile : board.listItemTile_Tutorials)
    if (tile && board.IsOnBoard(*tile) && tile->GetTouch_Avaiable()) return tile.get();
  return nullptr;
}

}  // namespace

AutoplayBot* AutoplayBot::Launch(const AutoplayOptions& options) {
  engine::GameObject* go = engine::GameObject::Create("[Autoplay]");
  // Leaving the menu and going on to a next level both replace the scene, and the bot's coroutine
  // has to survive that.
  engine::DontDestroyOnLoad(go);
  auto* bot = go->AddComponent<AutoplayBot>();
  bot->options_ = options;
  return bot;
}

void AutoplayBot::Start() { StartCoroutine(Run()); }

// Only requests the exit and returns normally, so a coroutine that calls this must co_return
// itself. The flag keeps Run from asking for exit code 0 afterwards.
void AutoplayBot::Fail(const std::string& why) {
  std::cerr << "orchard-trio: autoplay: " << why << std::endl;
  failed_ = true;
  engine::Application::Quit(1);
}

// Writes one JSON object per level to standard output and flushes it; failures go to standard
// error, so the results can be read line by line.
void AutoplayBot::Report(int level, bool won, int stars, double seconds) const {
  char line[160];
  std::snprintf(line, sizeof line,
                "{\"level\":%d,\"result\":\"%s\",\"taps\":%d,\"stars\":%d,\"seconds\":%.1f}", level,
                won ? "won" : "lost", taps_, stars, seconds);
  std::cout << line << std::endl;
}

engine::Coroutine AutoplayBot::Run() {
  while (finished_ < options_.levels && !failed_) {
    // The wait is measured from here, so time spent leaving the menu counts towards it.
    const double since = engine::Time::time();
    while (!(GamePlayManager::instance && GameLevelManager::instance)) {
      if (MenuManager::instance) {
        co_await LeaveMenu(*MenuManager::instance.get());
        if (failed_) co_return;
        continue;
      }
      if (engine::Time::time() - since > kBoardWait) {
        Fail("no game board in scene '" + engine::SceneManager::GetActiveScene().name() +
             "' after " + std::to_string(int(kBoardWait)) +
             " s; autoplay plays the scene Play, reached from the first scene or the menu");
        co_return;
      }
      co_await engine::NextFrame();
    }
    co_await PlayLevel(*GamePlayManager::instance.get(), *GameLevelManager::instance.get());
  }
  if (!failed_) engine::Application::Quit(0);
}

engine::Coroutine AutoplayBot::PlayLevel(GamePlayManager& gameAtStart,
                                         GameLevelManager& boardAtStart) {
  // The scene can unload during any await. These references then test as null, which the loops
  // below use to notice it.
  engine::Ref<GamePlayManager> gameRef(&gameAtStart);
  engine::Ref<GameLevelManager> boardRef(&boardAtStart);
  const int level = gameAtStart.level();
  double since = engine::Time::time();
  // The state is static and may still hold the previous level's WIN or LOSE when a new scene's
  // managers appear, so play starts only at PLAYING.
  while (Config::gameState != GAME_STATE::PLAYING) {
    if (engine::Time::time() - since > kBoardWait) {
      Fail(finished_ == 0 ? "level " + std::to_string(level) + " did not start within " +
                                std::to_string(int(kBoardWait)) + " s"
                          : "no level started within " + std::to_string(int(kBoardWait)) +
                                " s of the end of level " + std::to_string(lastLevel_) +
                                ": the game scene has no way on to the next level");
      co_return;
    }
    co_await engine::NextFrame();
  }
  const double start = engine::Time::time();
  taps_ = 0;
  int failedTaps = 0;
  // Each round plays until the level ends. A loss that is worth continuing goes round again, with
  // the taps and the start time carried on, so one report covers the whole level.
  for (;;) {
    while (!Finished()) {
      if (!gameRef || !boardRef) {
        Fail("the game scene went away during level " + std::to_string(level));
        co_return;
      }
      GamePlayManager& game = *gameRef;
      GameLevelManager& board = *boardRef;
      // Any other state that is not an ending is waited out frame by frame, without a deadline.
      if (Config::gameState != GAME_STATE::PLAYING) {
        co_await engine::NextFrame();
        continue;
      }
      // Stays empty until a target is found; empty at the time of the tap means there is nothing
      // to touch.
      std::optional<engine::Vec2> screen;
      if (engine::GameObject* overlay = TutorialBooster(game, screen)) {
        if (!screen) {
          Fail("the tutorial's booster button is not on screen");
          co_return;
        }
        ++taps_;
        co_await Tap(*screen);
        // The button acts once its click animation has run: wait for the overlay to go.
        engine::Ref<engine::GameObject> shown(overlay);
        since = engine::Time::time();
        while (shown && shown->activeInHierarchy() && engine::Time::time() - since < kTapWait)
          co_await engine::NextFrame();
        if (shown && shown->activeInHierarchy()) {
          Fail("the tutorial's booster button did not take the tap");
          co_return;
        }
        continue;
      }
      // Wait until every tile rests on its layer or has landed in the bar.
      since = engine::Time::time();
      while (boardRef && !Finished() && !IsBoardAtRest(*boardRef)) {
        if (engine::Time::time() - since > kSettleWait) {
          Fail("the board of level " + std::to_string(level) + " did not come to rest within " +
               std::to_string(int(kSettleWait)) + " s");
          co_return;
        }
        co_await engine::NextFrame();
      }
      // The level may have ended or the scene gone during the wait, so the checks at the top of
      // the loop must run again before the board is read.
      if (!boardRef || Finished()) continue;
      SceneBoard scene = ReadSceneBoard(board);
      if (scene.tiles.empty()) {
        co_await engine::NextFrame();
        continue;
      }

      ItemTile* target = nullptr;
      engine::GameObject* booster = nullptr;
      // The first tutorial accepts the guided tile only, so the solver is not asked.
      if (Config::CheckTutorial_1()) {
        target = GuidedTile(board);
      } else {
        // Mixing in the tap count gives each move its own seed while a run with the same seed
        // stays repeatable: seed 6 at 3 taps gives 5.
        solver::FairChoice choice = solver::FairBotChoose(
            scene.board, {.seed = options_.seed ^ static_cast<std::uint64_t>(taps_)});
        // A booster is considered only when playouts ran and none was won; with no playouts, zero
        // wins says nothing about the position.
        if (options_.boosters && choice.playouts > 0 && choice.wins == 0)
          booster = HelpfulBooster(game, board);
        // `choice.tile` indexes `scene.tiles`, and a negative value means no choice. A booster
        // takes the place of the tile tap.
        if (!booster && choice.tile >= 0) target = scene.tiles[choice.tile];
      }
      engine::Ref<ItemTile> tapped(target);
      if (booster) {
        screen = engine::ObjectProbe::ScreenCenter(*booster);
      } else if (target) {
        // A freed tile takes touches 0.1 s after its last cover left.
        since = engine::Time::time();
        while (tapped && !tapped->GetTouch_Avaiable() && !Finished()) {
          if (engine::Time::time() - since > kSettleWait) {
            Fail("tile " + tapped->gameObject().name() + " of level " + std::to_string(level) +
                 " keeps its touch off though no tile covers it");
            co_return;
          }
          co_await engine::NextFrame();
        }
        // The wait may have outlasted the tile or the level, so a new choice is made instead of
        // tapping an outdated one.
        if (!tapped || Finished() || Config::gameState != GAME_STATE::PLAYING) continue;
        screen = TileScreenPoint(*tapped);
      }
      if (!screen) {
        Fail("nothing to tap on level " + std::to_string(level));
        co_return;
      }
      ++taps_;
      co_await Tap(*screen);
      // A tile tap takes when the tile leaves its layer for the bar.
      since = engine::Time::time();
      // With a booster `tapped` is empty, so this is false at once and no failed tap is counted.
      auto waiting = [&] {
        return tapped && boardRef && boardRef->IsOnBoard(*tapped) && !Finished();
      };
      while (waiting() && engine::Time::time() - since < kTapWait) co_await engine::NextFrame();
      // The count covers the whole level and is not reset by a tap that works. The first two
      // misses just lead to a new choice; the third ends the run.
      if (waiting() && ++failedTaps >= 3) {
        Fail("tile " + tapped->gameObject().name() + " of level " + std::to_string(level) +
             " did not take the tap");
        co_return;
      }
      // A booster has no tile to watch, so it gets a fixed pause before the board is looked at
      // again.
      if (booster) co_await engine::WaitForSeconds(0.5f);
    }
    // The inner loop can end on the game state alone, without having checked this reference.
    if (!gameRef) {
      Fail("the game scene went away during level " + std::to_string(level));
      co_return;
    }
    if (Config::gameState == GAME_STATE::WIN || !ContinueWorthIt(*gameRef)) break;
    // Not null here, because ContinueWorthIt has just found the same component.
    auto* lose = PopupOf<LosePopup2>(gameRef->losePopup);
    co_await TapPopupButton(lose->btnContinue_Coin, lose->lockGroup, "the lose popup's continue");
    if (failed_) co_return;
  }
  // Read before leaving the level, since going on replaces the scene and its state.
  const bool won = Config::gameState == GAME_STATE::WIN;
  const double seconds = engine::Time::time() - start;
  const int stars = gameRef->starGroup ? gameRef->starGroup->GetCurrStar() : 0;
  Report(level, won, stars, seconds);
  // Must come before LeaveLevel, which compares this count with the wanted number of levels to
  // decide whether a reload is to be awaited.
  ++finished_;
  lastLevel_ = level;
  // The win's coins come with its next button, so a win is always left through it; a loss only
  // when another level is to be played.
  if (won || finished_ < options_.levels) co_await LeaveLevel(*gameRef, won);
}

// Continuing needs boosters allowed, a popup not yet marked as revived and enough coins; holding
// exactly the price is enough.
bool AutoplayBot::ContinueWorthIt(GamePlayManager& game) const {
  const auto* lose = PopupOf<LosePopup2>(game.losePopup);
  return options_.boosters && lose && !lose->isRevive &&
         Config::currCoin >= ConfigTypes::PRICE_COIN_REVIVE;
}

engine::Coroutine AutoplayBot::LeaveLevel(GamePlayManager& game, bool won) {
  engine::Ref<GamePlayManager> gameRef(&game);
  if (won) {
    auto* win = PopupOf<WinPopup2>(game.winPopup);
    if (!win) {
      Fail("the game scene has no win popup to go on from level " + std::to_string(game.level()));
      co_return;
    }
    co_await TapPopupButton(win->btnNextLevel, win->lockGroup, "the win popup's next button");
  } else {
    auto* lose = PopupOf<LosePopup2>(game.losePopup);
    if (!lose) {
      Fail("the game scene has no lose popup to go on from level " + std::to_string(game.level()));
      co_return;
    }
    // A loss already marked as revived goes straight to the restart button; otherwise "no thanks"
    // has to be tapped first.
    if (!lose->isRevive)
      co_await TapPopupButton(lose->btnNoThanks, lose->lockGroup, "the lose popup's no thanks");
    if (!failed_)
      co_await TapPopupButton(lose->btnRestart, lose->lockGroup, "the lose popup's restart");
  }
  // After the last level nothing reloads that matters here, and Run ends the application.
  if (failed_ || finished_ >= options_.levels) co_return;
  // The next life of the scene begins once this one has gone.
  const double since = engine::Time::time();
  while (gameRef && engine::Time::time() - since < kPopupWait) co_await engine::NextFrame();
  if (gameRef) Fail("the game scene did not reload after level " + std::to_string(lastLevel_));
}

engine::Coroutine AutoplayBot::LeaveMenu(MenuManager& menu) {
  engine::Ref<MenuManager> menuRef(&menu);
  co_await TapPopupButton(menu.btnPlay, menu.lockGroup, "the menu's play button");
  if (failed_) co_return;
  // The game scene loads in the background; the menu stays until it is ready.
  const double since = engine::Time::time();
  while (menuRef && engine::Time::time() - since < kBoardWait) co_await engine::NextFrame();
  if (menuRef) Fail("the menu's play button did not open the game scene");
}

engine::Coroutine AutoplayBot::TapPopupButton(const engine::Ref<VelaUIButton>& button,
                                              const engine::Ref<engine::GameObject>& lockGroup,
                                              const std::string& what) {
  // A copy, so that the button can still be tested after its popup has been taken down.
  engine::Ref<VelaUIButton> target = button;
  double since = engine::Time::time();
  while (!Usable(target, lockGroup)) {
    // A missing or destroyed button fails at once; one that is merely not ready gets the full
    // wait.
    if (!target || engine::Time::time() - since > kPopupWait) {
      Fail(what + " did not come up within " + std::to_string(int(kPopupWait)) + " s");
      co_return;
    }
    co_await engine::NextFrame();
  }
  const std::optional<engine::Vec2> screen =
      engine::ObjectProbe::ScreenCenter(target->gameObject());
  if (!screen) {
    Fail(what + " is not on screen");
    co_return;
  }
  // Shared with the callback, so the flag stays valid whichever of the button and this coroutine
  // goes first.
  auto taken = std::make_shared<bool>(false);
  // Added before the tap so that a quick click is not missed. `this` is the key by which RemoveAll
  // takes it off again.
  target->OnPointerClickCallBack_Completed.Add([taken] { *taken = true; }, this);
  co_await Tap(*screen);
  since = engine::Time::time();
  while (target && !*taken && engine::Time::time() - since < kTapWait) co_await engine::NextFrame();
  if (target) target->OnPointerClickCallBack_Completed.RemoveAll(this);
  // Judged by the callback alone: a button that vanishes without having reported its click counts
  // as a failure.
  if (!*taken) Fail(what + " did not take the tap");
}

// Press and release are queued in different frames, so the game sees a finger go down and then
// lift. The second await gives the release a frame before the caller looks for an effect.
engine::Coroutine AutoplayBot::Tap(engine::Vec2 screen) {
  engine::Input::QueuePointer({engine::PointerPhase::Down, screen});
  co_await engine::NextFrame();
  engine::Input::QueuePointer({engine::PointerPhase::Up, screen});
  co_await engine::NextFrame();
}

// A returned overlay with `screen` still empty means that the tutorial is showing but its button
// is missing or has no screen point; the caller treats that as a failure. Null means no such
// tutorial is up.
engine::GameObject* AutoplayBot::TutorialBooster(GamePlayManager& game,
                                                 std::optional<engine::Vec2>& screen) const {
  for (auto [overlay, button] :
       {std::pair{&game.tut3Obj, &game.btnSuggest}, std::pair{&game.tut4Obj, &game.btnShuffle}}) {
    if (!Active(*overlay)) continue;
    if (*button) screen = engine::ObjectProbe::ScreenCenter((*button)->gameObject());
    return overlay->get();
  }
  return nullptr;
}

// Tries undo, then shuffle, then suggest, and returns the first button that can be used. Undo and
// suggest also depend on the board's own check, while shuffle needs only its button and stock. On
// null the caller falls back to the solver's tile.
engine::GameObject* AutoplayBot::HelpfulBooster(GamePlayManager& game,
                                                GameLevelManager& board) const {
  auto usable = [](const engine::Ref<VelaUIButton>& button, ITEMHELP_TYPE type) {
    // The stock is checked as well as the button, so an empty booster is passed over even while
    // its button takes taps.
    return button && button->gameObject().activeInHierarchy() && button->Interactable() &&
           Config::GetCount_ItemHelp(type) > 0;
  };
  if (board.CheckUndoAvaiable() && usable(game.btnUndo, ITEMHELP_TYPE::UNDO))
    return &game.btnUndo->gameObject();
  if (usable(game.btnShuffle, ITEMHELP_TYPE::SHUFFLE)) return &game.btnShuffle->gameObject();
  if (board.CheckSuggestAvaiable() && usable(game.btnSuggest, ITEMHELP_TYPE::SUGGEST))
    return &game.btnSuggest->gameObject();
  return nullptr;
}

}  // namespace game
