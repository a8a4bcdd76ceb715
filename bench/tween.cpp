// One tween phase with many running tweens: each moves its own object's local position back
// and forth forever (ease OutQuad), so every step reads the clock, checks the target and writes
// a transform. Run with --benchmark_repetitions to read the median.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace engine;

void BM_AdvanceTweens(benchmark::State& state) {
  HeadlessApp app;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    Transform& t = GameObject::Create("tile " + std::to_string(i))->transform();
    Tweens::LocalMove(t, {1, 2, 0}, 0.3f + 0.001f * (i % 100)).SetLoops(-1, LoopType::Yoyo);
  }
  app.Step();  // every tween has had its first update and read its start value
  TweenSystem& tweens = TweenSystem::Current();
  for (auto _ : state) tweens.AdvanceTweens();
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_AdvanceTweens)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
