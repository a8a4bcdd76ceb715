#include "game/solver/SolverBoard.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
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

/// Lattice steps around a centre searched for covering tiles: more than the cover distance, so
/// that rounding never hides a cover.
constexpr int kReach = 2;

}  // namespace

SolverBoard MakeSolverBoard(const std::vector<levels::TilePlace>& places,
                            const std::vector<int>& types) {
  SolverBoard board;
  board.types = types;
  board.coveredBy.resize(places.size());
  board.hiddenBy.resize(places.size());
  // Tiles by the lattice point of their centre: a tile can only cover or hide tiles whose
  // centres lie within a tile's width, so each tile looks at its neighbourhood alone.
  std::vector<std::array<int, 2>> centres;
  std::unordered_map<std::int64_t, std::vector<int>> byCentre;
  auto key = [](int x, int y) { return (std::int64_t{x} << 32) ^ std::uint32_t(y); };
  for (std::size_t i = 0; i < places.size(); ++i) {
    centres.push_back(Lattice(levels::TileCentre(places[i].offset, places[i].cell)));
    byCentre[key(centres[i][0], centres[i][1])].push_back(static_cast<int>(i));
  }
  for (std::size_t lower = 0; lower < places.size(); ++lower) {
    for (int dx = -kReach; dx <= kReach; ++dx)
      for (int dy = -kReach; dy <= kReach; ++dy) {
        auto found = byCentre.find(key(centres[lower][0] + dx, centres[lower][1] + dy));
        if (found == byCentre.end()) continue;
        for (int upper : found->second) {
          if (places[upper].floorIndex <= places[lower].floorIndex) continue;
          if (levels::Covers(places[upper], places[lower])) board.coveredBy[lower].push_back(upper);
          if (std::abs(dx) > 1 || std::abs(dy) > 1) continue;
          // Quarter q spans [cx - 1 + q % 2, cx + q % 2) x [cy - 1 + q / 2, cy + q / 2); the
          // upper square spans [ux - 1, ux + 1) on each axis.
          for (int q = 0; q < 4; ++q) {
            int qx = q % 2 - 1, qy = q / 2 - 1;
            if (qx >= dx - 1 && qx < dx + 1 && qy >= dy - 1 && qy < dy + 1)
              board.hiddenBy[lower][q].push_back(upper);
          }
        }
      }
    std::sort(board.coveredBy[lower].begin(), board.coveredBy[lower].end());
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
