#include "tools/levelgen/Tuner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Generator.h"

namespace levelgen {
namespace {

/// Grid steps towards the target per unit of rate the measurement misses it by.
constexpr double kStepsPerMiss = 40;

float Grid(int step) { return static_cast<float>(step) / kDifficultySteps; }

double ScreenRate(int level, std::uint64_t seed, const Knobs& knobs, const TuneOptions& options) {
  MeasureOptions screen = options.measure;
  screen.deals = options.screenDeals;
  screen.target = -1;
  screen.peekNodes = 0;
  return MeasureLevel(GenerateLevel(level, seed, knobs), screen).Rate();
}

/// The grid step in [0, bound) of a knob the rate falls with whose estimate lies nearest the
/// target: a bisection for the hardest step still meeting it (step 0 is taken to), then the
/// first step past it when that lies nearer (the rate falls in cliffs).
int Bisect(int bound, double target, int steps, const std::function<double(int)>& estimate) {
  int lo = 0, hi = bound;
  double loRate = 1, hiRate = -1;
  for (int i = 0; i < steps && hi - lo > 1; ++i) {
    int mid = (lo + hi) / 2;
    double rate = estimate(mid);
    if (rate >= target)
      lo = mid, loRate = rate;
    else
      hi = mid, hiRate = rate;
  }
  return hiRate >= 0 && target - hiRate < loRate - target ? hi : lo;
}

bool LeavesOut(const Measurement& m, double target) {
  Interval interval = m.RateInterval();
  return interval.high < target || target < interval.low;
}

}  // namespace

TunedLevel MeasureGenerated(int level, std::uint64_t seed, std::optional<Knobs> knobs,
                            const MeasureOptions& options) {
  TunedLevel tuned;
  tuned.knobs = knobs.value_or(Knobs{PlannedDifficulty(level), {}});
  tuned.layout = GenerateLevel(level, seed, knobs);
  tuned.measurement = MeasureLevel(tuned.layout, options);
  tuned.layout.stats = tuned.measurement.Stats();
  return tuned;
}

TunedLevel TuneLevel(int level, std::uint64_t seed, const TuneOptions& options) {
  MeasureOptions measure = options.measure;
  const double target = measure.target = TargetRate(level);
  if (level == 1) return MeasureGenerated(level, seed, {}, measure);
  // The coarse knob first (the first band only ever gets easier than planned).
  int planned = static_cast<int>(std::lround(PlannedDifficulty(level) * kDifficultySteps));
  const int bound = (BandOf(level) == 0 ? planned : kDifficultySteps) + 1;
  int lo = Bisect(bound, target, options.screenSteps, [&](int step) {
    return ScreenRate(level, seed, Knobs{Grid(step), {}}, options);
  });
  TunedLevel tuned = MeasureGenerated(level, seed, Knobs{Grid(lo), {}}, measure);
  // While the measured interval leaves out the target, steps towards it (more the further it
  // is, and twice as many when easing, as the rate falls off a cliff with the type count),
  // while each lands nearer; a rate below the floor never counts as nearer.
  auto miss = [&](const TunedLevel& t) {
    double rate = t.measurement.Rate();
    return std::abs(rate - target) + (rate < FloorRate(level) ? 1.0 : 0.0);
  };
  for (int i = 0; i < options.corrections && LeavesOut(tuned.measurement, target); ++i) {
    double off = tuned.measurement.Rate() - target;
    int steps = std::clamp(static_cast<int>(std::lround(std::abs(off) * kStepsPerMiss)), 1, 6);
    int at = std::clamp(off < 0 ? lo - 2 * steps : lo + steps, 0, bound - 1);
    if (at == lo) break;
    TunedLevel other = MeasureGenerated(level, seed, Knobs{Grid(at), {}}, measure);
    if (miss(other) >= miss(tuned)) break;
    tuned = std::move(other);
    lo = at;
  }
  // Still off: the fine knob, the depth and overlap, at the chosen type count.
  if (BandOf(level) > 0 && LeavesOut(tuned.measurement, target)) {
    int dense = Bisect(kDifficultySteps + 1, target, options.screenSteps, [&](int step) {
      return ScreenRate(level, seed, Knobs{Grid(lo), Grid(step)}, options);
    });
    TunedLevel other = MeasureGenerated(level, seed, Knobs{Grid(lo), Grid(dense)}, measure);
    if (miss(other) < miss(tuned)) tuned = std::move(other);
  }
  for (int retry = 0;
       retry < options.floorRetries && lo > 0 && tuned.measurement.Rate() < FloorRate(level);
       ++retry) {
    lo = std::max(0, lo - 2);
    tuned = MeasureGenerated(level, seed, Knobs{Grid(lo), {}}, measure);
  }
  return tuned;
}

std::map<int, Knobs> ReadTuning(const std::string& path) {
  std::map<int, Knobs> table;
  std::ifstream in(path);
  if (!in) return table;
  int number = 0;
  auto share = [](float v) { return v >= 0 && v <= 1; };
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty()) continue;
    std::istringstream fields(line);
    int level = 0;
    Knobs knobs;
    float density = 0;
    std::string rest;
    bool ok = static_cast<bool>(fields >> level >> knobs.difficulty) && share(knobs.difficulty);
    if (ok && fields >> density) knobs.density = density, ok = share(density);
    if (!ok || (fields.clear(), fields >> rest))
      throw std::runtime_error(path + ":" + std::to_string(number) +
                               ": needs \"level difficulty [density]\", each 0–1, not \"" + line +
                               "\"");
    table[level] = knobs;
  }
  return table;
}

void WriteTuning(const std::string& path, const std::map<int, Knobs>& table) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [level, knobs] : table) {
      char line[64];
      int n = std::snprintf(line, sizeof line, "%d %.6g", level, knobs.difficulty);
      if (knobs.density) std::snprintf(line + n, sizeof line - n, " %.6g", *knobs.density);
      out << line << "\n";
    }
    if (!out.flush()) throw std::runtime_error("levelgen: cannot write " + temporary);
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace levelgen
