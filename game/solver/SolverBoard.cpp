#include "game/solver/SolverBoard.h"

#include <cmath>
#include <utility>

#include "game/levels/CoverGraph.h"

namespace game::solver {
namespace {

/// A point in half-tile units: tile corners lie on this lattice because layer offsets are whole
/// multiples of half a tile.
std::array<int, 2> Lattice(levels::Vec2 point) {
  return {static_cast<int>(std::lround(point.x / levels::kLayerOffsetStep)),
          static_cast<int>(std::lround(point.y / levels::kLayerOffsetStep))};
}

}  // namespace

SolverBoard MakeSolverBoard(const std::vector<levels::TilePlace>& places,
                            const std::vector<int>& types) {
  SolverBoard board;
  board.types = types;
  board.coveredBy = levels::BuildCoverGraph(places).coveredBy;
  board.hiddenBy.resize(places.size());
  std::vector<std::array<int, 2>> centres;
  for (const levels::TilePlace& place : places)
    centres.push_back(Lattice(levels::TileCentre(place.offset, place.cell)));
  for (std::size_t lower = 0; lower < places.size(); ++lower)
    for (std::size_t upper = 0; upper < places.size(); ++upper) {
      if (places[upper].floorIndex <= places[lower].floorIndex) continue;
      int dx = centres[upper][0] - centres[lower][0];
      int dy = centres[upper][1] - centres[lower][1];
      if (std::abs(dx) > 1 || std::abs(dy) > 1) continue;
      // Quarter q spans [cx - 1 + q % 2, cx + q % 2) x [cy - 1 + q / 2, cy + q / 2); the upper
      // square spans [ux - 1, ux + 1) on each axis.
      for (int q = 0; q < 4; ++q) {
        int qx = q % 2 - 1, qy = q / 2 - 1;
        if (qx >= dx - 1 && qx < dx + 1 && qy >= dy - 1 && qy < dy + 1)
          board.hiddenBy[lower][q].push_back(static_cast<int>(upper));
      }
    }
  board.Index();
  return board;
}

SolverBoard MakeCoverBoard(std::vector<int> types, std::vector<std::vector<int>> coveredBy,
                           std::vector<int> bar) {
  SolverBoard board;
  board.types = std::move(types);
  board.hiddenBy.resize(coveredBy.size());
  for (std::size_t tile = 0; tile < coveredBy.size(); ++tile)
    board.hiddenBy[tile].fill(coveredBy[tile]);
  board.coveredBy = std::move(coveredBy);
  board.bar = std::move(bar);
  board.Index();
  return board;
}

SolverBoard MakeLevelBoard(const levels::LevelLayout& layout, const std::vector<int>& types) {
  SolverBoard board = MakeSolverBoard(levels::BoardTilePlaces(layout), types);
  board.levelItems = layout.items;
  return board;
}

void SolverBoard::Index() {
  covers.assign(types.size(), {});
  hides.assign(types.size(), {});
  for (std::size_t tile = 0; tile < coveredBy.size(); ++tile) {
    for (int upper : coveredBy[tile]) covers[upper].push_back(static_cast<int>(tile));
    for (int q = 0; q < 4; ++q)
      for (int upper : hiddenBy[tile][q]) hides[upper].push_back({static_cast<int>(tile), q});
  }
}

}  // namespace game::solver
