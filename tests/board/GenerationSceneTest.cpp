/*
 * Builds levels from small layouts and checks what generation produces and when: tile names and
 * order, the fly-in of the layers, the rise of the bar background, and the start of play. Tests
 * that look at the time before play call Load, which runs just the first frame, while Play steps
 * on until the state is PLAYING. Items and fly-in sides come from engine::Random, so a seed set
 * before Load fixes both.
 */
#include "board/BoardScene.h"

namespace game::test {
namespace {

using GenerationSceneTest = BoardScene;

TEST_F(GenerationSceneTest, TilesAreNamedInGenerationOrderAndRestOnTheirLayers) {
  Play(Layout(2, 4, {Row(9, -4), Row(6, -3, 2), Row(3, -1, 4)}));
  for (int i = 0; i < 18; ++i) {
    ItemTile* tile = Tile(i);
    ASSERT_NE(tile, nullptr) << i;
    EXPECT_EQ(tile->indexShowTile, i);
    EXPECT_EQ(tile->indexOnMap, i + 1);
    EXPECT_EQ(tile->itemTileState, STATE::FLOOR);
    EXPECT_EQ(&tile->transform().parent()->gameObject(),
              &board->listFloors[tile->floorIndex]->gameObject());
    EXPECT_EQ(tile->transform().localPosition(), tile->RestPosition());
    EXPECT_EQ(tile->sortingLayer(), "Floor" + std::to_string(tile->floorIndex + 1));
    // The row outweighs the column: posTile (-4, 0) gives 396, (-3, 0) gives 397, and (-3, 2)
    // gives -3 - 40 + 400 = 357.
    EXPECT_EQ(tile->sortingOrder(), tile->posTile[0] - 20 * tile->posTile[1] + 400);
  }
  EXPECT_FALSE(board->tileMapGroup->activeSelf());
}

TEST_F(GenerationSceneTest, CountNotAWholeNumberOfTriplesStopsBeforeAnyTile) {
  // Ten leaves a remainder of 1 when divided by 3. Load is used because play never starts here,
  // and Play would fail its own assertion.
  Load(Layout(2, 3, {Row(10)}));
  Wait(3);
  EXPECT_TRUE(Logged("Số phần tử phải là x3: 10"));
  EXPECT_EQ(board->listFloors[0]->childCount(), 0);
  EXPECT_EQ(Config::gameState, GAME::START);
  EXPECT_EQ(session.calls, Calls{});
  EXPECT_TRUE(sounds.played.empty());
  EXPECT_TRUE(board->slotBG->activeSelf()) << "the bar background still rises";
  EXPECT_FLOAT_EQ(board->slotBG->transform().localPosition().y, 0);
}

TEST_F(GenerationSceneTest, FiveLayersFlyInSoundAndHandOverOnTime) {
  Load(Layout(2, 3, {Row(3, 0, 0), Row(3, 0, 1), Row(3, 0, 2), Row(3, 0, 3), Row(3, 0, 4)}));
  EXPECT_EQ(Config::listStartMoveType.size(), 5u);
  EXPECT_EQ(Config::listStartMoveType[4], Config::listStartMoveType[0]);
  const double start = engine::Time::time();

  // Frames(1.24) is 74, so the step after the tap is the 75th frame, at 1.25 s. The tap is refused
  // even though that same step starts play.
  app.Step(Frames(1.24));
  EXPECT_EQ(Config::gameState, GAME::START);
  Tap(12);  // a top-layer tile, landed but before play starts
  app.Step();
  EXPECT_EQ(Tile(12)->itemTileState, STATE::FLOOR) << "a tap at 1.24 s is refused";
  EXPECT_EQ(Config::gameState, GAME::PLAYING) << "play starts at 1.25 s";
  EXPECT_EQ(session.calls, Calls{"SetStartPlayingGame"});

  std::vector<double> times = sounds.Times("ShowBoard");
  ASSERT_EQ(times.size(), 5u);
  // Layer 0 is due at 0.18 s, or 10.8 frames, so it sounds on frame 11 at about 0.183 s. The lower
  // bound allows for rounding and the upper one for a single frame.
  for (int f = 0; f < 5; ++f) {
    // The first frame at or after the due time.
    EXPECT_GE(times[f] - start, 0.18 + 0.2 * f - 1e-6) << "layer " << f;
    EXPECT_LT(times[f] - start, 0.18 + 0.2 * f + 1 / 60.0) << "layer " << f;
  }
}

TEST_F(GenerationSceneTest, BarBackgroundRisesAfterHalfASecond) {
  Load(Layout(2, 3, {Row(3)}));
  EXPECT_FALSE(board->slotBG->activeSelf());
  EXPECT_FLOAT_EQ(board->slotBG->transform().localPosition().y, -5);
  // The background's parent stands at the bar's height, so local y runs from -5 up to 0 at its
  // resting place.
  EXPECT_FLOAT_EQ(board->slotBG->transform().parent()->position().y, kBarY);
  app.Step(Frames(0.5) - 1);
  EXPECT_FALSE(board->slotBG->activeSelf());
  app.Step();
  EXPECT_TRUE(board->slotBG->activeSelf());
  Wait(0.5);
  EXPECT_FLOAT_EQ(board->slotBG->transform().localPosition().y, 0);
}

TEST_F(GenerationSceneTest, SeededGameDealsTheSameTwice) {
  auto deal = [&](std::uint64_t seed) {
    engine::Random::InitState(seed);
    Load(Layout(2, 5, {Row(9), Row(6, 0, 1)}));
    std::vector<int> items;
    for (int i = 0; i < 15; ++i) items.push_back(int(Tile(i)->itemData->itemType));
    std::vector<int> sides;
    for (auto side : Config::listStartMoveType) sides.push_back(int(side));
    // The sides are appended to the items so that one comparison covers both kinds of random draw.
    items.insert(items.end(), sides.begin(), sides.end());
    // Both deals name their tiles 0 to 14 and Tile() searches by name, so the old level has to be
    // gone before the next Load.
    engine::Destroy(level);
    app.Step();
    return items;
  };
  const auto first = deal(7);
  EXPECT_EQ(deal(7), first);
  EXPECT_NE(deal(8), first);
}

TEST_F(GenerationSceneTest, PlayTestFramingAppliesFromAColumnOfNineRows) {
  struct Case {
    int rows;
    bool framed;
  };
  for (const Case c : {Case{8, false}, Case{9, true}}) {
    session.playTest = true;
    levels::LevelLayout layout = Layout(2, 3, {{}});
    for (int y = 0; y < c.rows; ++y) layout.layers[0].cells.push_back({0, y});
    // Eight cells need a ninth to make whole triples. It goes to column 2 at y = 8, so column 0
    // keeps eight rows although the level now reaches a ninth, and the framing must still not
    // apply.
    while (layout.layers[0].cells.size() % 3)
      layout.layers[0].cells.push_back({2, int(layout.layers[0].cells.size())});
    layout.position = {0.6f, 1.8f};
    layout.scale = 0.8f;
    Load(layout);
    const engine::Vec3 position = level->transform().localPosition();
    const float scale = level->transform().localScale().x;
    if (c.framed) {
      EXPECT_EQ(position, (engine::Vec3{0, -0.5f, 0})) << c.rows;
      EXPECT_EQ(scale, 1.0f) << c.rows;
    } else {
      EXPECT_EQ(position, (engine::Vec3{0.6f, 1.8f, 0})) << c.rows;
      EXPECT_EQ(scale, 0.8f) << c.rows;
    }
    // The bar keeps its world height whether the level uses its own position and scale or the
    // play-test framing.
    EXPECT_FLOAT_EQ(board->slotBG->transform().parent()->position().y, kBarY) << c.rows;
    engine::Destroy(level);
    app.Step();
  }
}

}  // namespace
}  // namespace game::test
