#pragma once
// Tilemap: one layer of a 2D grid whose cells hold tile ids. A level's board keeps one tile map
// per layer; the maps only say which cells are occupied and are not drawn.
//
// Cells live at z = 0. cellBounds() is the smallest box holding every occupied cell, with min
// inclusive and max exclusive (see BoundsInt): a map with cells at y = −2 and y = 3 has
// yMin() = −2 and yMax() = 4. An empty map has empty bounds at the origin.

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/tilemap/CellTypes.h"

namespace engine {

class Tilemap : public Component {
 public:
  bool operator==(const Tilemap&) const = default;
  /// Puts `tile` (any id; 0 is an id like the others) in the cell, replacing what was there.
  void SetTile(Vec2Int cell, int tile);
  /// Empties the cell; an empty cell is ignored.
  void EraseTile(Vec2Int cell);
  void ClearAllTiles();

  /// Whether the cell holds a tile; false for any z other than 0.
  bool HasTile(Vec3Int cell) const;
  /// The tile id in the cell, or nullopt when it is empty (or z is not 0).
  std::optional<int> GetTile(Vec3Int cell) const;
  int tileCount() const { return static_cast<int>(cells_.size()); }
  /// The occupied cells with their ids: rows from the lowest up, each row left to right.
  std::vector<std::pair<Vec2Int, int>> GetUsedCells() const;
  /// See the header comment: min inclusive, max exclusive, z from 0 to 1 when not empty.
  BoundsInt cellBounds() const;

  /// World units per cell along x and y (default 1 × 1).
  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { cellSize_ = size; }
  /// The cell's lower-left corner in the map's local space: (x × width, y × height, 0).
  Vec3 CellToLocal(Vec3Int cell) const;
  /// The cell's lower-left corner in world space.
  Vec3 CellToWorld(Vec3Int cell) const;
  /// The cell's centre in world space.
  Vec3 GetCellCenterWorld(Vec3Int cell) const;

 private:
  // Ordered by row, then column, so walks go bottom row first and left to right.
  struct RowMajor {
    bool operator()(Vec2Int a, Vec2Int b) const { return a.y != b.y ? a.y < b.y : a.x < b.x; }
  };
  std::map<Vec2Int, int, RowMajor> cells_;
  Vec2 cellSize_{1, 1};
};

}  // namespace engine
