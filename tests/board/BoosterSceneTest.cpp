/*
 * Checks the three boosters, suggestion, shuffle and revive, mainly where they overlap with
 * flights, taps and loss checks already under way. Each test sets the items by hand, brings the
 * bar to a chosen state, calls the booster on the board and then steps to the frames where the two
 * could collide. A suggestion sends its tiles one after another, a shuffle changes items at once
 * but pictures only during the flip, and a revive empties the bar before it shuffles. Results are
 * read from the bar, the tiles, the log and the recorded session calls.
 */
#include <algorithm>

#include "board/BoardScene.h"
#include "engine/io/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace game::test {
namespace {

class BoosterSceneTest : public BoardScene {
 protected:
  /// The items of the tiles resting on the board, sorted.
  std::vector<int> BoardItems() const {
    std::vector<int> items;
    // A tile that goes to the bar leaves its layer's children, so walking the layers finds only
    // what is still on the board. Every child must carry an ItemTile.
    for (const auto& floor : board->listFloors)
      for (int i = 0; i < floor->childCount(); ++i)
        items.push_back(
            int(floor->GetChild(i)->gameObject().GetComponent<ItemTile>()->itemData->itemType));
    // Sorting drops the positions, so two results compare equal when each item occurs equally
    // often.
    std::sort(items.begin(), items.end());
    return items;
  }
};

TEST_F(BoosterSceneTest, SuggestionInANearlyFullBarTakesCoveredTilesAndNoStaleCheckLoses) {
  // Tiles 5–8 (A) lie under tiles 9–12; tiles 0–4 are open.
  Play(Layout(2, 5,
              {{{-3, -3}, {-2, -3}, {-1, -3}, {0, -3}, {1, -3}, {-4, 0}, {-2, 0}, {0, 0}, {2, 0}},
               {{-4, 0}, {-2, 0}, {0, 0}, {2, 0}, {0, 3}, {1, 3}}},
              {{0, 0}, {0.6f, 0}}));
  // Apart from tiles 0 and 1, the only A are the covered tiles 5–8, while six 5s lie open on top.
  // The suggestion must therefore favour the kind already on the bar over an open triple.
  SetItems({1, 1, 2, 3, 4, 1, 1, 1, 1, 5, 5, 5, 5, 5, 5});
  for (int i : {5, 6, 7, 8}) ASSERT_TRUE(Covered(i));
  for (int i : {0, 1, 2, 3}) TapNow(i);
  Wait(1.5);
  TapNow(4);
  Wait(0.3 + 0.75);  // D landed 0.75 s ago: its loss check is due in 0.25 s
  ASSERT_EQ(Bar(), (std::vector<int>{1, 1, 2, 3, 4}));

  board->SetSuggest();
  EXPECT_EQ(session.Count("SetSuggestSuccess"), 1);
  // After these 12 frames D's check is three frames away. It falls due while tiles 5 and 6 are
  // still flying and all seven cells are taken.
  Wait(0.2);
  EXPECT_EQ(Bar(), (std::vector<int>{1, 1, 1, 1, 2, 3, 4})) << "the two bottom-most A";
  EXPECT_EQ(Tile(5)->itemTileState, STATE::MOVE_TO_SLOT);
  EXPECT_EQ(Tile(6)->itemTileState, STATE::MOVE_TO_SLOT);
  Wait(1.5);
  EXPECT_EQ(session.loseReports, 0) << "four A in a full bar still hold a triple";
  EXPECT_EQ(Bar(), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_TRUE(Logged("listItemTileSuggests:2"));
}

TEST_F(BoosterSceneTest, FullBarGetsNoSuggestionAndNoCharge) {
  Play(Rows());
  SetItems({1, 1, 2, 2, 3, 3, 4});
  for (int i = 0; i < 7; ++i) TapNow(i);
  EXPECT_FALSE(board->CheckSuggestAvaiable());
  board->SetSuggest();
  Wait(0.5);
  EXPECT_EQ(session.Count("SetSuggestSuccess"), 0);
  EXPECT_EQ(Bar().size(), 7u);
  // The search still runs on a full bar: 21 tiles less the seven tapped leaves 14 candidates, of
  // which none is chosen.
  EXPECT_TRUE(Logged("listSuggest_ItemTiles:14"));
  EXPECT_TRUE(Logged("listItemTileSuggests:0"));
}

TEST_F(BoosterSceneTest, TileTakenByThePlayerWhileTheSuggestionSendsEntersTheBarOnce) {
  Play(Rows());
  std::vector<int> items{1, 1, 1};
  for (int n = 2; n <= 10; ++n) items.insert(items.end(), {n, n});  // no other open triple
  SetItems(items);
  board->SetSuggest();  // sends 2, 1, 0 at 0.02, 0.12 and 0.22 s
  // Frames(0.07) is 4, so the tap on tile 1 comes on the fifth frame: after tile 2 was sent at
  // 0.02 s, but before tile 1's own turn at 0.12 s. A second cell for it would be left over once
  // the triple clears.
  app.Step(Frames(0.07));
  TapNow(1);
  Wait(1);
  EXPECT_TRUE(board->listItemSlots.empty()) << "no second cell for the tapped tile";
  EXPECT_TRUE(board->listCheckUndo_ItemTileSlots.empty());
  for (int i : {0, 1, 2}) EXPECT_EQ(Tile(i), nullptr) << i;
}

TEST_F(BoosterSceneTest, ShuffleDealsTheBoardItemsAnewAndLeavesBarAndCoverAlone) {
  // Tile 5 lies under tile 6.
  Play(Layout(2, 3, {Row(6, -3), {{2, 0}, {-3, 3}, {-1, 3}}}, {{0, 0}, {0.6f, 0}}));
  SetItems({1, 3, 3, 1, 2, 2, 1, 2, 3});
  ASSERT_TRUE(Covered(5));
  for (int i : {0, 1, 2}) TapNow(i);
  Wait(0.5);
  // Nine tiles less the three on the bar leave six, and the shuffle may only rearrange these.
  const std::vector<int> before = BoardItems();
  ASSERT_EQ(before, (std::vector<int>{1, 1, 2, 2, 2, 3}));

  board->SetShuffle();
  EXPECT_EQ(BoardItems(), before) << "items change at once, counts never";
  Wait(0.4);
  EXPECT_EQ(Bar(), (std::vector<int>{1, 3, 3}));
  EXPECT_TRUE(Covered(5));
  EXPECT_TRUE(Shadowed(5));
  EXPECT_EQ(Tile(5)->itemTileState, STATE::FLOOR);
  EXPECT_EQ(Tile(5)->objGroup->transform().localScale(), engine::Vec3::One());
}

TEST_F(BoosterSceneTest, TileTakenDuringAShuffleFlipShowsItsNewItemAndStaysOnTheBar) {
  // Each item number gets its own Sprite object, though the pixels are alike, so that the icon can
  // be matched to the tile's new item below. They are registered before Play builds the tiles.
  const std::vector<std::uint8_t> white{255, 255, 255, 255};
  for (int n = 1; n <= 20; ++n)
    engine::Resources::RegisterSprite(
        "Sprite/fruits/" + std::to_string(n),
        engine::Sprite::Create(engine::Texture::FromPixels(1, 1, white), engine::Vec2{0.5f, 0.5f}));
  Play(Rows());
  board->SetShuffle();
  app.Step(3);  // the flip has shrunk the tiles but not swapped their pictures yet
  TapNow(0);
  const auto expected = engine::Resources::LoadSprite(
      "Sprite/fruits/" + std::to_string(int(Tile(0)->itemData->itemType)));
  EXPECT_EQ(Tile(0)->icon->sprite, expected) << "the flip finished at once";
  EXPECT_EQ(Tile(0)->objGroup->transform().localEulerAngles().z, 0);
  Wait(0.4);
  EXPECT_EQ(Tile(0)->sortingLayer(), "Move") << "the ended flip never puts it back on its layer";
  EXPECT_EQ(Tile(0)->objGroup->transform().localScale(), engine::Vec3::One());
}

TEST_F(BoosterSceneTest, ReviveEmptiesTheBarThenShufflesAndVoidsOlderLossChecks) {
  Play(Rows());
  SetItems({1, 1, 2, 2, 3, 3, 4});
  for (int i = 0; i < 7; ++i) TapNow(i);
  // The taps on frames 1 to 7 land on 19 to 25, so the first loss comes on frame 79 and the other
  // checks would follow on 80 to 85. The limit of 200 only ends the loop if no loss comes.
  for (int i = 0; i < 200 && session.loseReports == 0; ++i) app.Step();
  ASSERT_EQ(session.loseReports, 1) << "the first landing's check found the bar full";

  board->Revive();
  Config::gameState = GAME::PLAYING;  // the continue puts play back at once
  // Five of the six remaining checks would fall due within these five frames. FakeSession counts a
  // repeated loss report too, so any that still ran would show.
  app.Step(Frames(0.1) - 1);
  EXPECT_EQ(session.loseReports, 1) << "the later landings' checks were started before the revive";
  EXPECT_EQ(Bar().size(), 7u);
  app.Step();
  EXPECT_TRUE(board->listItemSlots.empty());
  EXPECT_TRUE(board->listCheckUndo_ItemTileSlots.empty());
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(Tile(i)->itemTileState, STATE::FLOOR) << i;
    EXPECT_EQ(Tile(i)->transform().localPosition(), Tile(i)->RestPosition()) << i;
  }
  // The flip is timed from the emptying of the bar, so it starts 12 frames after Revive in all.
  app.Step(Frames(0.1) - 1);
  EXPECT_FALSE(Tile(0)->moveShuffle_Sequence->IsActive());
  app.Step();
  EXPECT_TRUE(Tile(0)->moveShuffle_Sequence->IsActive()) << "the flip starts 0.1 s later";

  Wait(1.5);
  EXPECT_EQ(session.loseReports, 1);
}

}  // namespace
}  // namespace game::test
