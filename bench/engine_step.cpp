// One engine frame with N live objects, each with a component that moves its transform.
#include <benchmark/benchmark.h>

#include "engine/app/HeadlessApp.h"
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
  engine::HeadlessApp app;
  auto* parent = engine::GameObject::Create("root");
  for (int i = 0; i < state.range(0); ++i)
    engine::GameObject::Create("o", &parent->transform())->AddComponent<Drifter>();
  app.Step();
  for (auto _ : state) app.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
