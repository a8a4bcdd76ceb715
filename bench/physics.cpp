// The 2D trigger pass with N trigger colliders laid out like a board: three layers of 1.2-unit
// tiles, each layer offset by half a cell, so that every tile overlaps up to four tiles of the
// neighbouring layers. "Still" repeats the pass over settled contacts; "Moving" shifts the
// middle layer by 0.7 units before each pass, so that about half the contacts end and as many
// begin every time (enter and exit reports included, to objects without handlers).
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2DSystem.h"

namespace {

constexpr float kTile = 1.2f;

struct Board {
  engine::GameObject* layers[3];
};

Board BuildBoard(int colliders) {
  Board board{};
  const int perLayer = colliders / 3;
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(perLayer))));
  for (int layer = 0; layer < 3; ++layer) {
    board.layers[layer] = engine::GameObject::Create("Layer");
    board.layers[layer]->transform().SetLocalPosition({layer * kTile / 2, layer * kTile / 2, 0});
    for (int i = 0; i < perLayer; ++i) {
      auto* tile = engine::GameObject::Create("Tile", &board.layers[layer]->transform());
      tile->transform().SetLocalPosition({(i % side) * kTile, (i / side) * kTile, 800.0f - i});
      auto* box = tile->AddComponent<engine::BoxCollider2D>();
      box->size = {kTile, kTile};
      box->isTrigger = true;
    }
  }
  return board;
}

void BM_TriggerPass_Still(benchmark::State& state) {
  engine::HeadlessApp app;
  BuildBoard(static_cast<int>(state.range(0)));
  app.Step();  // starts the components and forms the contacts
  auto* physics = app.engine().GetSystem<engine::Physics2DSystem>();
  for (auto _ : state) physics->RunTriggerPass();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TriggerPass_Moving(benchmark::State& state) {
  engine::HeadlessApp app;
  Board board = BuildBoard(static_cast<int>(state.range(0)));
  auto* physics = app.engine().GetSystem<engine::Physics2DSystem>();
  engine::Transform& middle = board.layers[1]->transform();
  const engine::Vec3 home = middle.localPosition();
  app.Step();
  bool shifted = false;
  for (auto _ : state) {
    shifted = !shifted;
    middle.SetLocalPosition(shifted ? home + engine::Vec3{0.7f, 0, 0} : home);
    physics->RunTriggerPass();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_TriggerPass_Still)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerPass_Moving)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
