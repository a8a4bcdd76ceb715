/*
 * Logs a tile map's cell count, bounds and occupied cells from Start, and does nothing when no map
 * is assigned.
 */
#include "game/prototype/CheckTileMap.h"

#include <string>

#include "engine/core/Debug.h"

namespace game::prototype {

void CheckTileMap::Start() {
  if (!tilemap) return;
  using engine::Debug;
  Debug::Log(std::to_string(tilemap->tileCount()));
  const engine::BoundsInt bounds = tilemap->cellBounds();
  Debug::Log("tilemap.cellBounds.xMin:" + std::to_string(bounds.xMin()));
  Debug::Log("tilemap.cellBounds.xMax:" + std::to_string(bounds.xMax()));
  Debug::Log("tilemap.cellBounds.yMin:" + std::to_string(bounds.yMin()));
  Debug::Log("tilemap.cellBounds.yMax:" + std::to_string(bounds.yMax()));
  // The upper bounds are exclusive: xMin 0 and xMax 3 visit 0, 1 and 2. Only cells at z 0 are
  // tested.
  for (int x = bounds.xMin(); x < bounds.xMax(); ++x)
    for (int y = bounds.yMin(); y < bounds.yMax(); ++y)
      if (tilemap->HasTile({x, y, 0}))
        Debug::Log("HasTile    i:" + std::to_string(x) + "   j:" + std::to_string(y));
}

}  // namespace game::prototype
