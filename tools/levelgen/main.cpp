// levelgen: writes the game's level files, tunes and measures them, and checks them.
//
//   levelgen [--seed N] [--out DIR] [--tuning FILE]
//       writes DIR/Level1.json … Level1000.json (default assets/DM_Level) at the knobs of
//       the tuning table (default tools/levelgen/tuning.txt; the untuned curve for levels it
//       lacks), keeping the stats of a file whose level comes out unchanged, checks every file
//       and prints one line per level
//   levelgen --tune [--from A] [--to B] [--jobs N] [--resume | --retune | --easy] [--seed N] [--out
//   DIR] [--tuning FILE]
//       tunes levels A–B (default 1–1000) to the target curve on N threads, writing each level's
//       file with its stats and its knobs into the table as it finishes; --resume skips
//       levels the table holds whose file carries stats, so a stopped run goes on where it was;
//       --retune tunes again only the levels whose stored interval leaves out their target or
//       whose rate is below their band's floor; --easy tunes again only the levels that measure
//       above their target in runs of ten whose median lies above the curve; afterwards, a level of
//       the range that makes a pair of hard levels with its neighbour is tuned again beside it
//   levelgen --measure [--from A] [--to B] [--jobs N] [--deals D] [--out DIR]
//       measures the files as they are (D deals, default 100) and writes their stats
//   levelgen --report [--out DIR] [--docs DIR]
//       writes DOCS/levels.md (default docs) and its plot DOCS/levels-rate.svg from the stats
//   levelgen --check DIR
//       only checks DIR/Level1.json … Level1000.json
//
// Exit status: 0 when every level is sound, 1 with one line per problem on stderr, 2 on a bad
// command line.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"
#include "tools/levelgen/Curve.h"
#include "tools/levelgen/Generator.h"
#include "tools/levelgen/Parallel.h"
#include "tools/levelgen/Report.h"
#include "tools/levelgen/Tuner.h"

namespace {

namespace levels = game::levels;
namespace fs = std::filesystem;

std::string LevelPath(const fs::path& dir, int level) {
  return (dir / ("Level" + std::to_string(level) + ".json")).string();
}

// The problems of one level file: its shape, its number and the format rules.
std::vector<std::string> CheckFile(const fs::path& dir, int level) {
  std::string path = LevelPath(dir, level);
  try {
    levels::LevelLayout layout = levels::LoadLevelFile(path);
    std::vector<std::string> problems = levels::CheckLevelLayout(layout, levels::kFloorLayerCount);
    if (layout.level != level)
      problems.push_back(path + ": holds level " + std::to_string(layout.level) +
                         "; a file LevelN.json holds level N");
    return problems;
  } catch (const levels::LevelFormatError& e) {
    return {e.what()};
  }
}

int CheckAll(const fs::path& dir) {
  int bad = 0;
  for (int level = 1; level <= levelgen::kLevelCount; ++level)
    for (const std::string& line : CheckFile(dir, level)) {
      std::cerr << line << "\n";
      ++bad;
    }
  if (bad > 0) return 1;
  std::cout << "levelgen: " << levelgen::kLevelCount << " level files in " << dir.string()
            << " are sound\n";
  return 0;
}

// The stored file of `level`, or nothing when it is missing or unreadable.
std::optional<levels::LevelLayout> StoredLevel(const fs::path& dir, int level) {
  try {
    return levels::LoadLevelFile(LevelPath(dir, level));
  } catch (const levels::LevelFormatError&) {
    return std::nullopt;
  }
}

// Writes through a temporary file renamed into place, so a reader never sees half a level.
void WriteLevel(const fs::path& dir, const levels::LevelLayout& layout) {
  std::string path = LevelPath(dir, layout.level);
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << levels::FormatLevelFile(layout);
    if (!out.flush()) throw std::runtime_error("levelgen: cannot write " + temporary);
  }
  fs::rename(temporary, path);
}

std::string_view FamilyOf(int level, std::uint64_t seed, std::optional<levelgen::Knobs> knobs) {
  return level == 1 ? "hand-written"
                    : levelgen::FamilyName(levelgen::PlanLevel(level, seed, knobs).shape.family);
}

// One line about a level: how big it is, how much of it starts covered and how it measured.
std::string Describe(const levels::LevelLayout& layout, std::string_view family) {
  std::size_t tiles = levels::BoardTilePlaces(layout).size();
  int open = levelgen::OpenTiles(layout);
  char text[320];
  int n =
      std::snprintf(text, sizeof text, "Level %d: %s, %zu tiles, %zu layers, %zu types, %d%% open",
                    layout.level, std::string(family).c_str(), tiles, layout.layers.size(),
                    layout.items.size(), static_cast<int>(100 * open / tiles));
  if (const auto& s = layout.stats)
    std::snprintf(text + n, sizeof text - n,
                  ", clear rate %.1f%% [%.1f, %.1f] over %d deals (target %.1f%%), %.1f%% "
                  "proved solvable, %.1f%% unknown",
                  100 * s->clearRate, 100 * s->rateLow, 100 * s->rateHigh, s->deals,
                  100 * levelgen::TargetRate(layout.level), 100 * s->solvable, 100 * s->unknown);
  return text;
}

struct Options {
  std::string command;  // "", "tune", "measure", "report", "check"
  fs::path out = "assets/DM_Level";
  fs::path docs = "docs";
  std::string tuning = "tools/levelgen/tuning.txt";
  std::uint64_t seed = levelgen::kDefaultSeed;
  int from = 1, to = levelgen::kLevelCount, jobs = 1, deals = 100;
  bool resume = false, retune = false, easy = false;
};

// Whether stored stats agree with the target: its interval holds it, and the floor is met.
bool OnCurve(int level, const levels::LevelStats& stats) {
  double target = levelgen::TargetRate(level);
  return stats.rateLow <= target && target <= stats.rateHigh &&
         stats.clearRate >= levelgen::FloorRate(level);
}

std::optional<levelgen::Knobs> TunedKnobs(const std::map<int, levelgen::Knobs>& table, int level) {
  auto it = table.find(level);
  return it == table.end() ? std::nullopt : std::optional(it->second);
}

int WriteAll(const Options& o) {
  std::error_code error;
  fs::create_directories(o.out, error);
  if (error) {
    std::cerr << "levelgen: cannot create " << o.out.string() << ": " << error.message() << "\n";
    return 1;
  }
  std::map<int, levelgen::Knobs> table = levelgen::ReadTuning(o.tuning);
  for (int level = 1; level <= levelgen::kLevelCount; ++level) {
    std::optional<levelgen::Knobs> knobs = TunedKnobs(table, level);
    levels::LevelLayout layout = levelgen::GenerateLevel(level, o.seed, knobs);
    if (auto stored = StoredLevel(o.out, level)) {
      levels::LevelLayout unmeasured = *stored;
      unmeasured.stats.reset();
      if (unmeasured == layout) layout.stats = stored->stats;
    }
    WriteLevel(o.out, layout);
    std::cout << Describe(layout, FamilyOf(level, o.seed, knobs)) << "\n";
  }
  return CheckAll(o.out);
}

// Whether the stored file of `level` measured hard (level 0 and an unmeasured file do not).
bool StoredHard(const fs::path& dir, int level) {
  if (level < 1) return false;
  auto stored = StoredLevel(dir, level);
  return stored && stored->stats && levelgen::IsHard(level, stored->stats->clearRate);
}

// Tunes or measures one level and writes its file (and its table line) under `lock`; `force`
// tunes it whatever --resume and --retune would skip.
void RunLevel(const Options& o, int level, bool force, std::map<int, levelgen::Knobs>& table,
              std::mutex& lock, std::chrono::steady_clock::time_point start,
              const levelgen::TuneOptions& tune) {
  std::optional<levelgen::Knobs> knobs;
  {
    std::lock_guard guard(lock);
    knobs = TunedKnobs(table, level);
  }
  auto stored = StoredLevel(o.out, level);
  if (!force && o.command == "tune" && o.resume && knobs && stored && stored->stats) return;
  if (!force && o.command == "tune" && o.retune && stored && stored->stats &&
      OnCurve(level, *stored->stats))
    return;
  levelgen::TunedLevel done;
  if (o.command == "tune") {
    done = levelgen::TuneLevel(level, o.seed, tune, StoredHard(o.out, level - 1));
  } else {
    if (!stored) throw std::runtime_error("levelgen: cannot read " + LevelPath(o.out, level));
    done.layout = *stored;
    done.measurement = levelgen::MeasureLevel(done.layout, tune.measure);
    done.layout.stats = done.measurement.Stats();
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::lock_guard guard(lock);
  WriteLevel(o.out, done.layout);
  if (o.command == "tune" && level > 1) {
    table[level] = done.knobs;
    levelgen::WriteTuning(o.tuning, table);
  }
  std::printf("%s (%.0f s)\n",
              Describe(done.layout, FamilyOf(level, o.seed, TunedKnobs(table, level))).c_str(),
              seconds);
  std::fflush(stdout);
}

constexpr int kHardPairRounds = 3;

// Tunes or measures levels from–to on the pool, writing each file (and table line) as it is done.
int RunLevels(const Options& o) {
  std::map<int, levelgen::Knobs> table = levelgen::ReadTuning(o.tuning);
  std::mutex lock;
  auto start = std::chrono::steady_clock::now();
  levelgen::TuneOptions tune;
  tune.measure.deals = o.deals;
  int failed = 0;
  auto runAll = [&](const std::vector<int>& levels, bool force) {
    levelgen::ForEachLevel(0, static_cast<int>(levels.size()) - 1, o.jobs, [&](int i) {
      int level = levels[static_cast<std::size_t>(i)];
      try {
        RunLevel(o, level, force, table, lock, start, tune);
      } catch (const std::exception& e) {
        std::lock_guard guard(lock);
        std::cerr << "level " << level << ": " << e.what() << "\n";
        ++failed;
      }
    });
  };
  std::vector<int> range;
  if (o.easy)
    range = levelgen::TooEasyLevels(o.out, o.from, o.to, tune.nearEnough);
  else
    for (int level = o.from; level <= o.to; ++level) range.push_back(level);
  runAll(range, false);
  // Levels tuned side by side did not see each other's rates: hard pairs are tuned again, now
  // beside their measured neighbours, a few rounds at most.
  for (int round = 0; round < kHardPairRounds && o.command == "tune" && failed == 0; ++round) {
    std::map<int, double> rates;
    for (int level = std::max(1, o.from - 1); level <= o.to; ++level)
      if (auto stored = StoredLevel(o.out, level); stored && stored->stats)
        rates[level] = stored->stats->clearRate;
    std::vector<int> again = levelgen::HardPairRetunes(rates, o.from, o.to);
    if (again.empty()) break;
    runAll(again, true);
  }
  return failed > 0 ? 1 : 0;
}

constexpr const char* kUsage =
    "usage: levelgen [--seed N] [--out DIR] [--tuning FILE]"
    "\n       levelgen --tune [--from A] [--to B] [--jobs N] [--resume | --retune | --easy] "
    "[--seed N] "
    "[--out DIR] [--tuning FILE]"
    "\n       levelgen --measure [--from A] [--to B] [--jobs N] [--deals D] [--out DIR]"
    "\n       levelgen --report [--out DIR] [--docs DIR]"
    "\n       levelgen --check DIR\n";

int Usage(const std::string& problem) {
  std::cerr << "levelgen: " << problem << "\n" << kUsage;
  return 2;
}

template <class T>
bool ParseNumber(const std::string& text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--help") {
      std::cout << kUsage;
      return 0;
    }
    if (flag == "--tune" || flag == "--measure" || flag == "--report") {
      if (!o.command.empty()) return Usage("give one of --tune, --measure, --report");
      o.command = flag.substr(2);
      continue;
    }
    if (flag == "--resume" || flag == "--retune" || flag == "--easy") {
      if (o.resume || o.retune || o.easy) return Usage("give one of --resume, --retune, --easy");
      (flag == "--resume" ? o.resume : flag == "--retune" ? o.retune : o.easy) = true;
      continue;
    }
    if (flag != "--check" && flag != "--out" && flag != "--seed" && flag != "--tuning" &&
        flag != "--docs" && flag != "--from" && flag != "--to" && flag != "--jobs" &&
        flag != "--deals")
      return Usage("unknown argument " + flag);
    if (i + 1 >= args.size()) return Usage(flag + " needs a value");
    const std::string& value = args[++i];
    if (flag == "--check") {
      if (args.size() != 2) return Usage("--check takes a folder and nothing else");
      return CheckAll(value);
    }
    if (flag == "--out") {
      o.out = value;
    } else if (flag == "--docs") {
      o.docs = value;
    } else if (flag == "--tuning") {
      o.tuning = value;
    } else if (flag == "--seed") {
      if (!ParseNumber(value, o.seed)) return Usage("--seed needs a whole number, not " + value);
    } else {
      int& field = flag == "--from"   ? o.from
                   : flag == "--to"   ? o.to
                   : flag == "--jobs" ? o.jobs
                                      : o.deals;
      if (!ParseNumber(value, field) || field < 1)
        return Usage(flag + " needs a whole number from 1, not " + value);
    }
  }
  if (o.from > o.to || o.to > levelgen::kLevelCount)
    return Usage("--from and --to need 1 ≤ A ≤ B ≤ " + std::to_string(levelgen::kLevelCount));
  try {
    if (o.command == "report") return levelgen::WriteReport(o.out, o.docs);
    if (o.command.empty()) return WriteAll(o);
    return RunLevels(o);
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
}
