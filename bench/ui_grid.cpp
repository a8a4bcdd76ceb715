// A frame of the UIDemo scene while its 1000-cell grid scrolls: cells leave the view, are
// recycled and refilled, texts are laid out again; with software drawing at 540×960 (every
// call drawn, or only where the frame changed, as `--headless` runs draw) and without drawing
// (the UI's own cost).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/ResourceRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "game/content/GameContent.h"
#include "game/content/UIDemoScene.h"

namespace {

using namespace engine;

/// The modules the demo needs, with no device to draw on.
std::unique_ptr<Engine> UndrawnEngine() {
  auto engine = std::make_unique<Engine>();
  engine->AddSystem(std::make_unique<InputSystem>());
  engine->AddSystem(std::make_unique<ResourceRegistry>());
  engine->AddSystem(std::make_unique<TweenSystem>());
  engine->AddSystem(std::make_unique<RenderSystem>(nullptr));
  UISystem::Install(*engine);
  return engine;
}

void BM_UIDemoScrollingFrame(benchmark::State& state) {
  bool drawn = state.range(0) != 0;
  bool partial = state.range(1) != 0;
  std::unique_ptr<HeadlessApp> app;
  std::unique_ptr<Engine> bare;
  if (drawn)
    app = std::make_unique<HeadlessApp>(HeadlessApp::Options{.redrawOnlyChanges = partial});
  else
    bare = UndrawnEngine();
  Engine& engine = drawn ? app->engine() : *bare;
  Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");
  game::RegisterGameContent();
  SceneManager::LoadScene(game::kUIDemoScene);
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  auto* grid = FindObjectOfType<game::DemoLevelGrid>();
  RectTransform& content = *grid->GetComponent<ScrollRect>()->content;
  float limit = content.size().y - 440;
  float y = 0;
  for (auto _ : state) {
    y += 23;  // about a row every four frames
    if (y > limit) y = 0;
    content.SetAnchoredPosition({0, y});
    engine.Step(1.0 / 60);
  }
  state.counters["cells"] = grid->CellCount();
  Paths::SetAssetsPath("");
}
BENCHMARK(BM_UIDemoScrollingFrame)
    ->ArgNames({"drawn", "partial"})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
