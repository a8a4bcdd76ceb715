/*
 * Tests the tile grid's lookups, bounds and world conversion, and the loader that turns level JSON
 * into such grids. Most tests have the fixture fill a fresh map with tile 1, sometimes change it,
 * then compare its answers with values worked out by hand. The loader is tested from both sides: a
 * valid document is parsed and built into child maps under a parent, and malformed ones must throw
 * an error that names the offending part.
 */
#include "engine/tilemap/Tilemap.h"

#include <gtest/gtest.h>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/tilemap/TilemapLoader.h"

namespace engine {
namespace {

class TilemapTest : public ::testing::Test {
 protected:
  // Makes another object on each call, so one test can ask for several independent maps. A test
  // that needs a different tile id sets it on the returned map afterwards.
  Tilemap& MapWith(std::vector<Vec2Int> cells) {
    auto* map = GameObject::Create("Floor1")->AddComponent<Tilemap>();
    for (Vec2Int c : cells) map->SetTile(c, 1);
    return *map;
  }
  HeadlessApp app;
};

TEST_F(TilemapTest, BoundsHoldEveryCellWithMinInclusiveAndMaxExclusive) {
  struct Case {
    const char* what;
    std::vector<Vec2Int> cells;
    BoundsInt expected;
  };
  for (const Case& c : {
           // An empty map has no depth either, while a map with tiles spans z from 0 to 1. On the
           // ragged board x runs from -1 to 3 and y from 0 to 5, so the exclusive maximum is (4,
           // 6, 1).
           Case{"empty", {}, {{0, 0, 0}, {0, 0, 0}}},
           Case{"one cell at the origin", {{0, 0}}, {{0, 0, 0}, {1, 1, 1}}},
           Case{"negative cells", {{-2, -3}, {-1, -1}}, {{-2, -3, 0}, {0, 0, 1}}},
           Case{"a ragged board", {{3, 5}, {-1, 0}, {0, 2}}, {{-1, 0, 0}, {4, 6, 1}}},
       }) {
    EXPECT_EQ(MapWith(c.cells).cellBounds(), c.expected) << c.what;
  }
}

TEST_F(TilemapTest, WalkingTheBoundsRowByRowFindsEveryTileOnceInBoardOrder) {
  // Tiles on the highest row and the rightmost column are the ones an off-by-one would skip.
  Tilemap& map = MapWith({{2, 4}, {-1, 0}, {0, 0}, {2, 0}, {1, 3}});
  BoundsInt b = map.cellBounds();
  std::vector<Vec2Int> visited;
  // With y outside and x inside, cells are met bottom row first and left to right. The box is 4
  // wide and 5 high, so 20 cells are asked and five answer.
  for (int y = b.yMin(); y < b.yMax(); ++y)
    for (int x = b.xMin(); x < b.xMax(); ++x)
      if (map.HasTile({x, y, 0})) visited.push_back({x, y});
  EXPECT_EQ(visited, (std::vector<Vec2Int>{{-1, 0}, {0, 0}, {2, 0}, {1, 3}, {2, 4}}));

  // (2, 4) was placed first but must come last, so the used cells are ordered by y and then x, not
  // by insertion.
  std::vector<Vec2Int> used;
  for (const auto& [cell, tile] : map.GetUsedCells()) used.push_back(cell);
  EXPECT_EQ(used, visited);
}

TEST_F(TilemapTest, HasTileAndGetTileAnswerOnlyForOccupiedCellsAtDepthZero) {
  Tilemap& map = MapWith({{1, 1}});
  // A second id shows that the lookup returns the stored tile and not just a mark of occupancy.
  map.SetTile({2, 1}, 7);
  struct Case {
    Vec3Int cell;
    std::optional<int> tile;
  };
  // The cell at depth 1 shares x and y with an occupied one, so a lookup that ignored z would fail
  // there.
  for (Case c : {Case{{1, 1, 0}, 1}, Case{{2, 1, 0}, 7}, Case{{1, 1, 1}, std::nullopt},
                 Case{{0, 1, 0}, std::nullopt}, Case{{1, 2, 0}, std::nullopt}}) {
    EXPECT_EQ(map.GetTile(c.cell), c.tile) << c.cell.x << "," << c.cell.y << "," << c.cell.z;
    EXPECT_EQ(map.HasTile(c.cell), c.tile.has_value());
  }
}

TEST_F(TilemapTest, ErasingTheOutermostCellsShrinksTheBounds) {
  Tilemap& map = MapWith({{0, 0}, {5, 5}, {1, 2}});
  // This leaves (0, 0) and (1, 2), so the maximum has to fall from (6, 6, 1) to (2, 3, 1). Bounds
  // that only ever grew would not pass.
  map.EraseTile({5, 5});
  EXPECT_EQ(map.cellBounds(), (BoundsInt{{0, 0, 0}, {2, 3, 1}}));
  map.ClearAllTiles();
  EXPECT_EQ(map.tileCount(), 0);
  EXPECT_EQ(map.cellBounds(), BoundsInt{});
}

TEST_F(TilemapTest, CellsConvertToWorldThroughCellSizeAndTheMapsTransform) {
  Tilemap& map = MapWith({});
  map.SetCellSize({1.2f, 1.2f});
  map.transform().SetPosition({10, 0, 0});
  map.transform().SetLocalScale({2, 2, 1});
  // This is the cell's minimum corner: 1 × 1.2 is scaled by 2 and then moved by 10, which gives x
  // = 12.4. The position itself is not scaled.
  Vec3 corner = map.CellToWorld({1, -1, 0});
  EXPECT_FLOAT_EQ(corner.x, 10 + 2 * 1.2f);
  EXPECT_FLOAT_EQ(corner.y, -2 * 1.2f);
  // The centre lies half a cell in, 0.6 before scaling and 1.2 after, so x is 11.2.
  Vec3 centre = map.GetCellCenterWorld({0, 0, 0});
  EXPECT_FLOAT_EQ(centre.x, 10 + 1.2f);
  EXPECT_FLOAT_EQ(centre.y, 1.2f);
}

TEST_F(TilemapTest, LevelDataBuildsOneNamedMapPerLayerBottomFirst) {
  // A third number in a cell is its tile id, and a cell without one gets tile 1. The unknown
  // member "extra" must not cause a rejection.
  auto data = nlohmann::json::parse(R"({"name": "Level1", "layers": [
      {"name": "Floor1", "cells": [[0, 0], [1, 0], [2, 0, 9]]},
      {"name": "Floor2", "cells": [[-1, 3]], "extra": true}]})");
  GameObject* group = GameObject::Create("tileMapGroup");
  auto maps = TilemapLoader::Build(TilemapLoader::Parse(data), group->transform(), {1.2f, 1.2f});

  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(group->transform().childCount(), 2);
  EXPECT_EQ(maps[0]->name(), "Floor1");
  EXPECT_EQ(maps[0]->tileCount(), 3);
  EXPECT_EQ(maps[0]->GetTile({2, 0, 0}), 9);
  EXPECT_EQ(maps[0]->GetTile({0, 0, 0}), 1);
  EXPECT_EQ(maps[1]->name(), "Floor2");
  EXPECT_EQ(maps[1]->cellBounds(), (BoundsInt{{-1, 3, 0}, {0, 4, 1}}));
  EXPECT_EQ(maps[1]->cellSize(), (Vec2{1.2f, 1.2f}));
}

// Needs no fixture, because parsing alone creates no game objects.
TEST(TilemapLoaderTest, MalformedLevelDataIsRejectedNamingTheMember) {
  struct Case {
    const char* json;
    const char* mentions;
  };
  // The rows go from the outermost mistake inwards, and paths count from zero: the 0.5 is the
  // second number of the second cell, hence cells[1][1].
  for (Case c : {Case{R"([])", "the document"},
                 Case{R"({"layer": []})", "\"layers\""},
                 Case{R"({"layers": [{"cells": []}]})", "layers[0].name"},
                 Case{R"({"layers": [{"name": "F", "cells": {}}]})", "layers[0].cells"},
                 Case{R"({"layers": [{"name": "F", "cells": [[1]]}]})", "layers[0].cells[0]"},
                 Case{R"({"layers": [{"name": "F", "cells": [[0, 0], [1, 0.5]]}]})",
                      "layers[0].cells[1][1]"},
                 Case{R"({"layers": [{"name": "F", "cells": [[2, 3], [2, 3]]}]})",
                      "repeats the cell (2, 3)"}}) {
    try {
      TilemapLoader::Parse(nlohmann::json::parse(c.json));
      // Records the failure without leaving the loop, so the remaining rows are still tried.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const TilemapFormatError& e) {
      EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace engine
