#pragma once
// Reads layered tile maps from level data and builds them as objects. The data shape:
//
//   {"layers": [{"name": "Floor1", "cells": [[0, 0], [1, 0], [2, 0, 7]]}, …]}
//
// bottom layer first; each cell is [x, y] (tile id 1) or [x, y, tile]. Other members of the
// document and of each layer are ignored, so the shape can sit inside a larger level file.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tilemap/CellTypes.h"

namespace engine {

class Tilemap;
class Transform;

/// Level data that does not have the shape above; the message names the offending member.
class TilemapFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TilemapLayer {
  std::string name;
  std::vector<std::pair<Vec2Int, int>> cells;  ///< in file order
};

class TilemapLoader {
 public:
  /// The layers of `data`, bottom first. Throws TilemapFormatError on a missing or mistyped
  /// member and on a cell listed twice in one layer.
  static std::vector<TilemapLayer> Parse(const nlohmann::json& data);
  /// Creates one child of `parent` per layer, named after it, carrying a Tilemap with the
  /// layer's cells and the given cell size (world units). Returns the maps, bottom first; the
  /// scene owns the objects.
  static std::vector<Tilemap*> Build(const std::vector<TilemapLayer>& layers, Transform& parent,
                                     Vec2 cellSize);
};

}  // namespace engine
