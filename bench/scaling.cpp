// How the per-frame work grows with the size of the scene: 1 000, 10 000 and 100 000 objects for
// the engine step, the tween phase, the trigger pass and rendering. Compare items_per_second
// across sizes: a flat rate is linear growth. Run with --benchmark_repetitions to read medians.
//
//  EngineStep    one frame of the engine core alone (no modules), every object's component
//                moving its transform ("IdleObjects": N objects without per-frame hooks beside
//                1000 moving ones).
//  AdvanceTweens the tween phase, every tween moving its own object back and forth forever.
//  TriggerPass   the 2D trigger pass over a board of trigger tiles (see TriggerBoard).
//                "Still" repeats the pass over settled contacts; "Moving" shifts the middle
//                layer by 0.7 units before each pass, so that about half the contacts end and
//                as many begin every time (enter and exit reports included, to objects
//                without handlers).
//  RenderSprites a headless frame (540×960, software) of small sprites spread over the screen,
//                every fourth one rotated.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchScenes.h"
#include "engine/app/HeadlessApp.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenSystem.h"

namespace {

using namespace engine;

void Sizes(benchmark::internal::Benchmark* b) {
  b->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
}

void BM_EngineStep(benchmark::State& state) {
  Engine engine;
  bench::MakeDrifters(static_cast<int>(state.range(0)));
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EngineStep)->Apply(Sizes);

// N objects whose component has no per-frame hook beside 1000 moving ones: the frame's cost
// should follow the moving ones only.
void BM_EngineStepIdleObjects(benchmark::State& state) {
  Engine engine;
  auto* idle = GameObject::Create("idle");
  for (int i = 0; i < state.range(0); ++i)
    GameObject::Create("o", &idle->transform())->AddComponent<Component>();
  bench::MakeDrifters(1000);
  engine.Step(1.0 / 60);
  for (auto _ : state) engine.Step(1.0 / 60);
}
BENCHMARK(BM_EngineStepIdleObjects)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_AdvanceTweens(benchmark::State& state) {
  HeadlessApp app;
  bench::MakeYoyoTweens(static_cast<int>(state.range(0)));
  app.Step();  // every tween has had its first update and read its start value
  TweenSystem& tweens = TweenSystem::Current();
  for (auto _ : state) tweens.AdvanceTweens();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceTweens)->Apply(Sizes);

void BM_TriggerPass_Still(benchmark::State& state) {
  HeadlessApp app;
  bench::TriggerBoard board(static_cast<int>(state.range(0)));
  app.Step();  // starts the components and forms the contacts
  auto* physics = app.engine().GetSystem<Physics2DSystem>();
  for (auto _ : state) physics->RunTriggerPass();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerPass_Still)->Apply(Sizes);

void BM_TriggerPass_Moving(benchmark::State& state) {
  HeadlessApp app;
  bench::TriggerBoard board(static_cast<int>(state.range(0)));
  auto* physics = app.engine().GetSystem<Physics2DSystem>();
  Transform& middle = board.layers[1]->transform();
  const Vec3 home = middle.localPosition();
  app.Step();
  bool shifted = false;
  for (auto _ : state) {
    shifted = !shifted;
    middle.SetLocalPosition(shifted ? home + Vec3{0.7f, 0, 0} : home);
    physics->RunTriggerPass();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TriggerPass_Moving)->Apply(Sizes);

void BM_RenderSprites(benchmark::State& state) {
  HeadlessApp app;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition({0, 0, -10});
  cameraObject->AddComponent<Camera>()->orthographicSize = 8;  // 60 pixels per unit
  const int n = 12;
  std::vector<std::uint8_t> rgba(n * n * 4, 200);
  auto sprite = Sprite::Create(Texture::FromPixels(n, n, rgba), {0.5f, 0.5f}, 60);
  Random::InitState(7);
  for (int i = 0; i < state.range(0); ++i) {
    auto* r = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    r->transform().SetPosition({Random::Range(-4.5f, 4.5f), Random::Range(-8.0f, 8.0f), 0});
    if (i % 4 == 0) r->transform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    r->sprite = sprite;
    r->sortingOrder = i % 7;
  }
  app.Step();
  for (auto _ : state) app.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RenderSprites)->Apply(Sizes);

}  // namespace

BENCHMARK_MAIN();
