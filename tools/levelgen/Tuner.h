#pragma once
// Tunes a level to its target clear rate. The level's difficulty (its plan's knob: the type
// count, the depth and the overlap follow it; the size follows the level) is searched on a grid
// by bisection with a cheap estimate over a few deals; the pick is then measured for real, moved
// step by step towards the target while its interval leaves the target out, and stepped easier
// while it falls below its band's floor.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/levels/LevelLayout.h"
#include "tools/levelgen/Measure.h"

namespace levelgen {

/// Difficulties are multiples of 1/kDifficultySteps, so they are written and read back exactly.
inline constexpr int kDifficultySteps = 64;

struct TuneOptions {
  int screenDeals = 32;  ///< deals per estimate while bisecting
  int screenSteps = 6;   ///< bisection steps over the grid
  int corrections = 3;   ///< steps towards the target while its interval leaves it out
  int floorRetries = 3;  ///< easier steps tried when the pick measures below the floor
  MeasureOptions measure;
};

struct TunedLevel {
  float difficulty = 0;  ///< −1 for level 1, which is written by hand and only measured
  game::levels::LevelLayout layout;  ///< with its stats
  Measurement measurement;
};

/// `level` tuned to TargetRate(level).
TunedLevel TuneLevel(int level, std::uint64_t seed, const TuneOptions& options);
/// `level` at `difficulty` (the untuned curve when not given), measured.
TunedLevel MeasureGenerated(int level, std::uint64_t seed, std::optional<float> difficulty,
                            const MeasureOptions& options);

/// The tuned difficulty per level, as the file "tuning.txt" keeps it: one "level difficulty"
/// line each. A missing file is an empty table; a bad line throws naming the file and line.
std::map<int, float> ReadTuning(const std::string& path);
/// Writes the table, sorted by level, through a temporary file renamed into place.
void WriteTuning(const std::string& path, const std::map<int, float>& table);

}  // namespace levelgen
