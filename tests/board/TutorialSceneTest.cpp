/*
 * Plays level one in the full board scene and follows its three guided tiles from the deal to the
 * end of the tutorial. The tests cover the tutorial when it is due, when it is already finished,
 * and when it is played through by taps. They all watch the same board state: sorting layers of
 * tiles and slot bar, the guided flags and list, and the hand.
 */
#include "board/BoardScene.h"

namespace game::test {
namespace {

class TutorialSceneTest : public BoardScene {
 protected:
  // Tiles 0–5 are the level's own; 6, 7 and 8 are the guided tiles at (0,0), (−1,0), (−2,0).
  static levels::LevelLayout LevelOne() { return Layout(1, 3, {Row(3, 2, -3), Row(3, 2, 3)}); }
  engine::Vec3 HandAt() const { return board->handGuild->transform().position(); }
  // Drops the tile's z to 0, where the hand is expected, so that whole vectors can be compared.
  engine::Vec3 Above(int index) const {
    engine::Vec3 p = Tile(index)->transform().position();
    return {p.x, p.y, 0};
  }
};

TEST_F(TutorialSceneTest, LevelOneAddsThreeTilesOfOneItemOnLayerOne) {
  Play(LevelOne());
  const std::array<int, 2> cells[] = {{0, 0}, {-1, 0}, {-2, 0}};
  for (int k = 0; k < 3; ++k) {
    ItemTile* tile = Tile(6 + k);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->floorIndex, 1);
    EXPECT_EQ(tile->posTile, cells[k]);
    EXPECT_EQ(tile->indexOnMap, 100 + k);
    EXPECT_EQ(tile->itemData, Tile(6)->itemData);
    EXPECT_TRUE(tile->isTileTutorial) << "guided while the tutorial is due";
    EXPECT_EQ(tile->sortingLayer(), "Tut");
  }
  EXPECT_EQ(board->listItemTile_Tutorials.size(), 3u);
  EXPECT_EQ(board->slotBG->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "TutUI");
}

// The flag has to be set before Play, which deals the level. The three extra tiles still come, but
// as plain tiles of layer 1, and no tenth tile follows.
TEST_F(TutorialSceneTest, FinishedTutorialLeavesTheExtraTilesOrdinary) {
  BindProfile();
  Config::SetTut_1_Finished();
  Play(LevelOne());
  for (int i : {6, 7, 8}) {
    EXPECT_FALSE(Tile(i)->isTileTutorial);
    EXPECT_EQ(Tile(i)->sortingLayer(), "Floor2");
  }
  EXPECT_TRUE(board->listItemTile_Tutorials.empty());
  EXPECT_EQ(Tile(9), nullptr);
  EXPECT_EQ(board->slotBG->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");
}

TEST_F(TutorialSceneTest, GuidedTapsMoveTheHandAndEndTheTutorial) {
  BindProfile();
  Play(LevelOne());
  board->ShowTut1_HandGuild();
  // Fatal on failure, because HandAt goes through handGuild.
  ASSERT_TRUE(board->handGuild);
  EXPECT_EQ(HandAt(), Above(6));

  const engine::Vec2 other = app.ScreenPointOf(Tile(3)->transform().position());
  app.PressAt(other);
  // The press gets a frame of its own, so that a hover would show before the release.
  app.Step();
  EXPECT_EQ(Tile(3)->sortingLayer(), "Floor2") << "no hover on an unguided tile";
  app.ReleaseAt(other);
  app.Step();
  EXPECT_EQ(Tile(3)->itemTileState, STATE::FLOOR) << "nor a tap";

  TapNow(8);  // (−2, 0)
  EXPECT_EQ(Tile(8)->itemTileState, STATE::MOVE_TO_SLOT);
  EXPECT_EQ(Tile(8)->sortingLayer(), "TutMove");
  EXPECT_EQ(HandAt(), Above(6)) << "the hand stays on the first remaining guided tile";
  TapNow(6);  // (0, 0)
  EXPECT_EQ(HandAt(), Above(7));
  // One guided tile is still on the board, so the tutorial must not have ended yet.
  EXPECT_EQ(session.Count("HideTut1"), 0);
  TapNow(7);  // (−1, 0)
  EXPECT_EQ(session.Count("HideTut1"), 1);
  EXPECT_FALSE(board->handGuild);
  EXPECT_TRUE(Config::GetTut_1_Finished());
  EXPECT_EQ(board->slotBG->GetComponent<engine::SpriteRenderer>()->sortingLayerName, "Default");

  Wait(1);
  EXPECT_TRUE(board->listItemSlots.empty()) << "the guided tiles cleared as a triple";
  TapNow(3);
  EXPECT_EQ(Tile(3)->itemTileState, STATE::MOVE_TO_SLOT) << "every tile answers after the tutorial";
}

}  // namespace
}  // namespace game::test
