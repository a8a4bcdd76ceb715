// The level list on a headless engine: the grid's 1000 levels with their stars and locks, the
// cells it makes, where it opens, the tester switch, choosing and closing.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/profile/Config.h"
#include "game/ui/popups/selection/BasicGridAdapter.h"
#include "game/ui/popups/selection/ItemLevel.h"
#include "game/ui/popups/selection/LevelPopup.h"
#include "tests/popups/selection/SelectionScene.h"

namespace game::testing {
namespace {

class LevelPopupTest : public SelectionScene {
 protected:
  void SetUp() override {
    SelectionScene::SetUp();
    Config::currLevel = 5;
    Config::currDic_LevelStars[1] = 3;
    Config::currDic_LevelStars[2] = 1;
    Config::currDic_LevelStars[3] = 5;
    Config::currDic_LevelStars[4] = 0;
    popup = BuildLevelPopup(PopupCanvas());
  }

  /// Opens the list and waits for its levels and its entrance.
  void Open() {
    popup->ShowLevelPopup();
    Seconds(1.2);
  }
  BasicGridAdapter& Grid() { return *popup->gridLevels; }
  /// The tile showing `level`, or null when no live cell shows it.
  ItemLevel* Tile(int level) {
    auto* holder =
        static_cast<MyGridItemViewsHolder*>(Grid().GetCellViewsHolderIfVisible(level - 1));
    return holder ? holder->itemLevel.get() : nullptr;
  }
  static int LitStars(const ItemLevel& tile) {
    int lit = 0;
    for (const auto& star : tile.listStars) lit += star->sprite == tile.spriteStar_On;
    return lit;
  }
  static bool StarsShown(const ItemLevel& tile) {
    for (const auto& star : tile.listStars)
      if (!star->gameObject().activeSelf()) return false;
    return true;
  }

  engine::Ref<LevelPopup> popup;
};

TEST_F(LevelPopupTest, ListsAThousandLevelsInTheCellsInView) {
  Open();
  EXPECT_TRUE(IsShown("levelPopup/content/popup"));
  EXPECT_TRUE(IsShown("levelPopup/content/popup/btnClose"));
  EXPECT_FALSE(IsShown("levelPopup/lockGroup"));
  EXPECT_EQ(popup->txtCounStar->text(), "9/3000");
  ASSERT_EQ(Grid().GetItemsCount(), 1000);
  ASSERT_EQ(Grid().Models().size(), 1000u);
  EXPECT_EQ(Grid().Models()[999].infoLevel, InfoLevel(1000, 0));
  // Five columns of which about seven rows are in view (and one kept beyond the edge).
  EXPECT_GE(Grid().CellCount(), 30);
  EXPECT_LE(Grid().CellCount(), 50);
  EXPECT_EQ(Grid().VisibleCellCount(), Grid().CellCount());
}

TEST_F(LevelPopupTest, TilesShowStarsAndLocksForTheHighestLevelReached) {
  Open();
  struct Case {
    int level;
    bool interactable;
    int lit;
  };
  for (const Case& c :
       {Case{1, true, 3}, Case{2, true, 1}, Case{3, true, 3}, Case{4, true, 0}, Case{5, true, 0}}) {
    ItemLevel* tile = Tile(c.level);
    ASSERT_TRUE(tile) << c.level;
    EXPECT_TRUE(tile->btnLevel->Interactable()) << c.level;
    EXPECT_FALSE(tile->iconLock->gameObject().activeSelf()) << c.level;
    EXPECT_TRUE(tile->txtLevel->gameObject().activeSelf()) << c.level;
    EXPECT_EQ(tile->txtLevel->text(), std::to_string(c.level));
    EXPECT_TRUE(StarsShown(*tile)) << c.level;
    EXPECT_EQ(LitStars(*tile), c.lit) << c.level;
  }
  EXPECT_EQ(Tile(5)->imgLevel->sprite, Tile(5)->spriteLevel_Current);
  EXPECT_EQ(Tile(4)->imgLevel->sprite, Tile(4)->spriteLevel_Open);
  for (int level : {6, 7, 20}) {
    ItemLevel* tile = Tile(level);
    ASSERT_TRUE(tile) << level;
    EXPECT_FALSE(tile->btnLevel->Interactable()) << level;
    EXPECT_TRUE(tile->iconLock->gameObject().activeSelf()) << level;
    EXPECT_FALSE(tile->txtLevel->gameObject().activeSelf()) << level;
    EXPECT_FALSE(StarsShown(*tile)) << level;
    EXPECT_EQ(tile->imgLevel->sprite, tile->spriteLevel_Locked);
  }
  // A locked tile ignores a tap.
  ASSERT_TRUE(Tap("level7/itemLevelView/btnLevel"));
  Seconds(1);
  EXPECT_TRUE(IsShown("levelPopup/content/popup"));
  EXPECT_FALSE(Config::isSelectLevel);
}

TEST_F(LevelPopupTest, OpensAtTheCurrentLevelAndRecyclesCellsWhileScrolling) {
  Config::currLevel = 300;
  Open();
  ASSERT_TRUE(Tile(300));
  EXPECT_FALSE(Tile(1));
  EXPECT_TRUE(Tile(300)->btnLevel->Interactable());
  EXPECT_FALSE(Tile(301)->btnLevel->Interactable());
  const int cells = Grid().CellCount();
  Grid().ScrollTo(999);
  app.Step();
  ASSERT_TRUE(Tile(1000));
  EXPECT_EQ(Grid().CellCount(), cells);  // the same cells, showing other levels
  EXPECT_FALSE(Tile(1000)->btnLevel->Interactable());
}

TEST_F(LevelPopupTest, TheTesterSwitchOpensEveryLevel) {
  Open();
  popup->TouchClose();
  Seconds(1);
  Config::isHackMode = true;  // switched on in the menu after the list was first shown
  Open();
  for (int level : {6, 7, 20}) {
    ItemLevel* tile = Tile(level);
    ASSERT_TRUE(tile);
    EXPECT_TRUE(tile->btnLevel->Interactable());
    EXPECT_FALSE(tile->iconLock->gameObject().activeSelf());
    EXPECT_TRUE(tile->txtLevel->gameObject().activeSelf());
    EXPECT_TRUE(StarsShown(*tile));
  }
  ASSERT_TRUE(Tap("level20/itemLevelView/btnLevel"));
  Seconds(1);
  EXPECT_TRUE(Config::isSelectLevel);
  EXPECT_EQ(Config::currSelectLevel, 20);
}

TEST_F(LevelPopupTest, ChoosingALevelPlaysItOnceThePopupIsHidden) {
  Open();
  ASSERT_TRUE(Tap("level3/itemLevelView/btnLevel"));
  // The tile's click completes, the popup locks and leaves; nothing is chosen before it is gone.
  for (int i = 0; i < 600 && popup && popup->gameObject().activeSelf(); ++i) {
    EXPECT_FALSE(Config::isSelectLevel);
    if (popup->typeAction == LevelPopup::LEVELPOPUP_ACTION_TYPE::SelectLevel) {
      EXPECT_TRUE(popup->lockGroup->activeSelf());
    }
    app.Step();
  }
  EXPECT_TRUE(Config::isSelectLevel);
  EXPECT_EQ(Config::currSelectLevel, 3);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Play");
}

TEST_F(LevelPopupTest, ClosingStartsNothing) {
  Open();
  ASSERT_TRUE(Tap("levelPopup/content/popup/btnClose"));
  Seconds(1);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_FALSE(Config::isSelectLevel);
  EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Popups");
  // It opens again as new, without fetching its levels twice.
  Open();
  EXPECT_TRUE(IsShown("levelPopup/content/popup/btnClose"));
  EXPECT_FALSE(IsShown("levelPopup/lockGroup"));
  EXPECT_EQ(Grid().GetItemsCount(), 1000);
}

TEST_F(LevelPopupTest, ClosedBeforeItsLevelsCameItFetchesThemAtTheNextOpening) {
  popup->ShowLevelPopup();
  Seconds(0.2);
  popup->TouchClose();
  Seconds(1);
  ASSERT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(Grid().GetItemsCount(), 0);
  Open();
  EXPECT_EQ(Grid().GetItemsCount(), 1000);
  EXPECT_TRUE(Tile(5));
}

}  // namespace
}  // namespace game::testing
