#pragma once
// GamePlayManager: the controller of the game scene. It chooses the level, copies its board,
// brings the HUD in, lets play begin when the board has flown in, runs the idle timer of the
// automatic hint, takes the board's win and loss, records progress, and reloads the scene for
// the next level or a retry. It also runs the HUD: booster buttons with their counts and locks,
// the booster commands, pause, and the tutorial overlays with their pointing hands.
//
// The board reaches it through LevelSession and the profile's tutorial checks through the
// playing-level hook; both are installed in Awake and removed in OnDestroy.
//
// Popups are opened through the screens of PlayScreens.h found on the wired popup objects;
// while a popup is missing, a call that would open it is skipped with a log line (and no state
// change). Main thread.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "game/board/LevelSession.h"
#include "game/profile/ConfigItemShopData.h"
#include "game/profile/ConfigTypes.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class ButtonItemLockManager;
class StarGroup;
class VelaUIButton;

class GamePlayManager : public engine::Component, public LevelSession {
 public:
  using ITEMHELP_TYPE = ConfigTypes::ITEMHELP_TYPE;

  GamePlayManager() = default;
  bool operator==(const GamePlayManager&) const = default;

  /// The live controller; null when no game scene is loaded.
  static inline engine::InstanceHandle<GamePlayManager> instance;

  // Scene settings and wiring.
  /// Play the scene's own level (SetLevel) instead of the profile's.
  bool isTest = false;
  engine::Ref<VelaUIButton> btnPause;
  engine::Ref<VelaUIButton> btnUndo;
  engine::Ref<engine::Text> txtUndoCount;
  engine::Ref<engine::GameObject> txtUndoAdd;
  engine::Ref<engine::GameObject> objUndoBG;
  engine::Ref<VelaUIButton> btnSuggest;
  engine::Ref<engine::Text> txtSuggestCount;
  engine::Ref<engine::GameObject> txtSuggestAdd;
  engine::Ref<engine::GameObject> objSuggestBG;
  engine::Ref<VelaUIButton> btnShuffle;
  engine::Ref<engine::Text> txtShuffleCount;
  engine::Ref<engine::GameObject> txtShuffleAdd;
  engine::Ref<engine::GameObject> objShuffleBG;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::GameObject> bgFooter;
  engine::Ref<StarGroup> starGroup;
  engine::Ref<engine::GameObject> lockGroup;
  engine::Ref<engine::GameObject> tut1Obj;
  engine::Ref<engine::GameObject> tut2Obj;
  engine::Ref<engine::GameObject> tut3Obj;
  engine::Ref<engine::GameObject> tut4Obj;
  engine::Ref<engine::Transform> slotBGTranform;
  /// Popups: each object carries the screen component it opens (see PlayScreens.h).
  engine::Ref<engine::GameObject> pausePopup;
  engine::Ref<engine::GameObject> winPopup;
  engine::Ref<engine::GameObject> losePopup;
  engine::Ref<engine::GameObject> buyItemPopup;
  engine::Ref<engine::GameObject> chestPopup;
  engine::Ref<engine::GameObject> rewardPopup;
  engine::Ref<engine::GameObject> shopPopup;

  // State of this scene life.
  engine::Runtime<engine::Ref<engine::GameObject>> levelGame;
  engine::Runtime<bool> isRevive;
  engine::Runtime<engine::Ref<engine::GameObject>> handGuild;
  engine::Runtime<float> timeAutoSuggest_Shuffle;
  engine::Runtime<bool> isShowAutoSuggest_Shuffle;

  // LevelSession: what the board calls.
  int level() const override { return level_; }
  bool isPlayTest() const override { return isPlayTest_; }
  /// The scene's level, played when isTest is set; the start chooses and bounds it otherwise.
  void SetLevel(int level) { level_ = level; }
  /// Test switch read by board generation (framing of tall boards).
  void SetPlayTest(bool playTest) { isPlayTest_ = playTest; }
  /// The board has flown in: PLAYING, due tutorials, input open.
  void SetStartPlayingGame() override;
  /// A triple cleared: forwarded to the star meter.
  void SetAddScore() override;
  void SetGameWin() override;
  void SetGameLose() override;
  /// The suggestion found tiles: one suggest is spent.
  void SetSuggestSuccess() override;
  /// Removes the pointing hand and restarts the idle timer.
  void HideTut_HandGuide() override;
  void ShowTut2() override;
  void HideTut1() override;

  // Level life.
  /// Copies the board of `level`, places the bar (now and 0.02 s later), starts the star meter.
  void LoadLevelGame();
  /// The HUD buttons stop taking taps (after a win or loss).
  void SetFinishedGame();
  /// Reloads the scene; the new start plays the highest level reached.
  void SetNextGame();
  /// Reloads the scene to play the same level again.
  void SetReplayGame();
  /// A paid continue: PLAYING again, buttons usable as at the level's start.
  void SetRevive_Success();

  // HUD.
  /// Hides the HUD, sets each booster's lock for this level, and brings the HUD in over 0.7 s.
  void InitViews();
  void InitViews_ShowView();
  void InitViews_ShowView_Finished() {}
  /// Shows each booster's count, or its add badge when it has none.
  void SetUpdate_CountItem();
  void TouchUndo();
  void TouchSuggest();
  void TouchShuffle();
  void TouchPause();
  /// Back to PLAYING from the pause or buy-booster popup; any other state is kept.
  void SetUnPause();
  void OpenBuyItemPopup(ITEMHELP_TYPE itemHelpType);
  void OpenShopPopup();
  /// Back to PLAYING from the shop or pause popup; any other state is kept.
  void CloseShopSucces();
  void OpenChestPopup(bool isFullStar);
  /// WIN while the reward popup shows `_listDatas`; SetRewardPpopup_Finished resumes play.
  void OpenRewardPopup(const std::vector<ConfigItemShopData>& _listDatas);
  void SetRewardPpopup_Finished();
  void ShowTut1();
  void ShowTut3();
  void ShowTut4();
  void HideTut2();
  void HideTut3();
  void HideTut4();
  void ShowTut2_HandGuild();
  void ShowTut3_HandGuild();
  void ShowTut4_HandGuild();
  /// The automatic hint: a hand on suggest or shuffle (none while the shop is open).
  void ShowAutoSuggest_Shuffle();
  void ResetTimeAutoSuggest();
  /// Writes the bar marker's world position to the log.
  void SetSlotBGPos();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// The three boosters' buttons, badges and tutorial in one shape.
  struct Booster {
    ITEMHELP_TYPE type;
    VelaUIButton* button;
    engine::Text* count;
    engine::GameObject* add;
    engine::GameObject* background;
    engine::GameObject* overlay;
    int fromLevel;
    int siblingIndex;
  };
  Booster BoosterOf(ITEMHELP_TYPE type) const;
  void SetBoosterInteractable(const Booster& booster);
  void ShowBoosterTut(const Booster& booster, bool& flag);
  void HideBoosterTut(const Booster& booster, bool& flag);
  void PointHandAt(const VelaUIButton* button);
  /// The screen on `popup`, or null with a log line naming the skipped `call`.
  template <class Screen>
  static Screen* ScreenOf(const engine::Ref<engine::GameObject>& popup, const char* name,
                          const std::string& call);
  engine::Coroutine LoadLevelGame_IEnumerator();

  int level_ = 1;
  bool isPlayTest_ = false;
};

}  // namespace game
