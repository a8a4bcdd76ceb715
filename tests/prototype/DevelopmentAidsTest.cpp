// The prototype's development aids: the tile-map report and the pointer sprite.

#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/prototype/CheckTileMap.h"
#include "game/prototype/MouseCustom.h"

namespace game::prototype {
namespace {

// Both cells hold the same tile, 5, so the first logged line, 2, counts filled cells and not
// distinct tiles. The upper bounds are exclusive: the cells span x -1 to 1 and y 0 to 2, which
// gives xMax 2 and yMax 3.
TEST(PrototypeDevelopmentAids, CheckTileMapLogsItsCountBoundsAndCells) {
  engine::HeadlessApp app;
  engine::ScopedLogCapture log;
  engine::GameObject* go = engine::GameObject::Create("map");
  auto* map = go->AddComponent<engine::Tilemap>();
  map->SetTile({-1, 2}, 5);
  map->SetTile({1, 0}, 5);
  // The map is assigned before the first step because the report is expected within that one
  // frame.
  go->AddComponent<CheckTileMap>()->tilemap = map;
  app.Step();
  std::vector<std::string> lines;
  for (const auto& line : log.Lines()) lines.push_back(line.text);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "2", "tilemap.cellBounds.xMin:-1", "tilemap.cellBounds.xMax:2",
                       "tilemap.cellBounds.yMin:0", "tilemap.cellBounds.yMax:3",
                       "HasTile    i:-1   j:2", "HasTile    i:1   j:0"}));
}

TEST(PrototypeDevelopmentAids, MouseCustomFollowsTheHeldPointer) {
  engine::HeadlessApp app;
  engine::GameObject* camera = engine::GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetLocalPosition({0, 0, -10});
  auto* lens = camera->AddComponent<engine::Camera>();
  engine::GameObject* cursor = engine::GameObject::Create("cursor");
  cursor->AddComponent<MouseCustom>();
  // The camera sits over x 0, y 0, so the screen's centre maps to the world origin and the
  // expected position is the sprite's bare offset, 0.4 right and 0.4 down.
  app.PressAt({270, 480});  // the screen's centre
  app.Step();
  engine::Vec3 at = cursor->transform().position();
  EXPECT_NEAR(at.x, 0.4f, 1e-4);
  EXPECT_NEAR(at.y, -0.4f, 1e-4);
  EXPECT_EQ(at.z, 0);
  // There is no release before this move, so the pointer still counts as held.
  app.MoveTo({370, 480});
  app.Step();
  EXPECT_NEAR(cursor->transform().position().x, lens->ScreenToWorldPoint({370, 480}).x + 0.4f,
              1e-4);
}

}  // namespace
}  // namespace game::prototype
