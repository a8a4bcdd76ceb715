#pragma once
// Levels 1–1000 of the game. Level 1 is written by hand; every other level is drawn from a
// layout family with a size, depth, overlap and number of item types that grow with the level,
// from the tool's seed and the level number alone.

#include <cstdint>
#include <string>

#include "game/levels/LevelLayout.h"
#include "tools/levelgen/Families.h"

namespace levelgen {

/// The seed the shipped levels were written from.
inline constexpr std::uint64_t kDefaultSeed = 20261225;
inline constexpr int kLevelCount = 1000;

/// What a generated level aims for.
struct LevelPlan {
  float difficulty = 0;  ///< 0–1: the curve, with every tenth level harder and the next easier
  int tiles = 0;         ///< wanted tile count (the family lands near it)
  int layers = 0;
  int types = 0;
  BoardShape shape;
};

/// The plan of `level` (2–1000).
LevelPlan PlanLevel(int level, std::uint64_t seed);
/// Level `level` (1–1000); the layout passes CheckLevelLayout.
game::levels::LevelLayout GenerateLevel(int level, std::uint64_t seed);
/// Tiles of the board (level 1's guided tiles included) that nothing covers at the start.
int OpenTiles(const game::levels::LevelLayout& layout);
/// The hand-written first level.
game::levels::LevelLayout FirstLevel();

}  // namespace levelgen
