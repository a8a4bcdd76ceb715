/*
 * Flattens a level's layers into one list of tile places, then tests every ordered pair with
 * Covers to find what lies on top of what. A tile's position in that list is its identity in the
 * graph, so the order the list is built in matters.
 */
#include "game/levels/CoverGraph.h"

#include <algorithm>

namespace game::levels {

CoverGraph BuildCoverGraph(const std::vector<TilePlace>& tiles) {
  CoverGraph graph;
  graph.coveredBy.resize(tiles.size());
  for (std::size_t lower = 0; lower < tiles.size(); ++lower)
    for (std::size_t upper = 0; upper < tiles.size(); ++upper)
      if (Covers(tiles[upper], tiles[lower]))
        graph.coveredBy[lower].push_back(static_cast<int>(upper));
  return graph;
}

std::vector<TilePlace> BoardTilePlaces(const LevelLayout& layout) {
  std::vector<TilePlace> places;
  for (std::size_t i = 0; i < layout.layers.size(); ++i) {
    const LevelLayer& layer = layout.layers[i];
    std::vector<std::array<int, 2>> cells = layer.cells;
    // Sorts a copy by y, then x, leaving the layout's own file order untouched.
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) {
      return a[1] != b[1] ? a[1] < b[1] : a[0] < b[0];
    });
    for (const auto& cell : cells) places.push_back({static_cast<int>(i), cell, layer.offset});
  }
  if (layout.level == 1 && static_cast<int>(layout.layers.size()) > kGuidedLayer)
    for (const auto& cell : kGuidedCells)
      places.push_back({kGuidedLayer, cell, layout.layers[kGuidedLayer].offset});
  return places;
}

}  // namespace game::levels
