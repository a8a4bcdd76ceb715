// Software rendering at 540×960 (the headless back end): 500 sprites, upright or rotated,
// sampled bilinear or nearest (and the same work through SDL's software renderer with the same
// sampling, for comparison), and a board-like scene of 300 tiles (background, shadow and
// picture each) with a per-tile Update, frame by frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace {

using namespace engine;

constexpr int kTileSize = 72;

// A 72 × 72 picture with a soft edge, like a tile face, as straight RGBA bytes.
std::vector<std::uint8_t> TilePixels(Color color) {
  const int n = kTileSize;
  std::vector<std::uint8_t> rgba;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      bool edge = x < 3 || y < 3 || x >= n - 3 || y >= n - 3;
      rgba.insert(rgba.end(), {std::uint8_t(color.r * 255), std::uint8_t(color.g * 255),
                               std::uint8_t(color.b * 255), std::uint8_t(edge ? 128 : 255)});
    }
  return rgba;
}

std::shared_ptr<Sprite> TileSprite(Color color) {
  return Sprite::Create(Texture::FromPixels(kTileSize, kTileSize, TilePixels(color)), {0.5f, 0.5f},
                        60);
}

void AddCamera(float x = 0) {
  GameObject* go = GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetPosition({x, 0, -10});
  go->AddComponent<Camera>()->orthographicSize = 8;  // 60 pixels per unit at 960 high
}

void BM_Render500Sprites(benchmark::State& state) {
  HeadlessApp app;
  AddCamera();
  auto sprite = TileSprite({0.9f, 0.5f, 0.2f, 1});
  sprite->texture()->SetFilterMode(state.range(1) ? FilterMode::Bilinear : FilterMode::Point);
  Random::InitState(7);
  for (int i = 0; i < 500; ++i) {
    auto* r = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    r->transform().SetPosition({Random::Range(-4.0f, 4.0f), Random::Range(-7.0f, 7.0f), 0});
    if (state.range(0)) r->transform().SetLocalEulerAngles({0, 0, Random::Range(0.0f, 360.0f)});
    r->sprite = sprite;
    r->sortingOrder = i % 7;
  }
  app.Step();
  for (auto _ : state) app.Step();
  state.counters["quads"] = RenderSystem::Require().lastFrame().quads;
}
BENCHMARK(BM_Render500Sprites)
    ->ArgNames({"rotated", "bilinear"})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The same 500 pictures at the same places and angles through SDL's own software renderer
// (blended; nearest or bilinear sampling, SDL's default being nearest) into a 540×960 image,
// for comparison. One frame is a clear and 500 copies.
void BM_Render500Sprites_SdlSoftware(benchmark::State& state) {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ABGR8888);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  std::vector<std::uint8_t> rgba = TilePixels({0.9f, 0.5f, 0.2f, 1});
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormatFrom(
      rgba.data(), kTileSize, kTileSize, 32, kTileSize * 4, SDL_PIXELFORMAT_ABGR8888);
  SDL_Texture* texture =
      renderer && picture ? SDL_CreateTextureFromSurface(renderer, picture) : nullptr;
  if (!texture) {
    state.SkipWithError(SDL_GetError());
  } else {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, state.range(1) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    struct Placed {
      SDL_Rect rect;
      double angle;
    };
    std::vector<Placed> placed;
    Random::InitState(7);
    for (int i = 0; i < 500; ++i) {
      float x = Random::Range(-4.0f, 4.0f), y = Random::Range(-7.0f, 7.0f);
      double angle = state.range(0) ? Random::Range(0.0f, 360.0f) : 0.0;
      placed.push_back({{static_cast<int>(270 + x * 60 - kTileSize / 2),
                         static_cast<int>(480 - y * 60 - kTileSize / 2), kTileSize, kTileSize},
                        angle});
    }
    for (auto _ : state) {
      SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
      SDL_RenderClear(renderer);
      for (const Placed& p : placed)
        SDL_RenderCopyEx(renderer, texture, nullptr, &p.rect, p.angle, nullptr, SDL_FLIP_NONE);
      SDL_RenderFlush(renderer);
    }
  }
  if (texture) SDL_DestroyTexture(texture);
  if (picture) SDL_FreeSurface(picture);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (target) SDL_FreeSurface(target);
}
BENCHMARK(BM_Render500Sprites_SdlSoftware)
    ->ArgNames({"rotated", "bilinear"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

struct Bob : Component {
  float phase = 0;
  void Update() override {
    phase += Time::deltaTime();
    Vec3 p = transform().localPosition();
    transform().SetLocalPosition({p.x, p.y, p.z});
  }
};

// Arg 1 points the camera away from the board: every quad is culled, which leaves the
// engine's own share of the frame (update, sorting, projection) without the pixel work.
void BM_TileSceneFrame(benchmark::State& state) {
  HeadlessApp app;
  AddCamera(state.range(0) ? 1000.0f : 0.0f);
  std::vector<std::string> layers = {"Default"};
  for (int f = 1; f <= 6; ++f) layers.push_back("Floor" + std::to_string(f));
  SortingLayer::SetLayers(layers);
  auto background = TileSprite({0.95f, 0.92f, 0.85f, 1});
  auto shadow = TileSprite({0, 0, 0, 0.4f});
  auto picture = TileSprite({0.8f, 0.1f, 0.2f, 1});
  GameObject* board = GameObject::Create("board");
  for (int i = 0; i < 300; ++i) {
    int floor = i / 50;
    GameObject* tile = GameObject::Create("tile", &board->transform());
    tile->transform().SetLocalPosition(
        {-3.6f + (i % 7) * 1.2f + floor * 0.1f, -4.2f + (i / 7 % 7) * 1.2f, 800.0f - i});
    tile->AddComponent<Bob>();
    for (const auto& [sprite, order] : {std::pair{shadow, 0}, {background, 1}, {picture, 2}}) {
      GameObject* part = GameObject::Create("part", &tile->transform());
      part->transform().SetLocalScale({0.95f, 0.95f, 1});
      auto* r = part->AddComponent<SpriteRenderer>();
      r->sprite = sprite;
      r->sortingLayerName = layers[floor + 1];
      r->sortingOrder = order;
    }
  }
  app.Step();
  for (auto _ : state) app.Step();
  state.counters["quads"] = RenderSystem::Require().lastFrame().quads;
}
BENCHMARK(BM_TileSceneFrame)
    ->ArgName("culled")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_EmptyFrame(benchmark::State& state) {
  HeadlessApp app;
  AddCamera();
  for (auto _ : state) app.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
