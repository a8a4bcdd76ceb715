// The game scene's HUD on the real "Play" scene: the entrance timeline, locks and counts per
// level, the booster commands and the booster tutorials.
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/board/ItemTile.h"
#include "game/session/ButtonItemLockManager.h"
#include "game/session/PlayScreens.h"
#include "game/ui/screens/StarGroup.h"
#include "tests/hud/PlaySceneFixture.h"

namespace game::testing {
namespace {

class HudTest : public PlaySceneFixture {
 protected:
  // Takes a plain object. A Ref to a GameObject has to be passed through get() to land here,
  // because the template below asks its target for gameObject(), as components offer.
  static bool Shown(const engine::GameObject* object) { return object->activeSelf(); }
  template <class T>
  static bool Shown(const engine::Ref<T>& ref) {
    return ref->gameObject().activeSelf();
  }
  // Both halves must agree: the lock picture on and the open picture off. A button with only one
  // of them switched does not count as locked. Only the first entry of each list is looked at.
  static bool Locked(const engine::Ref<VelaUIButton>& button) {
    auto* look = button->GetComponent<ButtonItemLockManager>();
    return look->listObj_Locks.front()->activeSelf() && !look->listObj_Opens.front()->activeSelf();
  }
  static std::size_t BarCount() { return GameLevelManager::instance->listItemSlots.size(); }
};

TEST_F(HudTest, HudComesInOnItsTimeline) {
  GamePlayManager& c = Open(6);
  // The order of the flags is footer, undo, level text, stars, suggest, pause, shuffle; the
  // expected lists below follow it.
  auto shown = [&] {
    return std::vector<bool>{Shown(c.bgFooter.get()), Shown(c.btnUndo),    Shown(c.txtLevel),
                             Shown(c.starGroup),      Shown(c.btnSuggest), Shown(c.btnPause),
                             Shown(c.btnShuffle)};
  };
  using V = std::vector<bool>;
  EXPECT_EQ(shown(), V(7, false));
  // Counted from the return of Open, the checks fall at 0.18, 0.22, 0.52 and 0.72 s. The first two
  // bracket the arrival of the footer and undo, the third finds the level text, stars and suggest
  // added, and the last finds pause and shuffle as well.
  Seconds(0.18);
  EXPECT_EQ(shown(), V(7, false));
  Seconds(0.04);
  EXPECT_EQ(shown(), (V{true, true, false, false, false, false, false}));
  Seconds(0.3);
  EXPECT_EQ(shown(), (V{true, true, true, true, true, false, false}));
  Seconds(0.2);
  EXPECT_EQ(shown(), V(7, true));
}

TEST_F(HudTest, BoostersOpenLevelByLevel) {
  struct Row {
    int level;
    bool undo, suggest, shuffle;  // usable
  };
  // Each of levels 2, 3 and 4 opens one more booster, and level 9 shows that they stay open. Every
  // row loads the scene anew, so the controller is fetched again.
  for (const Row& row :
       {Row{1, false, false, false}, Row{2, true, false, false}, Row{3, true, true, false},
        Row{4, true, true, true}, Row{9, true, true, true}}) {
    GamePlayManager& c = Open(row.level);
    // The first member is a reference, so the pairs refer to the controller's own button fields.
    const std::pair<engine::Ref<VelaUIButton>&, bool> buttons[] = {
        {c.btnUndo, row.undo}, {c.btnSuggest, row.suggest}, {c.btnShuffle, row.shuffle}};
    for (const auto& [button, usable] : buttons) {
      EXPECT_EQ(button->Interactable(), usable) << button->name() << " on level " << row.level;
      EXPECT_EQ(Locked(button), !usable) << button->name() << " on level " << row.level;
    }
  }
}

/// A buy-booster popup that records what it was asked to offer.
struct BuyItemProbe : engine::Component, BuyItemScreen {
  using ITEMHELP_TYPE = ConfigTypes::ITEMHELP_TYPE;
  void OpenBuyItemPopup(ITEMHELP_TYPE itemType) override { offered.push_back(itemType); }
  std::vector<ITEMHELP_TYPE> offered;
};

// Puts the probe in place of the controller's popup, so requests to buy are recorded. Call it
// after Open, since it writes to the live controller and a new load brings another one.
engine::GameObject* BuyItemPopupObject(GamePlayManager& c) {
  engine::GameObject* popup = engine::GameObject::Create("buyItemPopup");
  popup->AddComponent<BuyItemProbe>();
  c.buyItemPopup = popup;
  return popup;
}

TEST_F(HudTest, EmptyBoosterShowsItsAddBadgeAndOpensNoMissingPopup) {
  // Stored before Open so that the HUD already finds an empty booster when it starts.
  SetStored("SUGGEST", 0);
  GamePlayManager& c = Open(6);
  UntilPlaying();
  EXPECT_FALSE(Shown(c.txtSuggestCount));
  EXPECT_TRUE(Shown(c.txtSuggestAdd.get()));
  EXPECT_TRUE(Shown(c.txtUndoCount));
  EXPECT_EQ(c.txtUndoCount->text(), "3");

  c.buyItemPopup = nullptr;  // a scene without the popup
  c.TouchSuggest();
  EXPECT_TRUE(Logged("buyItemPopup is not in this scene: OpenBuyItemPopup(1) skipped"));
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING) << "no popup, so no shop state to leave";

  auto* popup = BuyItemPopupObject(c)->GetComponent<BuyItemProbe>();
  c.TouchSuggest();
  EXPECT_EQ(Config::gameState, GAME_STATE::SHOP);
  // Exactly one offer: the earlier touch, made without a popup, was dropped and not kept for
  // later.
  EXPECT_EQ(popup->offered, std::vector{ITEMHELP_TYPE::SUGGEST});
}

TEST_F(HudTest, UndoWithNothingToTakeBackSpendsNothing) {
  GamePlayManager& c = Open(6);
  UntilPlaying();
  // The bar is empty here, so the undo must not be charged. The same call after a tile has reached
  // the bar costs one (3 to 2) and empties the bar again.
  c.TouchUndo();
  EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 3);
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);

  ItemTile* tile = OpenTile();
  ASSERT_TRUE(tile);
  app.TapWorld(tile->transform().position());
  // Gives the tile time to reach the bar before it is counted.
  Seconds(0.5);
  ASSERT_EQ(BarCount(), 1u);
  c.TouchUndo();
  EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 2);
  EXPECT_EQ(c.txtUndoCount->text(), "2");
  EXPECT_EQ(BarCount(), 0u);
}

TEST_F(HudTest, BoostersDoNothingOutsidePlay) {
  GamePlayManager& c = Open(6);
  UntilPlaying();
  ItemTile* tile = OpenTile();
  ASSERT_TRUE(tile);
  app.TapWorld(tile->transform().position());
  Seconds(0.5);
  ASSERT_EQ(BarCount(), 1u);
  auto* popup = BuyItemPopupObject(c)->GetComponent<BuyItemProbe>();
  // Every booster is set up to have a visible effect if it ran: undo has a tile to take back, and
  // shuffle has none left, so it would ask the popup for more. Unchanged values then show that the
  // calls were refused.
  SetStored("SHUFFLE", 0);

  for (GAME_STATE state :
       {GAME_STATE::LOSE, GAME_STATE::WIN, GAME_STATE::PAUSE, GAME_STATE::SHOP}) {
    Config::gameState = state;
    c.TouchUndo();
    c.TouchSuggest();
    c.TouchShuffle();
    c.TouchPause();
    // TouchPause is among the calls, so this also shows that a result or an open shop is not
    // replaced by PAUSE.
    EXPECT_EQ(Config::gameState, state);
    EXPECT_EQ(BarCount(), 1u) << "the bar is left alone";
    EXPECT_EQ(Count(ITEMHELP_TYPE::UNDO), 3);
    EXPECT_EQ(Count(ITEMHELP_TYPE::SUGGEST), 4);
  }
  EXPECT_TRUE(popup->offered.empty()) << "no booster is offered outside play";
}

TEST_F(HudTest, BoosterTutorialRaisesItsButtonAndOnlyThatBoosterEndsIt) {
  // Members are named by pointer so that both tutorials run through the same steps; each is
  // applied to the controller of the freshly loaded scene. `sibling` is the place among its
  // siblings that the button must return to.
  struct Row {
    int level;
    engine::Ref<VelaUIButton> GamePlayManager::*button;
    engine::Ref<engine::GameObject> GamePlayManager::*overlay;
    void (GamePlayManager::*touch)();
    const char* key;
    int sibling;
  };
  const Row rows[] = {{3, &GamePlayManager::btnSuggest, &GamePlayManager::tut3Obj,
                       &GamePlayManager::TouchSuggest, "tut_3", 2},
                      {4, &GamePlayManager::btnShuffle, &GamePlayManager::tut4Obj,
                       &GamePlayManager::TouchShuffle, "tut_4", 3}};
  for (const Row& row : rows) {
    GamePlayManager& c = Open(row.level);
    UntilPlaying();
    engine::Transform& button = (c.*row.button)->transform();
    engine::GameObject& overlay = *(c.*row.overlay);
    EXPECT_TRUE(overlay.activeSelf());
    // The last sibling index is childCount() - 1, so the button has been moved behind all its
    // siblings in the order.
    EXPECT_EQ(button.GetSiblingIndex(), button.parent()->childCount() - 1) << "above the overlay";
    ASSERT_TRUE(c.handGuild.get());
    EXPECT_NEAR(c.handGuild->transform().position().x, button.position().x, 1e-3);

    // The tile is open and could be taken in normal play, so an empty bar means that the tutorial
    // blocked the tap and not that the tile was covered.
    ItemTile* tile = OpenTile();
    ASSERT_TRUE(tile);
    app.TapWorld(tile->transform().position());
    Seconds(0.5);
    EXPECT_EQ(BarCount(), 0u) << "tiles refuse taps while the overlay is up";
    c.TouchUndo();
    EXPECT_TRUE(overlay.activeSelf()) << "another booster does not end it";

    (c.*row.touch)();
    // Ending the tutorial undoes all it set up: the overlay and hand go, the button returns to its
    // old place, and the key is stored as 1.
    EXPECT_FALSE(overlay.activeSelf());
    EXPECT_EQ(button.GetSiblingIndex(), row.sibling);
    EXPECT_FALSE(c.handGuild.get());
    EXPECT_EQ(LumenSave::GetInt(row.key, 0), 1);
    EXPECT_FALSE(Config::isShowTut3 || Config::isShowTut4);
  }
}

TEST_F(HudTest, TutorialTwoNeverShowsAtPlayStart) {
  // Finished tutorials store 1, so 0 marks this one as still to be done. The hidden overlay is
  // then not explained by an earlier showing.
  SetStored("tut_2", 0);
  GamePlayManager& c = Open(2);
  UntilPlaying();
  EXPECT_FALSE(c.tut2Obj->activeSelf());
  EXPECT_FALSE(Config::isShowTut2);
  EXPECT_TRUE(Logged("Chay vao day ne"));
}

}  // namespace
}  // namespace game::testing
