#pragma once
// Integer cell coordinates and cell ranges for grids and tile maps.

namespace engine {

struct Vec2Int {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2Int&) const = default;
};

struct Vec3Int {
  int x = 0, y = 0, z = 0;
  constexpr bool operator==(const Vec3Int&) const = default;
};

/// A box of cells. `min` is inclusive and `max` exclusive on every axis, so a loop over the
/// cells reads `for (y = yMin(); y < yMax(); ++y)` and the highest row is yMax() − 1. A box with
/// min == max holds no cell.
struct BoundsInt {
  Vec3Int min;
  Vec3Int max;

  constexpr int xMin() const { return min.x; }
  constexpr int yMin() const { return min.y; }
  constexpr int zMin() const { return min.z; }
  constexpr int xMax() const { return max.x; }
  constexpr int yMax() const { return max.y; }
  constexpr int zMax() const { return max.z; }
  constexpr Vec3Int size() const { return {max.x - min.x, max.y - min.y, max.z - min.z}; }
  constexpr bool Contains(Vec3Int c) const {
    return c.x >= min.x && c.x < max.x && c.y >= min.y && c.y < max.y && c.z >= min.z &&
           c.z < max.z;
  }
  constexpr bool operator==(const BoundsInt&) const = default;
};

}  // namespace engine
