/*
 * Taps tiles onto the slot bar and checks, frame by frame, what each landing sets off: a triple
 * clearing, the full-bar sound, and a loss or win reported after a wait. A tap claims its cell at
 * once, but the tile then flies for 18 frames (0.3 s at 60 frames a second), so a tile can count
 * on the bar before it has landed. The waits run only while Config::gameState is PLAYING, and an
 * undo during one can cancel its result. TapNow steps one frame itself, so consecutive taps land
 * on consecutive frames.
 */
#include "board/BoardScene.h"

namespace game::test {
namespace {

// FillToSevenWithoutTriple must run before LandSeventh. The frame on which LandSeventh returns is
// frame zero of the one-second loss wait.
class BarSceneTest : public BoardScene {
 protected:
  /// Tiles 0–6 as A A B B C C D, the rest of the board other items.
  void FillToSevenWithoutTriple() {
    Play(Rows());
    SetItems({1, 1, 2, 2, 3, 3, 4});
    // Six taps leave one of the seven cells free, so each test chooses when tile 6 fills the bar.
    for (int i = 0; i < 6; ++i) TapNow(i);
    Wait(1.5);  // every landing's check has found a free cell
    ASSERT_EQ(session.loseReports, 0);
  }
  /// Taps the seventh tile and steps to the frame its flight ends.
  void LandSeventh() {
    TapNow(6);
    app.Step(Frames(0.3) - 1);
    ASSERT_EQ(Tile(6)->itemTileState, STATE::MOVE_TO_SLOT);
    app.Step();
    ASSERT_EQ(Tile(6)->itemTileState, STATE::SLOT);
  }
};

TEST_F(BarSceneTest, TileGoesNextToItsKindAndTheCellsToItsRightMakeRoomLater) {
  Play(Rows());
  SetItems({1, 2, 2, 3, 2, 1, 5});
  for (int i : {0, 1, 2, 3}) TapNow(i);
  Wait(0.5);
  ASSERT_EQ(Bar(), (std::vector<int>{1, 2, 2, 3}));
  // The raw pointer follows one cell through the insertion: the same object must turn up at index
  // 4 afterwards, moved and not rebuilt.
  ItemTileSlot* c = board->listItemSlots[3].get();
  TapNow(4);  // B → index 3
  EXPECT_EQ(Bar(), (std::vector<int>{1, 2, 2, 2, 3}));
  EXPECT_EQ(board->listItemSlots[4].get(), c);
  EXPECT_FLOAT_EQ(board->listItemSlots[3]->transform().localPosition().x, 0);
  EXPECT_FLOAT_EQ(c->transform().localPosition().x, 0) << "C has not moved yet";
  // Frames(0.01) rounds 0.6 up to one frame. With the 12 that follow, the checks run 13 frames
  // into tile 4's flight, before its landing on frame 18 can clear the three B.
  Wait(0.01);
  app.Step(Frames(0.2));
  EXPECT_FLOAT_EQ(c->transform().localPosition().x, 1.2f) << "C slid to index 4";
  EXPECT_EQ(c->itemTile->sortingOrder(), 40);
  EXPECT_EQ(c->itemTile->sortingLayer(), "Move");
}

TEST_F(BarSceneTest, QuickTripleClearsAtTheFirstLandingWhileTheOthersStillFly) {
  Play(Rows());
  SetItems({1, 1, 1});
  // The taps fall on frames 1, 2 and 3, so the landings are due on 19, 20 and 21. The 16 steps
  // below stop exactly on 19.
  for (int i : {0, 1, 2}) TapNow(i);
  app.Step(Frames(0.3) - 2);  // tile 0 lands now, 0.3 s after its tap
  EXPECT_EQ(Tile(0)->itemTileState, STATE::SLOT);
  EXPECT_EQ(Tile(2)->itemTileState, STATE::MOVE_TO_SLOT);
  EXPECT_TRUE(board->listItemSlots.empty()) << "the triple clears at the first landing";
  EXPECT_EQ(session.Count("SetAddScore"), 1);
  EXPECT_EQ(sounds.Count("FreeBlock"), 1);
  const engine::Vec3 flying = Tile(2)->transform().position();
  app.Step();
  EXPECT_NE(Tile(2)->transform().position(), flying) << "a cleared tile keeps flying";
  app.Step(Frames(0.2));
  EXPECT_LT(Tile(2)->objGroup->transform().localScale().x, 0.9f) << "and shrinks";
  Wait(0.4);
  EXPECT_EQ(Tile(0), nullptr);
  EXPECT_EQ(Tile(2), nullptr);
  EXPECT_EQ(session.Count("SetAddScore"), 1) << "the later landings find no cell of theirs";
  EXPECT_EQ(sounds.Count("NoMoreMove"), 0);
}

TEST_F(BarSceneTest, FullBarSoundsAtOnceAndLosesOneSecondLater) {
  FillToSevenWithoutTriple();
  LandSeventh();
  EXPECT_EQ(sounds.Count("NoMoreMove"), 1);
  app.Step(Frames(1.0) - 1);
  EXPECT_EQ(session.loseReports, 0);
  app.Step();
  EXPECT_EQ(session.loseReports, 1);
  EXPECT_EQ(Config::gameState, GAME::LOSE);
}

TEST_F(BarSceneTest, UndoDuringTheLossWaitSavesTheLevel) {
  FillToSevenWithoutTriple();
  LandSeventh();
  Wait(0.5);
  board->SetUndo();
  Wait(1.0);
  EXPECT_EQ(session.loseReports, 0);
  EXPECT_EQ(Bar().size(), 6u);
  EXPECT_EQ(Tile(6)->itemTileState, STATE::FLOOR);
}

TEST_F(BarSceneTest, LossWaitCountsOnlyWhilePlaying) {
  FillToSevenWithoutTriple();
  LandSeventh();
  Wait(0.5);
  Config::gameState = GAME::SHOP;  // the buy-booster popup opens
  Wait(3);
  EXPECT_EQ(session.loseReports, 0);
  Config::gameState = GAME::PLAYING;
  // 30 frames of the wait ran before the shop opened, so the loss is due on the 30th frame after
  // play resumes.
  app.Step(Frames(0.5) - 1);
  EXPECT_EQ(session.loseReports, 0);
  app.Step();
  EXPECT_EQ(session.loseReports, 1) << "the rest of the wait ran once play went on";
}

TEST_F(BarSceneTest, UndoBoughtWhileTheLossWaitIsFrozenStillSavesTheBar) {
  FillToSevenWithoutTriple();
  LandSeventh();
  // 54 of the 60 frames are used up here. After the shop closes only six remain, and the undo has
  // to come before they run out.
  Wait(0.9);
  Config::gameState = GAME::SHOP;
  Wait(2);
  Config::gameState = GAME::PLAYING;
  board->SetUndo();
  Wait(1);
  EXPECT_EQ(session.loseReports, 0);
}

TEST_F(BarSceneTest, PendingTripleInAFullBarIsNoLoss) {
  Play(Rows());
  SetItems({1, 1, 2, 2, 3, 3, 1});
  for (int i : {0, 1, 2, 3, 4}) TapNow(i);
  // The first five landings started their own loss checks, due on frames 79 to 83 counted from the
  // first tap. Tiles 5 and 6, tapped on 72 and 73, are then still flying, so those checks meet
  // seven taken cells that include three A.
  Wait(1.1);
  ASSERT_EQ(Bar(), (std::vector<int>{1, 1, 2, 2, 3}));
  TapNow(5);  // C
  TapNow(6);  // A, before C lands
  Wait(0.3);
  EXPECT_EQ(sounds.Count("NoMoreMove"), 1) << "C landed in a full bar";
  EXPECT_EQ(Bar(), (std::vector<int>{2, 2, 3, 3})) << "A landed and cleared";
  Wait(1.2);
  EXPECT_EQ(session.loseReports, 0);
}

TEST_F(BarSceneTest, ClearingTheBoardWinsHalfASecondLaterOnce) {
  Play(Layout(2, 2, {Row(6, -3)}));
  SetItems({1, 1, 1, 2, 2, 2});
  for (int i = 0; i < 6; ++i) TapNow(i);
  app.Step(Frames(0.3) - 5);  // tile 0 lands: the board is already empty
  EXPECT_EQ(sounds.Count("Clear"), 1) << "at once";
  app.Step(Frames(0.5) - 1);
  EXPECT_EQ(session.winReports, 0);
  app.Step();
  EXPECT_EQ(session.winReports, 1);
  EXPECT_EQ(Config::gameState, GAME::WIN);
  Wait(1);
  // Tile 0 lands on frame 19, which makes the win due on 49. Tile 3 lands on 22 and starts a
  // second wait due on 52, three frames after the level is already won.
  EXPECT_EQ(sounds.Count("Clear"), 2) << "the second triple found the board empty too";
  EXPECT_EQ(session.winReports, 1) << "its wait stands still once the level is won";
}

TEST_F(BarSceneTest, UndoDuringTheWinWaitCancelsTheWin) {
  Play(Layout(2, 2, {Row(6, -3)}));
  SetItems({1, 1, 1, 2, 2, 2});
  for (int i = 0; i < 6; ++i) TapNow(i);
  app.Step(Frames(0.3) - 5);
  ASSERT_EQ(sounds.Count("Clear"), 1);
  // Tile 5 was tapped on frame 6 and is still flying on frame 19, so this undo catches it in the
  // air and the board is no longer empty when the wait ends.
  board->SetUndo();  // the last B goes back
  Wait(1.5);
  EXPECT_EQ(session.winReports, 0);
  EXPECT_EQ(Config::gameState, GAME::PLAYING);
  EXPECT_EQ(Tile(5)->itemTileState, STATE::FLOOR);
}

TEST_F(BarSceneTest, UndoBeforeLandingReturnsTheTileWithNoLanding) {
  Play(Rows());
  TapNow(3);
  app.Step(5);
  board->SetUndo();
  EXPECT_TRUE(board->listItemSlots.empty());
  Wait(1.5);
  EXPECT_EQ(sounds.Count("BlockMoveFinish"), 0);
  EXPECT_EQ(Tile(3)->itemTileState, STATE::FLOOR);
  EXPECT_EQ(Tile(3)->transform().localPosition(), Tile(3)->RestPosition());
  EXPECT_EQ(Tile(3)->objGroup->transform().localScale(), engine::Vec3::One());
  EXPECT_TRUE(Tile(3)->GetTouch_Avaiable());
  EXPECT_EQ(Tile(3)->sortingLayer(), "Floor1");
  // Rows() puts 21 tiles on its single layer, so index 20 is the last place.
  EXPECT_EQ(&Tile(3)->transform(), board->listFloors[0]->GetChild(20)) << "its layer's last child";
}

TEST_F(BarSceneTest, FullBarRefusesTapsWithALogLine) {
  FillToSevenWithoutTriple();
  TapNow(6);
  // Tile 6 is still in flight. Its cell was claimed at the tap, which is enough to refuse tile 7
  // one frame later.
  TapNow(7);
  EXPECT_TRUE(Logged("Chua the chuyen xuong slot"));
  EXPECT_EQ(Tile(7)->itemTileState, STATE::FLOOR);
  EXPECT_TRUE(Tile(7)->GetTouch_Avaiable());
}

}  // namespace
}  // namespace game::test
