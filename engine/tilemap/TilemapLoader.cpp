/*
 * Loads tile layers in two steps: Parse checks the JSON and returns plain TilemapLayer values, and
 * Build turns such values into objects. Parse creates no objects, so malformed data throws before
 * the scene is touched. Failed checks go through Fail with a path, such as layers[1].cells[4][0],
 * that grows on the way down.
 */
#include "engine/tilemap/TilemapLoader.h"

#include <set>

#include "engine/core/GameObject.h"
#include "engine/tilemap/Tilemap.h"

namespace engine {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& problem) {
  throw TilemapFormatError("Tile map data: " + where + " " + problem);
}

int Coordinate(const nlohmann::json& value, const std::string& where) {
  // A number written as 2.0 counts as a float and is rejected rather than truncated.
  if (!value.is_number_integer()) Fail(where, "must be an integer, not " + value.dump());
  return value.get<int>();
}

TilemapLayer ParseLayer(const nlohmann::json& layer, const std::string& where) {
  if (!layer.is_object()) Fail(where, "must be an object with \"name\" and \"cells\"");
  auto name = layer.find("name");
  // The type is checked before get, whose own error would not be a TilemapFormatError.
  if (name == layer.end() || !name->is_string()) Fail(where + ".name", "must be a string");
  auto cells = layer.find("cells");
  if (cells == layer.end() || !cells->is_array()) Fail(where + ".cells", "must be an array");

  TilemapLayer out{name->get<std::string>(), {}};
  std::set<std::pair<int, int>> seen;
  for (std::size_t i = 0; i < cells->size(); ++i) {
    const auto& cell = (*cells)[i];
    std::string at = where + ".cells[" + std::to_string(i) + "]";
    if (!cell.is_array() || cell.size() < 2 || cell.size() > 3)
      Fail(at, "must be [x, y] or [x, y, tile], not " + cell.dump());
    Vec2Int xy{Coordinate(cell[0], at + "[0]"), Coordinate(cell[1], at + "[1]")};
    int tile = cell.size() == 3 ? Coordinate(cell[2], at + "[2]") : 1;
    // The key leaves out the tile id, so a repeat fails even with the same id. Left in, the later
    // entry would silently replace the earlier one in SetTile.
    if (!seen.insert({xy.x, xy.y}).second)
      Fail(at, "repeats the cell (" + std::to_string(xy.x) + ", " + std::to_string(xy.y) + ")");
    out.cells.push_back({xy, tile});
  }
  return out;
}

}  // namespace

std::vector<TilemapLayer> TilemapLoader::Parse(const nlohmann::json& data) {
  if (!data.is_object()) Fail("the document", "must be an object with \"layers\"");
  auto layers = data.find("layers");
  if (layers == data.end() || !layers->is_array()) Fail("\"layers\"", "must be an array");
  std::vector<TilemapLayer> out;
  for (std::size_t i = 0; i < layers->size(); ++i)
    out.push_back(ParseLayer((*layers)[i], "layers[" + std::to_string(i) + "]"));
  return out;
}

std::vector<Tilemap*> TilemapLoader::Build(const std::vector<TilemapLayer>& layers,
                                           Transform& parent, Vec2 cellSize) {
  std::vector<Tilemap*> maps;
  for (const TilemapLayer& layer : layers) {
    auto* map = GameObject::Create(layer.name, &parent)->AddComponent<Tilemap>();
    map->SetCellSize(cellSize);
    // Build does no checks: if a layer made without Parse repeats a cell, the last id wins.
    for (const auto& [cell, tile] : layer.cells) map->SetTile(cell, tile);
    maps.push_back(map);
  }
  return maps;
}

}  // namespace engine
