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

  bool operator==(const Measurement&) const = default;
};

/// Whether a measurement's interval lies wholly on one side of a rate or straddles it.
enum class Side { kAbove, kBelow, kStraddles };
/// Where `m` stands against `rate`: an interval touching it from one side is on that side.
Side SideOf(const Measurement& m, double rate);

/// Measures `layout` as `options` say, going on from `played`: the fair bot's first deals of
/// this layout at these seeds, played without the peek solver (as ScreenLevel plays them). The
/// result is the same as a measurement from scratch.
Measurement MeasureLevel(const game::levels::LevelLayout& layout, const MeasureOptions& options,
                         Measurement played = {});

/// A sequential screen against the target of `options`: adds deals to `m` (the fair bot only),
/// `step` at a time up to options.deals and as MeasureLevel adds them after, until it holds
/// `most` or its interval lies wholly on one side of the target. When `step` divides
/// options.deals, the deals are the first ones MeasureLevel plays, so it can go on from them.
void ScreenLevel(const game::levels::LevelLayout& layout, const MeasureOptions& options, int step,
                 int most, Measurement& m);
/// Whether a screen of `m` against `aim` with at most `most` deals is done.
bool ScreenDone(const Measurement& m, double aim, int most);

}  // namespace levelgen
