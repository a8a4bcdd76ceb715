#pragma once
// Tunes a level to its target clear rate. The level's difficulty (the coarse knob: the type
// count; the size follows the level) is searched on a grid by bisection with a cheap estimate
// over a few deals; the two grid steps that bracket the aim are then measured further, each
// stopped as soon as its interval lies wholly on one side of the aim. Still off, the density
// (the fine knob: depth and overlap) is searched the same way at the nearer one's type count.
// Of everything measured the tuner keeps the rate nearest the aim that meets the level's floor
// (and stays out of the hard zone when a neighbour is hard); when nothing does, it steps easier.
// Only the pick is measured in full. Every setting's deals are kept and built on: a screen's
// deals are the first deals of its later measurements.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/LevelLayout.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/Measure.h"

namespace levelgen {

/// Knobs are multiples of 1/kDifficultySteps, so they are written and read back exactly.
inline constexpr int kDifficultySteps = 64;

struct TuneOptions {
  int screenStep = 20;        ///< deals added at a time while screening or searching
  int screenDeals = 40;       ///< deals per estimate while bisecting, at most
  int screenSteps = 6;        ///< bisection steps over the grid
  int searchDeals = 100;      ///< deals per bracketing step while searching, at most (the most
                              ///< deals when the level must stay out of the hard zone)
  int fullMeasures = 2;       ///< settings measured in full at most (at least the pick)
  int floorRetries = 3;       ///< easier steps tried when nothing measured meets the floor
  double nearEnough = 0.015;  ///< a pick this near the aim ends the search
  int fineRounds = 2;         ///< rounds of type count and density on the nearer one's board
  MeasureOptions measure{.maxDeals = 300};
};

/// What a tuned level must reach: the rate it aims at and the lowest it may keep.
struct Goal {
  double aim = 0;
  double floor = 0;            ///< the measured rate at least
  double lowestInterval = -1;  ///< the interval's low end at least (the hard zone's edge)
};
/// The goal of `level` tuned at up to `maxDeals` deals: its target, a point above its band's
/// floor at least (a rate measured at the floor is as likely below it); when `avoidHard`, high
/// enough that the whole interval clears the hard zone.
Goal GoalOf(int level, bool avoidHard, int maxDeals);
/// Whether `level` must stay out of the hard zone: the level before measured hard, or the
/// saw-tooth makes the level after hard.
bool MustAvoidHard(int level, bool beforeHard);
/// The index of the measurement to keep: the one nearest the aim among those meeting the goal,
/// else the one nearest the aim (the easiest, as the aim lies above what fails). Needs one.
std::size_t PickNearest(const std::vector<Measurement>& tried, const Goal& goal);

struct TunedLevel {
  Knobs knobs;                       ///< level 1 is written by hand and only measured
  game::levels::LevelLayout layout;  ///< with its stats
  Measurement measurement;
};

/// The levels of from–to to tune again so that no two hard levels follow each other, by the
/// measured `rates` (level → rate; the level before `from` counts as a neighbour): of each
/// pair the later one, or the earlier when the saw-tooth makes the later one hard.
std::vector<int> HardPairRetunes(const std::map<int, double>& rates, int from, int to);
/// `level` tuned to GoalOf(level, MustAvoidHard(level, beforeHard), …).
TunedLevel TuneLevel(int level, std::uint64_t seed, const TuneOptions& options,
                     bool beforeHard = false);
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
