// Every shipped level, built through its template as the game scene copies it: once the fly-in
// has settled, each tile's cover count from the trigger colliders equals the cover graph's.

#include <filesystem>

#include "board/BoardScene.h"
#include "engine/io/Resources.h"
#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"

namespace game::test {
namespace {

class ShippedLevelsTest : public BoardScene {
 protected:
  ShippedLevelsTest() { engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets"); }
  ~ShippedLevelsTest() override { engine::Paths::SetAssetsPath(""); }
};

TEST_F(ShippedLevelsTest, TriggerCoverCountsMatchTheCoverGraph) {
  const std::string folder = ORCHARD_SOURCE_DIR "/assets/DM_Level";
  int levelCount = 0;
  while (std::filesystem::exists(folder + "/Level" + std::to_string(levelCount + 1) + ".json"))
    ++levelCount;
  ASSERT_GT(levelCount, 0);

  for (int n = 1; n <= levelCount; ++n) {
    const std::string path = "DM_Level/Level" + std::to_string(n);
    const levels::LevelLayout layout =
        levels::LoadLevelFile(folder + "/Level" + std::to_string(n) + ".json");
    const levels::CoverGraph graph = levels::BuildCoverGraph(levels::BoardTilePlaces(layout));
    session.levelNumber = n;
    engine::Template level = engine::Resources::LoadTemplate(path);
    ASSERT_TRUE(level) << path;
    engine::GameObject* root = engine::Instantiate(level);
    board = root->GetComponent<GameLevelManager>();
    // Long frames: the fly-in ends within a few, and only the settled board matters here.
    for (int frame = 0; frame < 12; ++frame) app.engine().Step(0.25f);
    const int tiles = int(graph.coveredBy.size());
    for (int i = 0; i < tiles; ++i) {
      ItemTile* tile = Tile(i);
      ASSERT_NE(tile, nullptr) << path << " tile " << i;
      ASSERT_EQ(tile->itemTileState, STATE::FLOOR) << path << " tile " << i;
      EXPECT_EQ(tile->itemTileCheckCollision->countCollision, graph.CoverCount(i))
          << path << " tile " << i;
      EXPECT_EQ(tile->GetTouch_Avaiable(), graph.CoverCount(i) == 0) << path << " tile " << i;
    }
    EXPECT_EQ(Tile(tiles), nullptr) << path << ": more tiles than the level lists";
    engine::Destroy(root);
    app.Step();
    Config::gameState = GAME::START;
  }
}

}  // namespace
}  // namespace game::test
