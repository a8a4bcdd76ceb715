#include "tools/levelgen/Tuner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Generator.h"

namespace levelgen {
namespace {

/// Grid steps towards the target per unit of rate the measurement misses it by.
constexpr double kStepsPerMiss = 40;

float GridDifficulty(int step) { return static_cast<float>(step) / kDifficultySteps; }

double ScreenRate(int level, std::uint64_t seed, int step, const TuneOptions& options) {
  MeasureOptions screen = options.measure;
  screen.deals = options.screenDeals;
  screen.target = -1;
  screen.peekNodes = 0;
  return MeasureLevel(GenerateLevel(level, seed, GridDifficulty(step)), screen).Rate();
}

}  // namespace

TunedLevel MeasureGenerated(int level, std::uint64_t seed, std::optional<float> difficulty,
                            const MeasureOptions& options) {
  TunedLevel tuned;
  tuned.difficulty = level == 1 ? -1 : difficulty.value_or(PlannedDifficulty(level));
  tuned.layout = GenerateLevel(level, seed, difficulty);
  tuned.measurement = MeasureLevel(tuned.layout, options);
  tuned.layout.stats = tuned.measurement.Stats();
  return tuned;
}

TunedLevel TuneLevel(int level, std::uint64_t seed, const TuneOptions& options) {
  MeasureOptions measure = options.measure;
  measure.target = TargetRate(level);
  if (level == 1) return MeasureGenerated(level, seed, {}, measure);
  // The rate falls as the difficulty grows: bisect for the hardest step whose estimate still
  // meets the target (step 0, three types, is taken to meet any). The first band only ever gets
  // easier than planned.
  int planned = static_cast<int>(std::lround(PlannedDifficulty(level) * kDifficultySteps));
  const int bound = (BandOf(level) == 0 ? planned : kDifficultySteps) + 1;
  int lo = 0, hi = bound;
  double loRate = 1, hiRate = -1;
  for (int i = 0; i < options.screenSteps && hi - lo > 1; ++i) {
    int mid = (lo + hi) / 2;
    double rate = ScreenRate(level, seed, mid, options);
    if (rate >= measure.target)
      lo = mid, loRate = rate;
    else
      hi = mid, hiRate = rate;
  }
  // The first step past the target when its estimate lies nearer (the rate falls in cliffs).
  if (hiRate >= 0 && measure.target - hiRate < loRate - measure.target) lo = hi;
  TunedLevel tuned = MeasureGenerated(level, seed, GridDifficulty(lo), measure);
  // While the measured interval leaves out the target, steps towards it (more the further it
  // is, and twice as many when easing, as the rate falls off a cliff with the type count),
  // while each lands nearer; a rate below the floor never counts as nearer.
  auto miss = [&](const TunedLevel& t) {
    double rate = t.measurement.Rate();
    return std::abs(rate - measure.target) + (rate < FloorRate(level) ? 1.0 : 0.0);
  };
  for (int i = 0; i < options.corrections; ++i) {
    Interval interval = tuned.measurement.RateInterval();
    double off = tuned.measurement.Rate() - measure.target;
    int steps = std::clamp(static_cast<int>(std::lround(std::abs(off) * kStepsPerMiss)), 1, 6);
    int step = interval.high < measure.target  ? -2 * steps
               : interval.low > measure.target ? steps
                                               : 0;
    int at = std::clamp(lo + step, 0, bound - 1);
    if (step == 0 || at == lo) break;
    TunedLevel other = MeasureGenerated(level, seed, GridDifficulty(at), measure);
    if (miss(other) >= miss(tuned)) break;
    tuned = std::move(other);
    lo = at;
  }
  for (int retry = 0;
       retry < options.floorRetries && lo > 0 && tuned.measurement.Rate() < FloorRate(level);
       ++retry) {
    lo = std::max(0, lo - 2);
    tuned = MeasureGenerated(level, seed, GridDifficulty(lo), measure);
  }
  return tuned;
}

std::map<int, float> ReadTuning(const std::string& path) {
  std::map<int, float> table;
  std::ifstream in(path);
  if (!in) return table;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty()) continue;
    std::istringstream fields(line);
    int level = 0;
    float difficulty = 0;
    std::string rest;
    if (!(fields >> level >> difficulty) || (fields >> rest) || difficulty < 0 || difficulty > 1)
      throw std::runtime_error(path + ":" + std::to_string(number) +
                               ": needs \"level difficulty\" with a difficulty 0–1, not \"" + line +
                               "\"");
    table[level] = difficulty;
  }
  return table;
}

void WriteTuning(const std::string& path, const std::map<int, float>& table) {
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::trunc);
    for (const auto& [level, difficulty] : table) {
      char line[48];
      std::snprintf(line, sizeof line, "%d %.6g\n", level, difficulty);
      out << line;
    }
    if (!out.flush()) throw std::runtime_error("levelgen: cannot write " + temporary);
  }
  std::filesystem::rename(temporary, path);
}

}  // namespace levelgen
