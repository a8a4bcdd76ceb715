/*
 * Runs one play of a level: it picks and loads the level, brings the controls into view, answers
 * taps, and turns the outcome into popups and saved progress. Config::gameState steers it: START
 * while loading, PLAYING once SetStartPlayingGame runs, PAUSE or SHOP behind a popup, and WIN or
 * LOSE at the end. Taps and the idle hint act only in PLAYING. BoosterOf gathers what differs
 * between the boosters, so counts, locks and tutorials share their code. The next level and a
 * replay both reload the scene, and Start then picks the level again.
 */
#include "game/session/GamePlayManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/board/GameLevelManager.h"
#include "game/board/rules/LevelBounds.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileHooks.h"
#include "game/session/ButtonItemLockManager.h"
#include "game/session/LevelTelemetry.h"
#include "game/session/PlayScreens.h"
#include "game/sound/SoundManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/screens/StarGroup.h"

namespace game {

using engine::GameObject;
using GAME_STATE = Config::GAME_STATE;

namespace {

constexpr const char* kPlayScene = "Play";

void SetInteractable(const engine::Ref<VelaUIButton>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

bool IsPlaying() { return Config::gameState == GAME_STATE::PLAYING; }

// Looked up on each use, and null when there is no board, so callers test the result.
GameLevelManager* Board() { return GameLevelManager::instance.get(); }

}  // namespace

void GamePlayManager::Awake() {
  instance.Claim(this);
  SetLevelSession(this);
  SetPlayingLevelHook([this] { return level_; });
}

void GamePlayManager::OnDestroy() {
  // If another manager has registered by now, its session and hook must survive. Otherwise the
  // hook has to go, because it captured this object.
  if (CurrentLevelSession() == this) {
    SetLevelSession(nullptr);
    SetPlayingLevelHook(nullptr);
  }
  instance.Release(this);
}

void GamePlayManager::Start() {
  // Stays up until SetStartPlayingGame takes it down.
  SetActive(lockGroup, true);
  isRevive = false;

  const std::pair<engine::Ref<VelaUIButton>&, void (GamePlayManager::*)()> touches[] = {
      {btnPause, &GamePlayManager::TouchPause},
      {btnUndo, &GamePlayManager::TouchUndo},
      {btnSuggest, &GamePlayManager::TouchSuggest},
      {btnShuffle, &GamePlayManager::TouchShuffle}};
  for (const auto& [button, touch] : touches)
    if (button) button->OnPointerClickCallBack_Completed.Add([this, touch] { (this->*touch)(); });

  // A test run keeps the level already in level_. Otherwise a chosen level is used once: its flag
  // is cleared, so a later load falls back to the saved CURR_LEVEL, or to 1 when nothing is saved.
  if (!isTest) {
    if (Config::isSelectLevel) {
      level_ = Config::currSelectLevel;
      Config::isSelectLevel = false;
    } else {
      level_ = LumenSave::GetInt("CURR_LEVEL", 1);
    }
  }
  // Applied whatever the source of the number, before the label, the template path and the booster
  // locks use it.
  level_ = BoundLevel(level_);
  if (txtLevel) txtLevel->SetText("Level: " + std::to_string(level_));
  Config::gameState = GAME_STATE::START;
  LoadLevelGame();
  InitViews();
  TrackLevel("level_start", level_);
}

// Builds the level from its template, so level 12 comes from "DM_Level/Level12". A missing
// template or board is logged and ends the loading early, while Start still goes on to show the
// controls.
void GamePlayManager::LoadLevelGame() {
  if (level_ == 0) level_ = 1;
  const std::string path = "DM_Level/Level" + std::to_string(level_);
  const engine::Template level = engine::Resources::LoadTemplate(path);
  if (!level) {
    engine::Debug::LogError("No level template at \"" + path + "\": check that assets/" + path +
                            ".json exists");
    return;
  }
  levelGame = engine::Instantiate(level);
  auto* board = levelGame->GetComponentInChildren<GameLevelManager>(true);
  if (!board) {
    engine::Debug::LogError("The level \"" + path + "\" has no GameLevelManager");
    return;
  }
  if (slotBGTranform) board->InitSlotPosition(slotBGTranform->position());
  if (starGroup) starGroup->InitStarGroup(board->configLevelGame);
  StartCoroutine(LoadLevelGame_IEnumerator());
}

// Hands the bar's position to the board a second time, 0.02 seconds after loading, to pick up a
// move made since. The board is looked up again because it may have gone during the wait.
engine::Coroutine GamePlayManager::LoadLevelGame_IEnumerator() {
  co_await engine::WaitForSeconds(0.02f);
  if (auto* board = Board(); board && slotBGTranform)
    board->InitSlotPosition(slotBGTranform->position());
}

// Opens the level for play. The state changes first, then any tutorial that is due is shown, and
// the lock put up in Start is lifted last.
void GamePlayManager::SetStartPlayingGame() {
  engine::Debug::Log("SetStartPlayingGameSetStartPlayingGame");
  Config::gameState = GAME_STATE::PLAYING;
  if (Config::CheckTutorial_1()) ShowTut1();
  // Tutorial 2 waits for the first tile in the bar: with an empty bar its undo could never be
  // tapped, and the tiles would stay gated.
  if (Config::CheckTutorial_2()) engine::Debug::LogError("Chay vao day ne");
  if (Config::CheckTutorial_3()) ShowTut3();
  if (Config::CheckTutorial_4()) ShowTut4();
  SetActive(lockGroup, false);
}

void GamePlayManager::Update() {
  // The idle time grows only in play, from level 5 on, and while no hint has been given. Time
  // spent behind a popup that changes the state therefore doesn't count, and after a hint the
  // counter rests until ResetTimeAutoSuggest.
  if (!IsPlaying() || level_ < 5 || isShowAutoSuggest_Shuffle) return;
  timeAutoSuggest_Shuffle += engine::Time::deltaTime();
  if (timeAutoSuggest_Shuffle >= Config::AUTO_TIME_TO_SUGGEST_SHUFFLE) ShowAutoSuggest_Shuffle();
}

void GamePlayManager::SetGameWin() {
  // A second call for the same win would send the telemetry and open the popup again.
  if (Config::gameState == GAME_STATE::WIN) return;
  TrackLevel("level_complete", level_);
  SetFinishedGame();
  Config::gameState = GAME_STATE::WIN;
  const int stars = starGroup ? starGroup->GetCurrStar() : 0;
  // The level's configured value for these stars, read safely: none past its list.
  const auto* values = Board() ? &Board()->configLevelGame.listRewards_CoinValue : nullptr;
  // The star count is the index: with values {10, 20, 30}, 2 stars pay 30, while 3 stars lie past
  // the list and pay 0.
  const int coins =
      values && stars >= 0 && stars < static_cast<int>(values->size()) ? (*values)[stars] : 0;
  if (auto* popup =
          ScreenOf<WinScreen>(winPopup, "winPopup",
                              "ShowWinPopup(" + std::to_string(level_) + ", " +
                                  std::to_string(stars) + ", " + std::to_string(coins) + ")"))
    popup->ShowWinPopup(level_, stars, coins);
  // Runs whether or not a win popup was found, so a scene without one still records the progress.
  Config::SetCurrLevel(level_ + 1);
  // Reads currLevel back after SetCurrLevel, so these two lines must stay in this order.
  Config::currSelectLevel = Config::currLevel;
}

void GamePlayManager::SetGameLose() {
  if (Config::gameState == GAME_STATE::LOSE) return;
  TrackLevel("level_failed", level_);
  SetFinishedGame();
  Config::gameState = GAME_STATE::LOSE;
  // isRevive tells the popup whether this play has already been revived once.
  if (auto* popup = ScreenOf<LoseScreen>(
          losePopup, "losePopup",
          "ShowLosePopup(" + std::to_string(level_) + ", " + (isRevive ? "true" : "false") + ")"))
    popup->ShowLosePopup(level_, isRevive);
}

// Turns off pause and the boosters together; SetRevive_Success is what turns them on again within
// the same play.
void GamePlayManager::SetFinishedGame() {
  for (const auto* button : {&btnPause, &btnShuffle, &btnUndo, &btnSuggest})
    SetInteractable(*button, false);
}

// Start cleared the selection flag when it used it, so the reloaded scene normally opens the saved
// level.
void GamePlayManager::SetNextGame() { engine::SceneManager::LoadScene(kPlayScene); }

void GamePlayManager::SetReplayGame() {
  // The same level again, also when it was an older level chosen from the list.
  Config::isSelectLevel = true;
  // Start reads this after the reload in place of the saved level, because the flag above is set.
  Config::currSelectLevel = level_;
  engine::SceneManager::LoadScene(kPlayScene);
}

// Takes a lost play back to PLAYING and undoes SetFinishedGame. isRevive stays true until the next
// Start, so a second loss reports it to the lose popup.
void GamePlayManager::SetRevive_Success() {
  isRevive = true;
  if (starGroup) starGroup->Revive_InitStarGroup();
  Config::gameState = GAME_STATE::PLAYING;
  SetInteractable(btnPause, true);
  // Boosters come back as the level's start set them: a locked one stays locked.
  for (auto type : {ITEMHELP_TYPE::SHUFFLE, ITEMHELP_TYPE::UNDO, ITEMHELP_TYPE::SUGGEST})
    SetBoosterInteractable(BoosterOf(type));
}

void GamePlayManager::SetAddScore() {
  if (starGroup) starGroup->AddScore();
}

// Collects one booster's widgets and numbers afresh on each call. The pointers are raw and may be
// null where nothing is wired, so use the result at once and do not store it. The two closing
// numbers fill fromLevel, which gates the button, and siblingIndex, which restores its place after
// a tutorial.
GamePlayManager::Booster GamePlayManager::BoosterOf(ITEMHELP_TYPE type) const {
  switch (type) {
    case ITEMHELP_TYPE::UNDO:
      return {type,
              btnUndo.get(),
              txtUndoCount.get(),
              txtUndoAdd.get(),
              objUndoBG.get(),
              tut2Obj.get(),
              2,
              1};
    case ITEMHELP_TYPE::SUGGEST:
      return {type,
              btnSuggest.get(),
              txtSuggestCount.get(),
              txtSuggestAdd.get(),
              objSuggestBG.get(),
              tut3Obj.get(),
              3,
              2};
    // Takes SHUFFLE and also any value not named above.
    default:
      return {type,
              btnShuffle.get(),
              txtShuffleCount.get(),
              txtShuffleAdd.get(),
              objShuffleBG.get(),
              tut4Obj.get(),
              4,
              3};
  }
}

void GamePlayManager::SetBoosterInteractable(const Booster& booster) {
  // A booster whose fromLevel is 3 is off on level 2 and on from level 3.
  if (booster.button) booster.button->SetInteractable(level_ >= booster.fromLevel);
}

void GamePlayManager::InitViews() {
  // Everything that enters with an effect is hidden first; InitViews_ShowView then brings it back
  // in steps.
  Deactivate({ObjectOf(btnPause), ObjectOf(btnUndo), ObjectOf(btnSuggest), ObjectOf(btnShuffle),
              ObjectOf(starGroup), ObjectOf(txtLevel), bgFooter.get()});
  for (GameObject* object : {objUndoBG.get(), objSuggestBG.get(), objShuffleBG.get()})
    SetActive(object, true);
  for (auto type : Config::ALL_ITEMHELP_TYPES) {
    const Booster booster = BoosterOf(type);
    SetBoosterInteractable(booster);
    if (booster.button)
      if (auto* lock = booster.button->GetComponent<ButtonItemLockManager>())
        lock->ShowButtonItem_Lock(level_ < booster.fromLevel);
  }
  // Comes after the lock looks, because a booster with none in stock must have its add badge shown
  // on top of them.
  SetUpdate_CountItem();
  InitViews_ShowView();
}

void GamePlayManager::InitViews_ShowView() {
  // Brings back what InitViews hid in three steps, at 0.2, 0.5 and 0.7, and calls
  // InitViews_ShowView_Finished at 1.5, after the last of them.
  engine::Tweens::Sequence(this)
      .InsertCallback(0.2f,
                      [this] {
                        if (SoundManager* sounds = SoundManager::instance.get())
                          sounds->PlaySound_ShowView();
                        ShowElement(bgFooter.get());
                        ShowElement(ObjectOf(btnUndo));
                      })
      .InsertCallback(0.5f,
                      [this] {
                        ShowElement(ObjectOf(txtLevel));
                        ShowElement(ObjectOf(starGroup));
                        ShowElement(ObjectOf(btnSuggest));
                      })
      .InsertCallback(0.7f,
                      [this] {
                        ShowElement(ObjectOf(btnPause));
                        ShowElement(ObjectOf(btnShuffle));
                      })
      .InsertCallback(1.5f, [this] { InitViews_ShowView_Finished(); });
}

// Redraws each booster from its stored count, so it must be called after every change to a count.
// A count of 3 shows "3" and hides the add badge; a count of 0 hides the number and shows the
// badge.
void GamePlayManager::SetUpdate_CountItem() {
  for (auto type : Config::ALL_ITEMHELP_TYPES) {
    const Booster booster = BoosterOf(type);
    const int n = Config::GetCount_ItemHelp(type);
    if (booster.count) {
      booster.count->SetText(std::to_string(n));
      booster.count->gameObject().SetActive(n != 0);
    }
    SetActive(booster.add, n == 0);
    // The lock look is refreshed only while there is stock; at 0 it stays as it was.
    if (n != 0 && booster.button)
      if (auto* lock = booster.button->GetComponent<ButtonItemLockManager>())
        lock->ShowButtonItem_Lock(level_ < booster.fromLevel);
  }
}

void GamePlayManager::TouchUndo() {
  // Booster taps act only during play: a tap that lands after a loss spends nothing.
  if (!IsPlaying()) return;
  const int count = Config::GetCount_ItemHelp(ITEMHELP_TYPE::UNDO);
  GameLevelManager* board = Board();
  // Undo needs both a move to take back and one in stock. With stock but nothing to undo, the tap
  // spends nothing and opens no popup.
  if (board && board->CheckUndoAvaiable() && count >= 1) {
    board->SetUndo();
    Config::SetCount_ItemHelp(ITEMHELP_TYPE::UNDO, count - 1);
    SetUpdate_CountItem();
    SetActive(objUndoBG, true);
    if (Config::CheckTutorial_2() && Config::isShowTut2) HideTut2();
  } else if (count == 0) {
    OpenBuyItemPopup(ITEMHELP_TYPE::UNDO);
  }
  // Any tap handled in play removes the pointing hand and restarts the idle time. HideTut2 may
  // have destroyed the hand already; it left the reference null, so this is harmless.
  HideTut_HandGuide();
}

void GamePlayManager::TouchSuggest() {
  if (!IsPlaying()) return;
  if (Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST) >= 1) {
    // Spent in SetSuggestSuccess, only when the suggestion finds tiles.
    if (GameLevelManager* board = Board()) board->SetSuggest();
    if (Config::CheckTutorial_3() && Config::isShowTut3) HideTut3();
  } else {
    OpenBuyItemPopup(ITEMHELP_TYPE::SUGGEST);
  }
  HideTut_HandGuide();
}

// Charges for a suggestion that found tiles. The count is read afresh, not passed on from
// TouchSuggest, and the test keeps it from going below zero.
void GamePlayManager::SetSuggestSuccess() {
  const int count = Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST);
  if (count >= 1) Config::SetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST, count - 1);
  SetUpdate_CountItem();
  SetActive(objSuggestBG, true);
}

void GamePlayManager::TouchShuffle() {
  if (!IsPlaying()) return;
  const int count = Config::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE);
  if (count >= 1) {
    if (GameLevelManager* board = Board()) board->SetShuffle();
    // Charged here at once, unlike a suggestion, which is charged in SetSuggestSuccess.
    Config::SetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE, count - 1);
    SetUpdate_CountItem();
    SetActive(objShuffleBG, true);
    if (Config::CheckTutorial_4() && Config::isShowTut4) HideTut4();
  } else {
    OpenBuyItemPopup(ITEMHELP_TYPE::SHUFFLE);
  }
  HideTut_HandGuide();
}

void GamePlayManager::TouchPause() {
  if (!IsPlaying()) return;
  if (auto* popup = ScreenOf<PauseScreen>(pausePopup, "pausePopup",
                                          "OpenPausePopup(" + std::to_string(level_) + ")")) {
    // Set only when the popup exists. Without one, nothing on screen could bring the game back
    // from PAUSE.
    Config::gameState = GAME_STATE::PAUSE;
    popup->OpenPausePopup(level_);
  }
  HideTut_HandGuide();
}

void GamePlayManager::SetUnPause() {
  // A result that came while a popup was open stays: only a paused or shopping game resumes.
  if (Config::gameState == GAME_STATE::PAUSE || Config::gameState == GAME_STATE::SHOP)
    Config::gameState = GAME_STATE::PLAYING;
}

void GamePlayManager::CloseShopSucces() { SetUnPause(); }

void GamePlayManager::OpenBuyItemPopup(ITEMHELP_TYPE itemHelpType) {
  if (auto* popup = ScreenOf<BuyItemScreen>(
          buyItemPopup, "buyItemPopup",
          "OpenBuyItemPopup(" + std::to_string(static_cast<int>(itemHelpType)) + ")")) {
    // As with pausing, the state changes only when there is a popup to close; SetUnPause returns
    // it to PLAYING.
    Config::gameState = GAME_STATE::SHOP;
    popup->OpenBuyItemPopup(itemHelpType);
  }
}

void GamePlayManager::OpenShopPopup() {
  // Leaves gameState as it is, unlike OpenBuyItemPopup.
  if (auto* popup = ScreenOf<ShopScreen>(shopPopup, "shopPopup", "OpenPopup()")) popup->OpenPopup();
}

void GamePlayManager::OpenChestPopup(bool isFullStar) {
  if (auto* popup = ScreenOf<ChestScreen>(
          chestPopup, "chestPopup",
          std::string("OpenChestPopup(") + (isFullStar ? "true" : "false") + ")"))
    popup->OpenChestPopup(isFullStar);
}

void GamePlayManager::OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas) {
  // Leaving PLAYING stops taps and the idle hint while the reward is shown;
  // SetRewardPpopup_Finished goes back to it.
  Config::gameState = GAME_STATE::WIN;
  if (auto* popup = ScreenOf<RewardScreen>(rewardPopup, "rewardPopup", "OpenRewardPopup(list)"))
    popup->OpenRewardPopup(_listDatas);
}

void GamePlayManager::SetRewardPpopup_Finished() { Config::gameState = GAME_STATE::PLAYING; }

// Returns null, after a log line, when the popup is not wired or lacks the screen component, so
// callers skip their call. The call text serves only that log.
template <class Screen>
Screen* GamePlayManager::ScreenOf(const engine::Ref<GameObject>& popup, const char* name,
                                  const std::string& call) {
  Screen* screen = popup ? popup->GetComponent<Screen>() : nullptr;
  if (!screen)
    engine::Debug::Log(std::string(name) + " is not in this scene: " + call + " skipped");
  return screen;
}

void GamePlayManager::ShowTut1() {
  SetActive(tut1Obj, true);
  if (GameLevelManager* board = Board()) board->ShowTut1_HandGuild();
}

void GamePlayManager::HideTut1() {
  SetActive(tut1Obj, false);
  Config::SetTut_1_Finished();
}

void GamePlayManager::ShowTut2() {
  ShowBoosterTut(BoosterOf(ITEMHELP_TYPE::UNDO), Config::isShowTut2);
}

void GamePlayManager::ShowTut3() {
  ShowBoosterTut(BoosterOf(ITEMHELP_TYPE::SUGGEST), Config::isShowTut3);
}

void GamePlayManager::ShowTut4() {
  ShowBoosterTut(BoosterOf(ITEMHELP_TYPE::SHUFFLE), Config::isShowTut4);
}

// flag refers to the Config variable of that tutorial, so setting it here is what lets the
// booster's tap handler know that there is a tutorial to close.
void GamePlayManager::ShowBoosterTut(const Booster& booster, bool& flag) {
  flag = true;
  // The button goes last among its siblings, so it draws above the overlay.
  if (booster.button) booster.button->transform().SetAsLastSibling();
  SetActive(booster.overlay, true);
  PointHandAt(booster.button);
}

// Does the work of HideBoosterTut without resetting the idle time; TouchUndo does that right
// afterwards through HideTut_HandGuide.
void GamePlayManager::HideTut2() {
  if (handGuild) engine::Destroy(handGuild.get());
  handGuild = nullptr;
  const Booster undo = BoosterOf(ITEMHELP_TYPE::UNDO);
  SetActive(undo.overlay, false);
  // Undoes the move to last sibling made when the tutorial opened, so the button draws in its
  // usual order again.
  if (undo.button) undo.button->transform().SetSiblingIndex(undo.siblingIndex);
  Config::isShowTut2 = false;
  Config::SetTut_2_Finished();
}

void GamePlayManager::HideTut3() {
  HideBoosterTut(BoosterOf(ITEMHELP_TYPE::SUGGEST), Config::isShowTut3);
  Config::SetTut_3_Finished();
}

void GamePlayManager::HideTut4() {
  HideBoosterTut(BoosterOf(ITEMHELP_TYPE::SHUFFLE), Config::isShowTut4);
  Config::SetTut_4_Finished();
}

// Reverses ShowBoosterTut. Recording the tutorial as finished is left to the caller, since each
// has its own Config call.
void GamePlayManager::HideBoosterTut(const Booster& booster, bool& flag) {
  HideTut_HandGuide();
  SetActive(booster.overlay, false);
  if (booster.button) booster.button->transform().SetSiblingIndex(booster.siblingIndex);
  flag = false;
}

void GamePlayManager::ShowTut2_HandGuild() { PointHandAt(btnUndo.get()); }
void GamePlayManager::ShowTut3_HandGuild() { PointHandAt(btnSuggest.get()); }
void GamePlayManager::ShowTut4_HandGuild() { PointHandAt(btnShuffle.get()); }

// At most one hand exists: the first call creates it under this object, and later calls only move
// it to another button.
void GamePlayManager::PointHandAt(const VelaUIButton* button) {
  if (!button) return;
  if (!handGuild) {
    const engine::Template hand = engine::Resources::LoadTemplate("HandGuide2");
    if (!hand) {
      engine::Debug::LogError("No template \"HandGuide2\": the pointing hand is not shown");
      return;
    }
    handGuild = engine::Instantiate(hand, &transform());
  }
  const engine::Vec3 at = button->transform().position();
  // Only x and y follow the button, so one at (2, 3, 5) puts the hand at (2, 3, 0).
  handGuild->transform().SetPosition({at.x, at.y, 0});
}

void GamePlayManager::HideTut_HandGuide() {
  if (handGuild) engine::Destroy(handGuild.get());
  // Cleared along with the object, so that the next PointHandAt creates a new hand instead of
  // moving a destroyed one.
  handGuild = nullptr;
  ResetTimeAutoSuggest();
}

// Clearing the flag is what lets Update count again after a hint.
void GamePlayManager::ResetTimeAutoSuggest() {
  timeAutoSuggest_Shuffle = 0;
  isShowAutoSuggest_Shuffle = false;
}

void GamePlayManager::ShowAutoSuggest_Shuffle() {
  // Set before the shop test, so a hint skipped because the shop is open isn't tried again every
  // frame; it waits for the next reset.
  isShowAutoSuggest_Shuffle = true;
  timeAutoSuggest_Shuffle = 0;
  if (shopPopup && shopPopup->activeInHierarchy()) return;
  GameLevelManager* board = Board();
  // Suggest is preferred when the board can use it and one is in stock, then shuffle if one is in
  // stock. With neither, the hand still points at suggest, whose tap opens the purchase popup when
  // none is left.
  if (board && board->CheckSuggestAvaiable() &&
      Config::GetCount_ItemHelp(ITEMHELP_TYPE::SUGGEST) >= 1)
    ShowTut3_HandGuild();
  else if (Config::GetCount_ItemHelp(ITEMHELP_TYPE::SHUFFLE) >= 1)
    ShowTut4_HandGuild();
  else
    ShowTut3_HandGuild();
}

// Only logs the bar's position; nothing is moved.
void GamePlayManager::SetSlotBGPos() {
  if (!slotBGTranform) return;
  const engine::Vec3 p = slotBGTranform->position();
  engine::Debug::Log("slotBGTranform: " + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                     std::to_string(p.z));
}

}  // namespace game
