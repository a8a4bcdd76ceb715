#pragma once
// Where a board's tiles sit and which of them cover which, in level units (world units at level
// scale 1). One set of numbers shared by the board, the level tool and the bot, so that what a
// player sees overlap is exactly what the cover detectors count.

#include <array>

namespace game::levels {

struct Vec2 {
  float x = 0, y = 0;
};

/// Side of one tile-map cell and of one bar cell.
inline constexpr float kTileSize = 1.2f;
/// Side of a tile's cover detector square. Smaller than a tile so that whole-cell neighbours on
/// adjacent layers, which only touch edges, never count as covering each other.
inline constexpr float kCoverSize = 1.0f;
/// Layer offsets are whole multiples of this (half a tile).
inline constexpr float kLayerOffsetStep = 0.6f;

/// An axis-aligned rectangle in world units.
struct BoardRect {
  float xMin, xMax, yMin, yMax;
};
/// The part of a 9:16 screen above the bar where every tile square must lie.
inline constexpr BoardRect kBoardRect{-5.9f, 5.9f, -4.6f, 8.0f};
/// World y of the bar's marker.
inline constexpr float kSlotBarY = -6.0f;
/// The world camera's half height and half width on a 9:16 screen.
inline constexpr float kCameraHalfHeight = 11.04f;
inline constexpr float kCameraHalfWidth = 6.21f;

/// One tile on a board: its layer (0 = bottom), its tile-map cell and its layer's offset.
struct TilePlace {
  int floorIndex = 0;
  std::array<int, 2> cell{};
  std::array<float, 2> offset{};
};

/// Resting centre of the tile at `cell` on a layer offset by `layerOffset`, in level units.
Vec2 TileCentre(std::array<float, 2> layerOffset, std::array<int, 2> cell);
/// Whether `upper` covers `lower`: it lies on a strictly higher layer and their detector
/// squares overlap (centres closer than kCoverSize on both axes).
bool Covers(const TilePlace& upper, const TilePlace& lower);

}  // namespace game::levels
