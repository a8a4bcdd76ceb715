// The shipped prototype levels: the level tool's check passes on every file, the files are the
// tool's own output, and each loads as its template with every placeholder dealt; the scene
// plays level 1 to its win screen in the real executable.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/Process.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "game/art/GameArt.h"
#include "game/content/prototype/PrototypeLevels.h"
#include "game/prototype/Floor.h"
#include "game/prototype/Tile.h"
#include "tools/protolevels/Check.h"
#include "tools/protolevels/Shapes.h"

namespace game::prototype {
namespace {

const std::string kLevels = std::string(ORCHARD_SOURCE_DIR) + "/assets/Level";

TEST(ShippedPrototypeLevels, PassTheLevelToolsCheckAndAreItsOutput) {
  EXPECT_EQ(protolevels::CheckLevelFiles(kLevels), std::vector<std::string>{});
  for (int n = 1; n <= protolevels::kLevelCount; ++n)
    EXPECT_EQ(e2e::ReadFile(kLevels + "/Level" + std::to_string(n) + ".json"),
              FormatPrototypeLevel(protolevels::ShapeLevel(n)))
        << "Level " << n << " differs from the tool's: run protolevels --write assets/Level";
}

TEST(ShippedPrototypeLevels, EachTemplateDealsATileOntoEveryPlace) {
  engine::Paths::SetAssetsPath(std::string(ORCHARD_SOURCE_DIR) + "/assets");
  engine::HeadlessApp app;
  art::RegisterGameArt();
  RegisterPrototypeLevels();
  for (int n = 1; n <= protolevels::kLevelCount; ++n) {
    const std::string path = "Level/Level" + std::to_string(n);
    engine::Template found = engine::Resources::LoadTemplate(path);
    ASSERT_TRUE(found) << path;
    engine::GameObject* level = engine::Instantiate(found, nullptr);
    app.Step();  // the placeholders are gone at the end of the frame
    PrototypeLevel data = ReadPrototypeLevel(*engine::Resources::LoadJson(path));
    int dealt = 0;
    for (Floor* floor : level->GetComponentsInChildren<Floor>()) {
      floor->SetTiles();
      for (const auto& tile : floor->tiles) {
        EXPECT_GT(tile->gameObject().GetComponent<Tile>()->tileType, 0)
            << path << " placeholder left";
        ++dealt;
      }
    }
    EXPECT_EQ(dealt, data.PlaceCount()) << path;
    engine::Destroy(level);
    app.Step();
  }
  engine::Paths::SetAssetsPath("");
}

TEST(PrototypeSceneJourney, TheFirstLevelPlaysToItsWinScreenAndTheNext) {
  std::string dir = e2e::MakeTempDir("orchard-prototype");
  auto r = e2e::RunProcess(
      {e2e::GameBinary(), "--headless", "--seed", "1", "--scene", "Prototype", "--data-dir",
       dir + "/data", "--script",
       std::string(ORCHARD_SOURCE_DIR) + "/tests/prototype/scripts/prototype_level1.txt"});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace game::prototype
