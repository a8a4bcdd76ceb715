#pragma once
// The clear rates the levels are tuned to: a trend that eases down with the level, a saw-tooth
// on it within each run of ten (a breather 5th and 10th, one hard 9th) and a floor per band.

namespace levelgen {

/// The trend at `level` (1–1000), as a share 0–1.
double TrendRate(int level);
/// The lowest rate a level of `level`'s band may have.
double FloorRate(int level);
/// The rate `level` is tuned to: the trend with its saw-tooth offset, kept between the band's
/// floor and 99.5 %.
double TargetRate(int level);
/// A measured rate this far below the trend makes a level hard; two hard levels never follow
/// each other.
inline constexpr double kHardBelowTrend = 0.045;
/// Whether `level` measuring `rate` is hard.
bool IsHard(int level, double rate);
/// Whether the saw-tooth itself puts `level`'s target in the hard zone.
bool DesignedHard(int level);
/// The median of a run of ten stays this close to the trend at the run's middle.
inline constexpr double kRunTolerance = 0.03;

/// The band `level` belongs to: 0 for 1–20, 1 for 21–200, 2 for 201–1000.
int BandOf(int level);
inline constexpr int kBandCount = 3;
/// The band's first and last level and its name ("1–20").
int BandFirst(int band);
int BandLast(int band);

}  // namespace levelgen
