// levelgen's measurement of one level at 100 deals dealt as the game deals them, with the peek
// solver's share: the unit of the tuner's cost, and the estimate of the full run's length (a
// tune plays about 7 such measurements' worth of deals: screens of 20–40 deals, the bracketing
// settings up to 100, the pick's full measurement up to 300).

#include <benchmark/benchmark.h>

#include <string>

#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"
#include "tools/levelgen/Measure.h"

namespace {

game::levels::LevelLayout Level(int level) {
  return game::levels::LoadLevelFile(std::string(ORCHARD_SOURCE_DIR) + "/assets/DM_Level/Level" +
                                     std::to_string(level) + ".json");
}

void BM_MeasureLevel100Deals(benchmark::State& state) {
  game::levels::LevelLayout layout = Level(static_cast<int>(state.range(0)));
  levelgen::Measurement m;
  for (auto _ : state) m = levelgen::MeasureLevel(layout, {.deals = 100});
  state.counters["tiles"] = static_cast<double>(game::levels::BoardTilePlaces(layout).size());
  state.counters["rate"] = m.Rate();
}
BENCHMARK(BM_MeasureLevel100Deals)
    ->Arg(50)
    ->Arg(500)
    ->Arg(1000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
