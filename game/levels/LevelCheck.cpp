// CheckLevelLayout: the rules a level file keeps so that the board can be dealt, drawn in a
// unique order, fitted above the bar and, on level 1, guided.

#include <cmath>
#include <set>
#include <sstream>

#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"

namespace game::levels {
namespace {

// Numbers read from a file are floats: a tolerance well below any step the rules use.
constexpr float kTolerance = 1e-3f;
// Both limits are exclusive. Together with the multiple-of-3 rule, the largest counts that pass
// are 99 tiles on level 1 and 798 on other levels.
constexpr int kMaxTiles = 800;        // the depth 800 − indexOnMap stays positive
constexpr int kMaxLevel1Tiles = 100;  // the guided tiles take indexOnMap 100–102
constexpr int kMaxXSpan = 20;         // the drawing order x − 20y is unique within a layer

std::string Text(float v) {
  std::ostringstream out;
  out << v;
  return out.str();
}

std::string Cell(const std::array<int, 2>& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ")";
}

// Whether v is a whole number of half-tile steps. The distance to the nearest whole step is
// measured in steps, not units: 1.2 gives 2 and passes, 0.9 gives 1.5 and fails.
bool IsStep(float v) {
  float steps = v / kLayerOffsetStep;
  return std::isfinite(v) && std::fabs(steps - std::round(steps)) < kTolerance;
}

// Gathers problem lines in the order they are reported. It keeps a reference to the layout, which
// must outlive it, and Take moves the lines out, so it is called last.
class Problems {
 public:
  explicit Problems(const LevelLayout& layout) : layout_(layout) {}

  void Level(const std::string& problem) {
    lines_.push_back("Level " + std::to_string(layout_.level) + ": " + problem);
  }
  void Layer(std::size_t layer, const std::string& problem) {
    lines_.push_back(LayerName(layer) + ": " + problem);
  }
  void Tile(std::size_t layer, const std::array<int, 2>& cell, const std::string& problem) {
    lines_.push_back(LayerName(layer) + ", cell " + Cell(cell) + ": " + problem);
  }
  std::vector<std::string> Take() { return std::move(lines_); }

 private:
  std::string LayerName(std::size_t layer) const {
    // An index past the last layer gets an empty name instead of reading out of range.
    std::string name = layer < layout_.layers.size() ? layout_.layers[layer].name : "";
    return "Level " + std::to_string(layout_.level) + ", layer " + std::to_string(layer) + " (" +
           name + ")";
  }

  const LevelLayout& layout_;
  std::vector<std::string> lines_;
};

void CheckItems(const LevelLayout& layout, Problems& problems) {
  if (layout.items.empty())
    problems.Level("\"items\" lists no item type; list at least one of 1-20");
  // Only valid types enter the set, so an out-of-range item is reported as such each time it
  // occurs and not as a duplicate.
  std::set<int> seen;
  for (int item : layout.items) {
    if (item < 1 || item > 20)
      problems.Level("item " + std::to_string(item) + " is not an item type; use 1-20");
    else if (!seen.insert(item).second)
      problems.Level("item " + std::to_string(item) + " is listed twice; list each type once");
  }
}

// A wrong layer count does not end the check: the layers that are there are still examined one by
// one.
void CheckLayers(const LevelLayout& layout, int floorLayerCount, Problems& problems) {
  int count = static_cast<int>(layout.layers.size());
  if (count < 1 || count > floorLayerCount)
    problems.Level(std::to_string(count) + " layers; a level has 1 to " +
                   std::to_string(floorLayerCount) + " (one per registered \"FloorN\" layer)");
  if (layout.level == 1 && count < kGuidedLayer + 1)
    problems.Level("level 1 needs at least 2 layers: its guided tiles go on layer 1");

  for (std::size_t i = 0; i < layout.layers.size(); ++i) {
    const LevelLayer& layer = layout.layers[i];
    if (!IsStep(layer.offset[0]) || !IsStep(layer.offset[1]))
      problems.Layer(i, "offset (" + Text(layer.offset[0]) + ", " + Text(layer.offset[1]) +
                            ") is not a multiple of 0.6 on both axes");
    // The set serves twice: a failed insert reveals a duplicate cell, and its contents then give
    // the layer's x span.
    std::set<std::array<int, 2>> seen;
    for (const auto& cell : layer.cells)
      if (!seen.insert(cell).second) problems.Tile(i, cell, "listed twice; list each cell once");
    // An empty layer is no problem in itself, but minmax_element would return end iterators for
    // it, which must not be dereferenced.
    if (seen.empty()) continue;
    auto [xMin, xMax] =
        std::minmax_element(seen.begin(), seen.end(), [](auto& a, auto& b) { return a[0] < b[0]; });
    // A span of 20 lets two cells share a drawing order: (0, 0) gives 0 and (20, 1) gives 20 − 20
    // = 0. With a span of 19 at most, rows cannot collide.
    if ((*xMax)[0] - (*xMin)[0] >= kMaxXSpan)
      problems.Layer(i, "cells run from x " + std::to_string((*xMin)[0]) + " to " +
                            std::to_string((*xMax)[0]) + "; keep that span under " +
                            std::to_string(kMaxXSpan) + " so drawing orders stay unique");
  }
}

// Counts the cells as the file lists them, duplicates included. Level 1's guided tiles are left
// out; being three, they do not change whether the total divides by 3.
void CheckCount(const LevelLayout& layout, Problems& problems) {
  std::size_t tiles = 0;
  for (const LevelLayer& layer : layout.layers) tiles += layer.cells.size();
  std::string n = std::to_string(tiles);
  if (tiles < 3 || tiles % 3 != 0)
    problems.Level(n + " tiles; the count must be a multiple of 3 and at least 3");
  int limit = layout.level == 1 ? kMaxLevel1Tiles : kMaxTiles;
  if (tiles >= static_cast<std::size_t>(limit))
    problems.Level(n + " tiles; keep the level under " + std::to_string(limit));
}

// Checks the whole square of each tile, not just its centre. `places` includes level 1's guided
// tiles, so those must fit as well.
void CheckFit(const LevelLayout& layout, const std::vector<TilePlace>& places, Problems& problems) {
  if (!std::isfinite(layout.scale) || layout.scale <= 0) {
    problems.Level("scale " + Text(layout.scale) + " must be above 0 (prefer 1)");
    // Without a usable scale the positions below would mean nothing, so one line about the scale
    // replaces one per tile.
    return;
  }
  // At scale 1 this is 0.6, so with the level root at (0, 0) centres may lie from −5.3 to 5.3 in x
  // and from −4.0 to 7.4 in y. The tolerance lets a tile touch the edge despite float rounding.
  float half = kTileSize / 2 * layout.scale;
  const BoardRect& r = kBoardRect;
  for (const TilePlace& place : places) {
    Vec2 local = TileCentre(place.offset, place.cell);
    float x = layout.position[0] + layout.scale * local.x;
    float y = layout.position[1] + layout.scale * local.y;
    if (x - half < r.xMin - kTolerance || x + half > r.xMax + kTolerance ||
        y - half < r.yMin - kTolerance || y + half > r.yMax + kTolerance)
      problems.Tile(place.floorIndex, place.cell,
                    "the tile at (" + Text(x) + ", " + Text(y) + ") reaches outside the board, x " +
                        Text(r.xMin) + " to " + Text(r.xMax) + ", y " + Text(r.yMin) + " to " +
                        Text(r.yMax));
  }
}

// Level 1: the game adds three guided tiles on layer 1; their cells must be free and no higher
// tile may cover them, or the tutorial asks for taps on tiles that cannot be tapped.
void CheckGuidedCells(const LevelLayout& layout, const std::vector<TilePlace>& places,
                      Problems& problems) {
  // Without layer 1 the index below would be out of range; CheckLayers already reports that case.
  if (layout.level != 1 || static_cast<int>(layout.layers.size()) <= kGuidedLayer) return;
  const LevelLayer& layer = layout.layers[kGuidedLayer];
  for (const auto& guided : kGuidedCells) {
    for (const auto& cell : layer.cells)
      if (cell == guided)
        problems.Tile(kGuidedLayer, cell, "taken, but level 1's guided tile goes there");
    // The guided tiles are in `places` too, but Covers needs a strictly higher layer, so they are
    // not reported against each other.
    TilePlace place{kGuidedLayer, guided, layer.offset};
    for (const TilePlace& other : places)
      if (Covers(other, place))
        problems.Tile(other.floorIndex, other.cell,
                      "covers level 1's guided cell " + Cell(guided) + " on layer 1");
  }
}

void CheckConfig(const LevelConfig& config, Problems& problems) {
  const auto& stars = config.listScrore_Stars;
  if (std::fabs(stars[0]) > kTolerance) problems.Level("listScrore_Stars must start at 0");
  // The comparisons here are written negated so that a NaN, which fails every ordering test, is
  // reported rather than let through.
  for (std::size_t i = 1; i < stars.size(); ++i)
    if (!(stars[i] > stars[i - 1]))
      problems.Level("listScrore_Stars must ascend; entry " + std::to_string(i) + " (" +
                     Text(stars[i]) + ") is not above the one before");
  // Testing the last entry is enough, because the loop above already reports any entry that does
  // not ascend.
  if (!(stars.back() <= 100)) problems.Level("listScrore_Stars must stay at or below 100");
  for (int coins : config.listRewards_CoinValue)
    if (coins < 0)
      problems.Level("listRewards_CoinValue holds " + std::to_string(coins) +
                     "; coins are 0 or more");
  if (!(config.timeA >= 0) || !std::isfinite(config.timeA))
    problems.Level("timeA " + Text(config.timeA) + " must be 0 seconds or more");
}

}  // namespace

// Runs every check even after one has failed, so a single call lists all the problems found, in
// the order of the calls. Each check therefore guards itself against a layout that an earlier one
// rejected.
std::vector<std::string> CheckLevelLayout(const LevelLayout& layout, int floorLayerCount) {
  Problems problems(layout);
  if (layout.level < 1) problems.Level("the level number must be 1 or more");
  CheckItems(layout, problems);
  CheckLayers(layout, floorLayerCount, problems);
  CheckCount(layout, problems);
  std::vector<TilePlace> places = BoardTilePlaces(layout);
  CheckFit(layout, places, problems);
  CheckGuidedCells(layout, places, problems);
  CheckConfig(layout.config, problems);
  return problems.Take();
}

}  // namespace game::levels
