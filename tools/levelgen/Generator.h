#pragma once
// Levels 1–1000 of the game. Level 1 is written by hand; every other level is drawn from a
// layout family with a size, depth, overlap and number of item types that grow with the level,
// from the tool's seed and the level number alone.

#include <cstdint>
#include <optional>
#include <string>

#include "game/levels/LevelLayout.h"
#include "tools/levelgen/Families.h"

namespace levelgen {

/// The seed the shipped levels were written from.
inline constexpr std::uint64_t kDefaultSeed = 20261225;
inline constexpr int kLevelCount = 1000;
/// Tower families (whole columns of hidden faces) appear from this level on, in this share of
/// the levels.
inline constexpr int kFirstTowerLevel = 300;
inline constexpr float kTowerShare = 0.1f;

/// What a generated level aims for.
struct LevelPlan {
  float difficulty = 0;  ///< 0–1: by the untuned curve, every tenth level harder, the next easier
  int tiles = 0;         ///< wanted tile count (the family lands near it)
  int layers = 0;
  int types = 0;
  BoardShape shape;
};

/// The difficulty the untuned curve gives `level` (2–1000).
float PlannedDifficulty(int level);

/// What the tuner turns: the type count follows `difficulty` (the coarse knob, in cliffs); the
/// depth and the overlap follow `density` (the fine knob), or the difficulty without one.
struct Knobs {
  float difficulty = 0;
  std::optional<float> density;

  bool operator==(const Knobs&) const = default;
};
/// The plan of `level` (2–1000) at `knobs` (0–1 each; the untuned curve when not given): the
/// type count, depth and overlap grow with them; the tile count, family and seeds come from the
/// level alone.
LevelPlan PlanLevel(int level, std::uint64_t seed, std::optional<Knobs> knobs = {});
/// Level `level` (1–1000); the layout passes CheckLevelLayout.
game::levels::LevelLayout GenerateLevel(int level, std::uint64_t seed,
                                        std::optional<Knobs> knobs = {});
/// Tiles of the board (level 1's guided tiles included) that nothing covers at the start.
int OpenTiles(const game::levels::LevelLayout& layout);
/// The hand-written first level.
game::levels::LevelLayout FirstLevel();

}  // namespace levelgen
