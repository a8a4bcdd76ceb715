// One frame of the engine core (no modules: no rendering, physics or tweens) with N live
// objects, each with a component that moves its transform.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace {

struct Drifter : engine::Component {
  void Update() override {
    engine::Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x + engine::Time::deltaTime(), p.y, p.z});
  }
};

void BM_EngineStep(benchmark::State& state) {
  engine::Engine engine;
  auto* parent = engine::GameObject::Create("root");
  for (int i = 0; i < state.range(0); ++i)
    engine::GameObject::Create("o", &parent->transform())->AddComponent<Drifter>();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineStep)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// N live objects whose component has no per-frame hook, beside 1000 moving ones: the frame's
// cost should follow the moving ones only.
void BM_EngineStepIdleObjects(benchmark::State& state) {
  engine::Engine engine;
  auto* parent = engine::GameObject::Create("root");
  for (int i = 0; i < state.range(0); ++i)
    engine::GameObject::Create("idle", &parent->transform())->AddComponent<engine::Component>();
  for (int i = 0; i < 1000; ++i)
    engine::GameObject::Create("o", &parent->transform())->AddComponent<Drifter>();
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_EngineStepIdleObjects)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
