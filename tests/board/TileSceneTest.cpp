/*
 * Checks how tiles cover one another and how they answer a press, on a small three-layer stack. A
 * tile counts the higher-layer tiles lying over it; a count above zero shows its shadow and
 * refuses touch. Taking the top tile lowers the counts below it after 0.1 s, and undoing it raises
 * them again. The press tests go through screen points, so the topmost tile under the finger is
 * the one that reacts.
 */
#include "board/BoardScene.h"

namespace game::test {
namespace {

class TileSceneTest : public BoardScene {
 protected:
  // Tile 7 (layer 2, offset half a cell to the right) rests over tile 2 (layer 0) and tile 3
  // (layer 1), which do not overlap each other; the other tiles stand apart.
  static constexpr int kBottom = 2, kMiddle = 3, kTop = 7;
  // Within a layer tiles are numbered by row from the bottom up, not in the order listed here. In
  // layer 0 the two cells at y = -3 become tiles 0 and 1, and (0, 0) becomes tile 2; in layer 2
  // the cell (0, 0) is tile 7, after (-2, -3).
  static levels::LevelLayout Stack() {
    return Layout(
        2, 3, {{{0, 0}, {-4, -3}, {4, -3}}, {{1, 0}, {-4, 3}, {4, 3}}, {{0, 0}, {-2, -3}, {2, 3}}},
        {{0, 0}, {0, 0}, {0.6f, 0}});
  }
  int Count(int index) const { return Tile(index)->itemTileCheckCollision->countCollision; }
};

TEST_F(TileSceneTest, HigherLayerCoversEveryLowerTileItOverlaps) {
  Play(Stack());
  EXPECT_EQ(Count(kBottom), 1);
  EXPECT_EQ(Count(kMiddle), 1);
  for (int i : {kBottom, kMiddle}) {
    EXPECT_TRUE(Covered(i)) << i;
    EXPECT_TRUE(Shadowed(i)) << i;
  }
  EXPECT_FALSE(Covered(kTop));
  EXPECT_FALSE(Shadowed(kTop));

  TapNow(kTop);
  app.Step(Frames(0.1) - 1);
  EXPECT_TRUE(Covered(kBottom)) << "not sooner than 0.1 s";
  app.Step();
  for (int i : {kBottom, kMiddle}) {
    EXPECT_EQ(Count(i), 0);
    EXPECT_FALSE(Covered(i)) << i;
    EXPECT_FALSE(Shadowed(i)) << i;
  }
}

TEST_F(TileSceneTest, TilesOfOneLayerNeverCoverEachOther) {
  Play(Stack());
  // Tiles 0 and 1 share layer 0 and normally stand far apart, so one is pushed over the other to
  // force an overlap.
  Tile(1)->transform().SetLocalPosition(Tile(0)->RestPosition() + engine::Vec3{0.3f, 0, 0});
  app.Step(2);
  EXPECT_EQ(Count(0), 0);
  EXPECT_EQ(Count(1), 0);
  EXPECT_FALSE(Covered(0));
  EXPECT_FALSE(Covered(1));
}

TEST_F(TileSceneTest, UndoingTwiceCoversTheLowerTileAgain) {
  Play(Stack());
  TapNow(kTop);
  // Tile 2 only becomes tappable 0.1 s after the top tile leaves, so the second tap has to wait.
  Wait(0.2);
  TapNow(kBottom);
  Wait(0.5);
  ASSERT_EQ(board->listItemSlots.size(), 2u);

  // Undo takes back the latest tile first, so the lower one returns while the top one is still on
  // the bar.
  board->SetUndo();  // the lower tile comes back, uncovered
  Wait(0.3);
  EXPECT_EQ(Tile(kBottom)->itemTileState, STATE::FLOOR);
  EXPECT_FALSE(Covered(kBottom));

  board->SetUndo();  // the higher tile comes back over both
  Wait(0.3);
  EXPECT_EQ(Tile(kTop)->itemTileState, STATE::FLOOR);
  EXPECT_FALSE(Covered(kTop));
  for (int i : {kBottom, kMiddle}) {
    EXPECT_EQ(Count(i), 1) << i;
    EXPECT_TRUE(Covered(i)) << i;
    EXPECT_TRUE(Shadowed(i)) << i;
  }
  engine::Transform& topLayer = *board->listFloors[2];
  EXPECT_EQ(topLayer.GetChild(topLayer.childCount() - 1), &Tile(kTop)->transform());
  EXPECT_TRUE(board->listItemSlots.empty());
}

TEST_F(TileSceneTest, SlidingOffCancelsTheTap) {
  Play(Stack());
  const engine::Vec2 at = app.ScreenPointOf(Tile(kTop)->transform().position());
  app.PressAt(at);
  app.Step();
  EXPECT_EQ(Tile(kTop)->sortingLayer(), "Hover");
  Wait(0.1);
  EXPECT_FLOAT_EQ(Tile(kTop)->objGroup->transform().localScale().x, 1.1f);

  const engine::Vec2 away = app.ScreenPointOf({0, 9, 0});
  app.MoveTo(away);
  app.Step();
  // The hover ends as soon as the pointer leaves the tile, before any release.
  EXPECT_EQ(Tile(kTop)->sortingLayer(), "Floor3");
  app.ReleaseAt(away);
  Wait(0.2);
  EXPECT_EQ(Tile(kTop)->itemTileState, STATE::FLOOR);
  EXPECT_TRUE(board->listItemSlots.empty());
  EXPECT_FLOAT_EQ(Tile(kTop)->objGroup->transform().localScale().x, 1.0f);
}

TEST_F(TileSceneTest, TapIsRefusedOutsidePlayAndOnCoveredTiles) {
  Play(Stack());
  TapNow(kBottom);  // under the top tile: the top tile takes the tap
  EXPECT_EQ(Tile(kBottom)->itemTileState, STATE::FLOOR);
  // Sends the top tile back, so that the second half starts from the full stack.
  board->SetUndo();
  Wait(0.3);
  Config::gameState = GAME::PAUSE;
  // Tile 0 is uncovered, so only the paused state can refuse this tap.
  TapNow(0);
  EXPECT_EQ(Tile(0)->itemTileState, STATE::FLOOR);
  EXPECT_EQ(Tile(0)->sortingLayer(), "Floor1") << "no hover either";
}

}  // namespace
}  // namespace game::test
