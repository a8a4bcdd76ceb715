#include "tools/levelgen/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace levelgen {
namespace {

constexpr std::array<int, kBandCount> kFirst{1, 21, 201};
constexpr std::array<int, kBandCount> kLast{20, 200, 1000};
constexpr std::array<double, kBandCount> kFloor{0.99, 0.90, 0.70};
/// Points above or below the trend for the 1st … 10th level of each run of ten.
constexpr std::array<int, 10> kSawTooth{+2, 0, -1, -2, +5, 0, -2, -3, -6, +7};
/// A target of 100 % could never be told from 99.9 % by any number of deals.
constexpr double kHighestTarget = 0.995;

}  // namespace

int BandOf(int level) {
  int band = 0;
  while (band + 1 < kBandCount && level >= kFirst[band + 1]) ++band;
  return band;
}
int BandFirst(int band) { return kFirst[band]; }
int BandLast(int band) { return kLast[band]; }
double FloorRate(int level) { return kFloor[BandOf(level)]; }

double TrendRate(int level) {
  switch (BandOf(level)) {
    case 0:
      return 0.995;
    case 1:
      return 0.97 - 0.07 * (level - 21) / (200.0 - 21);
    default: {
      // Steeper after the step down from 200, flattening towards 75 % at the end.
      double x = (level - 201) / (1000.0 - 201);
      return 0.93 - 0.18 * (1 - (1 - x) * (1 - x));
    }
  }
}

double TargetRate(int level) {
  double target = TrendRate(level) + kSawTooth[(level - 1) % 10] / 100.0;
  return std::clamp(target, FloorRate(level), kHighestTarget);
}

bool IsHard(int level, double rate) { return rate < TrendRate(level) - kHardBelowTrend; }
bool DesignedHard(int level) { return IsHard(level, TargetRate(level)); }

}  // namespace levelgen
