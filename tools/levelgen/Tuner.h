#pragma once
// Tunes a level to its target clear rate. The level's difficulty (the coarse knob: the type
// count; the size follows the level) is searched on a grid by bisection with a cheap estimate
// over a few deals; the pick is then measured for real and moved step by step towards the target
// while its interval leaves the target out. Still off, the density (the fine knob: depth and
// overlap) is searched the same way at that type count. A level below its band's floor is
// stepped easier.

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "game/levels/LevelLayout.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/Measure.h"

namespace levelgen {

/// Knobs are multiples of 1/kDifficultySteps, so they are written and read back exactly.
inline constexpr int kDifficultySteps = 64;

struct TuneOptions {
  int screenDeals = 32;  ///< deals per estimate while bisecting
  int screenSteps = 6;   ///< bisection steps over the grid
  int corrections = 3;   ///< steps towards the target while its interval leaves it out
  int floorRetries = 3;  ///< easier steps tried when the pick measures below the floor
  MeasureOptions measure;
};

struct TunedLevel {
  Knobs knobs;                       ///< level 1 is written by hand and only measured
  game::levels::LevelLayout layout;  ///< with its stats
  Measurement measurement;
};

/// `level` tuned to TargetRate(level).
TunedLevel TuneLevel(int level, std::uint64_t seed, const TuneOptions& options);
/// `level` at `knobs` (the untuned curve when not given), measured.
TunedLevel MeasureGenerated(int level, std::uint64_t seed, std::optional<Knobs> knobs,
                            const MeasureOptions& options);

/// The tuned knobs per level, as the file "tuning.txt" keeps them: one "level difficulty
/// [density]" line each. A missing file is an empty table; a bad line throws naming the file
/// and line.
std::map<int, Knobs> ReadTuning(const std::string& path);
/// Writes the table, sorted by level, through a temporary file renamed into place.
void WriteTuning(const std::string& path, const std::map<int, Knobs>& table);

}  // namespace levelgen
