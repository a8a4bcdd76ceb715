// The solvers on shipped levels dealt as the game deals them: one fair-bot move at the start of
// a 150-tile level and of the largest level, a peek solve of the largest level and the
// fair-deal check of one deal of it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"
#include "game/solver/FairBot.h"
#include "game/solver/FairDealCheck.h"
#include "game/solver/LevelDeal.h"
#include "game/solver/PeekSolver.h"

namespace {

using namespace game::solver;
namespace levels = game::levels;

const std::string kLevels = ORCHARD_SOURCE_DIR "/assets/DM_Level";

levels::LevelLayout Level(int level) {
  return levels::LoadLevelFile(kLevels + "/Level" + std::to_string(level) + ".json");
}

/// The shipped level with the most tiles.
int LargestLevel() {
  static const int largest = [] {
    int best = 1;
    std::size_t most = 0;
    for (int level = 1;
         std::filesystem::exists(kLevels + "/Level" + std::to_string(level) + ".json"); ++level) {
      std::size_t tiles = levels::BoardTilePlaces(Level(level)).size();
      if (tiles > most) most = tiles, best = level;
    }
    return best;
  }();
  return largest;
}

/// The first shipped level with exactly `tiles` tiles.
int LevelWithTiles(std::size_t tiles) {
  for (int level = 1; std::filesystem::exists(kLevels + "/Level" + std::to_string(level) + ".json");
       ++level)
    if (levels::BoardTilePlaces(Level(level)).size() == tiles) return level;
  return LargestLevel();
}

SolverBoard DealtBoard(int level, std::uint32_t seed) {
  levels::LevelLayout layout = Level(level);
  SeededRandom random(seed);
  return MakeLevelBoard(layout, DealLevelFaces(layout, random));
}

void FairBotMoveOn(benchmark::State& state, int level) {
  SolverBoard board = DealtBoard(level, 1);
  for (auto _ : state) benchmark::DoNotOptimize(FairBotMove(board));
  state.counters["tiles"] = board.TileCount();
  state.counters["level"] = level;
}

void BM_FairBotMove150Tiles(benchmark::State& state) { FairBotMoveOn(state, LevelWithTiles(150)); }
BENCHMARK(BM_FairBotMove150Tiles)->Unit(benchmark::kMillisecond);

void BM_FairBotMoveLargestLevel(benchmark::State& state) { FairBotMoveOn(state, LargestLevel()); }
BENCHMARK(BM_FairBotMoveLargestLevel)->Unit(benchmark::kMillisecond);

/// 64 seeded deals of the largest level, for statistics over deals.
const std::vector<SolverBoard>& LargestLevelDeals() {
  static const std::vector<SolverBoard> boards = [] {
    std::vector<SolverBoard> dealt;
    for (std::uint32_t seed = 1; seed <= 64; ++seed)
      dealt.push_back(DealtBoard(LargestLevel(), seed));
    return dealt;
  }();
  return boards;
}

double P99(const std::vector<double>& v) {
  std::vector<double> sorted = v;
  std::sort(sorted.begin(), sorted.end());
  return sorted[static_cast<std::size_t>(0.99 * double(sorted.size() - 1))];
}

/// One deal per repetition, 64 repetitions: the median and 99th percentile are of one deal.
void OverDeals(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(64)
      ->ComputeStatistics("p99", P99)
      ->ReportAggregatesOnly(true);
}

/// A peek solve of the largest level with the default node cap.
void BM_PeekSolveLargestLevel(benchmark::State& state) {
  static std::size_t next = 0;
  const SolverBoard& board = LargestLevelDeals()[next++ % LargestLevelDeals().size()];
  PeekResult result;
  for (auto _ : state) result = PeekSolve(board);
  state.counters["solvable"] = result.answer == Solvability::kSolvable;
  state.counters["nodes"] = static_cast<double>(result.nodes);
}
BENCHMARK(BM_PeekSolveLargestLevel)->Apply(OverDeals);

/// The fair-deal check of one deal of the largest level (the peek solver within its budget).
void BM_FairDealCheckLargestLevel(benchmark::State& state) {
  static std::size_t next = 0;
  const std::uint32_t seed = static_cast<std::uint32_t>(next++ % 64 + 1);
  levels::LevelLayout layout = Level(LargestLevel());
  const std::vector<levels::TilePlace> places = levels::BoardTilePlaces(layout);
  SeededRandom random(seed);
  const std::vector<int> types = DealLevelFaces(layout, random);
  bool unsolvable = false;
  for (auto _ : state) unsolvable = ProvedUnsolvable(places, types);
  state.counters["unsolvable"] = unsolvable;
}
BENCHMARK(BM_FairDealCheckLargestLevel)->Apply(OverDeals);

}  // namespace

BENCHMARK_MAIN();
