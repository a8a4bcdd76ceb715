#include "tools/levelgen/Tuner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Generator.h"

namespace levelgen {
namespace {

/// How far above the floor a tuned level aims at least.
constexpr double kFloorMargin = 0.01;

float Grid(int step) { return static_cast<float>(step) / kDifficultySteps; }

/// One setting of a level: its layout and the fair bot's deals on it so far.
struct Setting {
  Knobs knobs;
  game::levels::LevelLayout layout;
  Measurement measured;
  bool full = false;  ///< measured as the level's stats are, the peek solver's share included
};

/// The settings a tune has made, each board once: knobs that draw the same board (the type
/// count moves in steps of a few grid steps) share its deals.
class Settings {
 public:
  Settings(int level, std::uint64_t seed) : level_(level), seed_(seed) {}

  Setting& At(const Knobs& knobs) {
    game::levels::LevelLayout layout = GenerateLevel(level_, seed_, knobs);
    for (Setting& s : settings_)
      if (s.layout == layout) return s;
    return settings_.emplace_back(Setting{knobs, std::move(layout), {}, false});
  }

 private:
  int level_;
  std::uint64_t seed_;
  std::deque<Setting> settings_;  ///< a deque keeps references to its elements
};

/// The two grid steps in [0, bound) of a knob the rate falls with that bracket the target: a
/// bisection for the hardest step whose estimate still meets it (step 0 is taken to) and the
/// step after it (`bound` when there is none).
std::pair<int, int> Bisect(int bound, double target, int steps,
                           const std::function<double(int)>& estimate) {
  int lo = 0, hi = bound;
  for (int i = 0; i < steps && hi - lo > 1; ++i) {
    int mid = (lo + hi) / 2;
    (estimate(mid) >= target ? lo : hi) = mid;
  }
  return {lo, hi};
}

bool Meets(const Measurement& m, const Goal& goal) {
  return m.Rate() >= goal.floor && m.RateInterval().low >= goal.lowestInterval;
}

/// How far a measured rate misses the aim, a whole point more when it fails the goal.
double Miss(const Measurement& m, const Goal& goal) {
  return std::abs(m.Rate() - goal.aim) + (Meets(m, goal) ? 0.0 : 1.0);
}

}  // namespace

Goal GoalOf(int level, bool avoidHard, int maxDeals) {
  Goal goal;
  goal.floor = FloorRate(level);
  goal.aim = std::max(TargetRate(level), std::min(goal.floor + kFloorMargin, 1.0));
  if (avoidHard) {
    goal.lowestInterval = TrendRate(level) - kHardBelowTrend;
    // The lowest rate whose interval at maxDeals clears the edge.
    int wins = static_cast<int>(std::ceil(goal.lowestInterval * maxDeals));
    while (wins < maxDeals && WilsonInterval(wins, maxDeals).low < goal.lowestInterval) ++wins;
    goal.aim = std::max(goal.aim, static_cast<double>(wins) / maxDeals);
  }
  return goal;
}

bool MustAvoidHard(int level, bool beforeHard) {
  return beforeHard || (level < kLevelCount && DesignedHard(level + 1));
}

std::size_t PickNearest(const std::vector<Measurement>& tried, const Goal& goal) {
  return static_cast<std::size_t>(std::min_element(tried.begin(), tried.end(),
                                                   [&](const auto& a, const auto& b) {
                                                     return Miss(a, goal) < Miss(b, goal);
                                                   }) -
                                  tried.begin());
}

std::vector<int> HardPairRetunes(const std::map<int, double>& rates, int from, int to) {
  auto hard = [&](int level) {
    auto it = rates.find(level);
    return it != rates.end() && IsHard(level, it->second);
  };
  std::vector<int> levels;
  for (int level = std::max(2, from); level <= to; ++level)
    if (hard(level - 1) && hard(level)) {
      int again = DesignedHard(level) ? level - 1 : level;
      if (again >= from && (levels.empty() || levels.back() != again)) levels.push_back(again);
    }
  return levels;
}

TunedLevel MeasureGenerated(int level, std::uint64_t seed, std::optional<Knobs> knobs,
                            const MeasureOptions& options) {
  TunedLevel tuned;
  tuned.knobs = knobs.value_or(Knobs{PlannedDifficulty(level), {}});
  tuned.layout = GenerateLevel(level, seed, knobs);
  tuned.measurement = MeasureLevel(tuned.layout, options);
  tuned.layout.stats = tuned.measurement.Stats();
  return tuned;
}

TunedLevel TuneLevel(int level, std::uint64_t seed, const TuneOptions& options, bool beforeHard) {
  MeasureOptions measure = options.measure;
  const Goal goal = GoalOf(level, MustAvoidHard(level, beforeHard), measure.maxDeals);
  measure.target = goal.aim;
  if (level == 1) return MeasureGenerated(level, seed, {}, measure);

  Settings settings(level, seed);
  std::vector<Setting*> tried;
  auto pickAmong = [&](auto&& keep) -> Setting& {
    std::vector<Setting*> kept;
    std::vector<Measurement> measured;
    for (Setting* s : tried)
      if (keep(*s)) kept.push_back(s), measured.push_back(s->measured);
    return *kept[PickNearest(measured, goal)];
  };
  auto best = [&]() -> Setting& { return pickAmong([](const Setting&) { return true; }); };
  // Beside a hard neighbour a rate at the aim needs the most deals to show its interval clear.
  const int searchDeals = goal.lowestInterval >= 0 ? measure.maxDeals : options.searchDeals;
  auto screen = [&](const Knobs& knobs, int most) -> Setting& {
    Setting& s = settings.At(knobs);
    if (!s.full) ScreenLevel(s.layout, measure, options.screenStep, most, s.measured);
    return s;
  };
  auto measureAt = [&](const Knobs& knobs) {
    Setting& s = screen(knobs, searchDeals);
    if (std::find(tried.begin(), tried.end(), &s) == tried.end()) tried.push_back(&s);
  };
  // Bisects one knob (as `at` turns a grid step into knobs) for the aim and measures both steps
  // that bracket it, as either may lie nearer.
  auto bracket = [&](int bound, const std::function<Knobs(int)>& at) {
    auto [easier, harder] = Bisect(bound, goal.aim, options.screenSteps, [&](int step) {
      return screen(at(step), options.screenDeals).measured.Rate();
    });
    measureAt(at(easier));
    if (harder < bound) measureAt(at(harder));
    return easier;
  };
  auto off = [&] { return std::abs(best().measured.Rate() - goal.aim) > options.nearEnough; };
  // The coarse knob first, the type count with the depth and overlap that go with it (the
  // first band only ever gets easier than planned). The rate falls off cliffs there, where the
  // board is drawn anew with another depth.
  int planned = static_cast<int>(std::lround(PlannedDifficulty(level) * kDifficultySteps));
  const int bound = (BandOf(level) == 0 ? planned : kDifficultySteps) + 1;
  int lo = bracket(bound, [](int step) { return Knobs{Grid(step), {}}; });
  // Still off: on the nearer one's board, the type count alone (a step or two per type); then
  // the fine knob, the depth and overlap, at the nearer one's type count. A new board from the
  // depth gets its own type count search, a few rounds at most.
  auto densityOf = [](const Knobs& k) { return k.density.value_or(k.difficulty); };
  std::optional<float> searched;
  for (int round = 0; BandOf(level) > 0 && round < options.fineRounds && off() &&
                      densityOf(best().knobs) != searched;
       ++round) {
    const float density = *(searched = densityOf(best().knobs));
    bracket(kDifficultySteps + 1, [&](int step) { return Knobs{Grid(step), density}; });
    if (!off()) break;
    const float difficulty = best().knobs.difficulty;
    bracket(kDifficultySteps + 1, [&](int step) { return Knobs{difficulty, Grid(step)}; });
  }
  for (int retry = 0; retry < options.floorRetries && lo > 0 && !Meets(best().measured, goal);
       ++retry) {
    lo = std::max(0, lo - 2);
    measureAt(Knobs{Grid(lo), {}});
  }
  // The pick measured in full, going on from its deals. A screen stopped early says little
  // about how far its rate lies from the aim, only that its interval lies to one side: while
  // a setting's interval comes nearer the aim than the full pick's rate, the nearest of them
  // is measured in full too.
  auto measureFully = [&](Setting& s) {
    s.measured = MeasureLevel(s.layout, measure, s.measured);
    s.full = true;
  };
  auto reach = [&](const Setting& s) {
    Interval interval = s.measured.RateInterval();
    return std::max({0.0, interval.low - goal.aim, goal.aim - interval.high});
  };
  measureFully(best());
  for (int full = 1; full < options.fullMeasures; ++full) {
    const Setting& pick = pickAmong([](const Setting& s) { return s.full; });
    double missed =
        std::abs(pick.measured.Rate() - goal.aim) + (Meets(pick.measured, goal) ? 0 : 1);
    Setting* nearer = nullptr;
    for (Setting* s : tried)
      if (!s->full && s->measured.RateInterval().high >= goal.floor && reach(*s) < missed &&
          (!nearer || reach(*s) < reach(*nearer)))
        nearer = s;
    if (!nearer) break;
    measureFully(*nearer);
  }
  Setting& pick = pickAmong([](const Setting& s) { return s.full; });
  TunedLevel tuned{pick.knobs, std::move(pick.layout), pick.measured};
  tuned.layout.stats = tuned.measurement.Stats();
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
