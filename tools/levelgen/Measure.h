#pragma once
// How a level plays: the fair bot's clear rate without boosters over seeded deals dealt as the
// game deals them, its Wilson interval, and the share of deals the peek solver proves solvable.

#include <cstdint>

#include "game/levels/LevelLayout.h"

namespace levelgen {

/// A two-sided score interval of a share; `z` = 1.96 gives 95 %.
struct Interval {
  double low = 0, high = 1;
};
/// The Wilson score interval of `wins` in `trials` (0–1 when there are no trials).
Interval WilsonInterval(int wins, int trials, double z = 1.96);

struct MeasureOptions {
  int deals = 100;              ///< deals played at least
  int maxDeals = 200;           ///< at most, adding deals while the interval straddles the target
  double target = -1;           ///< the wanted rate; below 0, exactly `deals` deals are played
  long peekNodes = 100'000;     ///< the peek solver's node cap per deal; 0 skips it
  std::uint32_t firstSeed = 1;  ///< deal k is dealt from seed firstSeed + k
};

struct Measurement {
  int deals = 0, wins = 0;
  int solvable = 0, unsolvable = 0, unknown = 0;  ///< the peek solver's answers

  double Rate() const { return deals ? double(wins) / deals : 0; }
  Interval RateInterval() const { return WilsonInterval(wins, deals); }
  /// The measurement as a level file's stats, shares rounded to four places.
  game::levels::LevelStats Stats() const;
};

/// Measures `layout` as `options` say.
Measurement MeasureLevel(const game::levels::LevelLayout& layout, const MeasureOptions& options);

}  // namespace levelgen
