// The board on the largest shipped level: loading it (template copy, generation, dealing and
// tile creation, up to the end of its first frame), one frame of the fly-in with every tile
// moving drawn in software at 540×960 (the board alone, and the whole game scene with its HUD),
// and the suggestion cascade, both the plain rules and the board's own run over its live tiles.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "game/board/GameLevelManager.h"
#include "game/board/LevelTemplates.h"
#include "game/board/rules/SuggestCascade.h"
#include "game/content/GameContent.h"
#include "game/levels/BoardGeometry.h"
#include "game/levels/LevelFile.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"

namespace {

using engine::GameObject;

const std::string kLevels = ORCHARD_SOURCE_DIR "/assets/DM_Level";

/// The shipped level with the most tiles.
int LargestLevel() {
  static const int largest = [] {
    int best = 1;
    std::size_t most = 0;
    for (int n = 1; std::filesystem::exists(kLevels + "/Level" + std::to_string(n) + ".json");
         ++n) {
      std::size_t tiles = 0;
      for (const auto& layer :
           game::levels::LoadLevelFile(kLevels + "/Level" + std::to_string(n) + ".json").layers)
        tiles += layer.cells.size();
      if (tiles > most) most = tiles, best = n;
    }
    return best;
  }();
  return largest;
}

/// A flat square picture of `pixels` on a side, 100 pixels per unit.
std::shared_ptr<engine::Sprite> Square(int pixels, engine::Color color) {
  std::vector<std::uint8_t> rgba(std::size_t(pixels) * pixels * 4);
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = std::uint8_t(color.r * 255);
    rgba[i + 1] = std::uint8_t(color.g * 255);
    rgba[i + 2] = std::uint8_t(color.b * 255);
    rgba[i + 3] = std::uint8_t(color.a * 255);
  }
  return engine::Sprite::Create(engine::Texture::FromPixels(pixels, pixels, rgba), {0.5f, 0.5f},
                                100);
}

/// A headless engine set up as the game scene sets up a board: drawing layers, world camera,
/// the board's templates, stand-in pictures, no log output.
struct BoardBench {
  engine::HeadlessApp app;

  BoardBench() {
    engine::Debug::SetEnabled(false);
    engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");
    std::vector<std::string> layers{"Default"};
    for (int i = 1; i <= game::levels::kFloorLayerCount; ++i)
      layers.push_back("Floor" + std::to_string(i));
    for (const char* name : {"Hover", "Move", "TutUI", "Tut", "TutHover", "TutMove"})
      layers.emplace_back(name);
    engine::SortingLayer::SetLayers(layers);
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = game::levels::kCameraHalfHeight;
    game::RegisterBoardTemplates();
    engine::Resources::RegisterSprite("Sprite/Tile/tile_bg", Square(120, {0.95f, 0.9f, 0.8f, 1}));
    engine::Resources::RegisterSprite("Sprite/Tile/tile_shadow", Square(120, {0, 0, 0, 0.4f}));
    for (int item = 1; item <= 20; ++item)
      engine::Resources::RegisterSprite("Sprite/fruits/" + std::to_string(item),
                                        Square(90, {0.05f * item, 0.6f, 0.3f, 1}));
    engine::Random::InitState(1);
  }
  ~BoardBench() { engine::Paths::SetAssetsPath(""); }

  GameObject* Load() {
    game::Config::gameState = game::ConfigTypes::GAME_STATE::START;
    engine::Template level =
        engine::Resources::LoadTemplate("DM_Level/Level" + std::to_string(LargestLevel()));
    GameObject* root = engine::Instantiate(level);
    root->GetComponent<game::GameLevelManager>()->InitSlotPosition({0, -6, 0});
    app.Step();
    return root;
  }
  void Unload(GameObject* root) {
    engine::Destroy(root);
    app.Step();
  }
};

void BM_LoadLargestLevel(benchmark::State& state) {
  BoardBench bench;
  for (auto _ : state) {
    GameObject* root = bench.Load();
    state.PauseTiming();
    bench.Unload(root);
    state.ResumeTiming();
  }
  state.counters["level"] = LargestLevel();
}
BENCHMARK(BM_LoadLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_FlyInFrameLargestLevel(benchmark::State& state) {
  BoardBench bench;
  // Every layer has left its start and none has landed between these frames.
  constexpr int kFirstFrame = 54, kLastFrame = 60;
  GameObject* root = nullptr;
  int frame = kLastFrame;
  for (auto _ : state) {
    if (frame == kLastFrame) {
      state.PauseTiming();
      if (root) bench.Unload(root);
      root = bench.Load();
      bench.app.Step(kFirstFrame - 1);
      frame = kFirstFrame;
      state.ResumeTiming();
    }
    bench.app.Step();
    ++frame;
  }
  state.counters["quads"] = engine::RenderSystem::Require().lastFrame().quads;
}
BENCHMARK(BM_FlyInFrameLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same frames in the game scene itself: the shipped pictures, the HUD and its entrance, the
// star meter and the background, as a player sees the largest level arrive.
void BM_PlaySceneFlyInFrameLargestLevel(benchmark::State& state) {
  engine::HeadlessApp app;
  engine::Debug::SetEnabled(false);
  engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");
  engine::Random::InitState(1);
  game::RegisterGameContent();
  // The game scene plays on a bound profile (without one it would sign in first).
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("orchard-bench-play-" + std::to_string(getpid()));
  engine::Paths::SetPersistentDataPath(data.string());
  game::LumenSave::Bind("bench-player");
  constexpr int kFirstFrame = 54, kLastFrame = 60;
  int frame = kLastFrame;
  for (auto _ : state) {
    if (frame == kLastFrame) {
      state.PauseTiming();
      game::Config::isSelectLevel = true;
      game::Config::currSelectLevel = LargestLevel();
      engine::SceneManager::LoadScene("Play");
      app.Step(kFirstFrame);  // the load ends the first frame; the level starts in the second
      frame = kFirstFrame;
      state.ResumeTiming();
    }
    app.Step();
    ++frame;
  }
  state.counters["quads"] = engine::RenderSystem::Require().lastFrame().quads;
  game::LumenSave::Unbind();
  engine::Paths::SetPersistentDataPath("");
  std::filesystem::remove_all(data);
  engine::Paths::SetAssetsPath("");
}
BENCHMARK(BM_PlaySceneFlyInFrameLargestLevel)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_SuggestCascadeLargestBoard(benchmark::State& state) {
  const game::levels::LevelLayout layout =
      game::levels::LoadLevelFile(kLevels + "/Level" + std::to_string(LargestLevel()) + ".json");
  std::vector<game::SuggestTile> board;
  engine::Random::InitState(3);
  for (const auto& layer : layout.layers)
    for (std::size_t i = 0; i < layer.cells.size(); ++i)
      board.push_back({game::ItemData::OfValue(
                           layout.items[engine::Random::Range(0, int(layout.items.size()))]),
                       engine::Random::Range(0, 4) == 0});
  // A bar whose items have no open tiles, so that every rule of the cascade runs.
  const game::BarItems bar{game::ItemData::OfValue(20), game::ItemData::OfValue(19)};
  for (auto _ : state) benchmark::DoNotOptimize(game::AI_Suggest(bar, board));
  state.counters["tiles"] = double(board.size());
}
BENCHMARK(BM_SuggestCascadeLargestBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_CheckSuggestAvaiableLargestBoard(benchmark::State& state) {
  BoardBench bench;
  bench.Load();
  bench.app.Step(120);  // settled: covers counted
  game::GameLevelManager* board = game::GameLevelManager::instance.get();
  for (auto _ : state) benchmark::DoNotOptimize(board->CheckSuggestAvaiable());
}
BENCHMARK(BM_CheckSuggestAvaiableLargestBoard)->Unit(benchmark::kMicrosecond)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
