/*
 * Stores a sparse layer of tile ids in an ordered map and converts cells to positions. A missing
 * key is what marks an empty cell, so no id is reserved for that. Keys have only x and y, so
 * GetTile rejects other z values before searching.
 */
#include "engine/tilemap/Tilemap.h"

#include <algorithm>
#include <climits>

#include "engine/core/Transform.h"

namespace engine {

void Tilemap::SetTile(Vec2Int cell, int tile) { cells_[cell] = tile; }

void Tilemap::EraseTile(Vec2Int cell) { cells_.erase(cell); }

void Tilemap::ClearAllTiles() { cells_.clear(); }

bool Tilemap::HasTile(Vec3Int cell) const { return GetTile(cell).has_value(); }

std::optional<int> Tilemap::GetTile(Vec3Int cell) const {
  if (cell.z != 0) return std::nullopt;
  auto it = cells_.find({cell.x, cell.y});
  if (it == cells_.end()) return std::nullopt;
  return it->second;
}

std::vector<std::pair<Vec2Int, int>> Tilemap::GetUsedCells() const {
  return {cells_.begin(), cells_.end()};
}

BoundsInt Tilemap::cellBounds() const {
  if (cells_.empty()) return {};
  // Rows are ordered, so the first and last entries hold the lowest and highest rows.
  int xMin = INT_MAX, xMax = INT_MIN;
  // Columns are not ordered across rows, so finding their range takes a full walk.
  for (const auto& [cell, tile] : cells_) {
    xMin = std::min(xMin, cell.x);
    xMax = std::max(xMax, cell.x);
  }
  // The + 1 makes max exclusive: columns 2 to 5 give 2 and 6.
  return {{xMin, cells_.begin()->first.y, 0}, {xMax + 1, cells_.rbegin()->first.y + 1, 1}};
}

Vec3 Tilemap::CellToLocal(Vec3Int cell) const {
  return {static_cast<float>(cell.x) * cellSize_.x, static_cast<float>(cell.y) * cellSize_.y, 0};
}

Vec3 Tilemap::CellToWorld(Vec3Int cell) const { return transform().TransformPoint(CellToLocal(cell)); }

Vec3 Tilemap::GetCellCenterWorld(Vec3Int cell) const {
  // Half a cell is added before the transform, so the map's rotation and scale apply to it too.
  return transform().TransformPoint(CellToLocal(cell) + Vec3(cellSize_.x / 2, cellSize_.y / 2));
}

}  // namespace engine
