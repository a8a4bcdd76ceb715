#pragma once
// A headless engine playing one board built from an in-memory level, with a recording game
// scene and recording sounds installed, a world camera like the game's, and helpers to read
// and tap tiles and to step time frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/Tilemap.h"
#include "game/board/BoardSounds.h"
#include "game/board/GameLevelManager.h"
#include "game/board/ItemTile.h"
#include "game/board/ItemTileCheckCollision.h"
#include "game/board/ItemTileSlot.h"
#include "game/board/LevelSession.h"
#include "game/board/LevelTemplates.h"
#include "game/levels/BoardGeometry.h"
#include "game/levels/LevelLayout.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileHooks.h"

namespace game::test {

using Calls = std::vector<std::string>;

/// The game scene as the board sees it: records every call and keeps the game state as the
/// real one does (play starts, a repeated win or loss is ignored).
class FakeSession : public LevelSession {
 public:
  int levelNumber = 2;
  bool playTest = false;
  Calls calls;
  int winReports = 0;
  int loseReports = 0;

  int level() const override { return levelNumber; }
  bool isPlayTest() const override { return playTest; }
  void SetStartPlayingGame() override {
    calls.push_back("SetStartPlayingGame");
    Config::gameState = ConfigTypes::GAME_STATE::PLAYING;
  }
  void SetAddScore() override { calls.push_back("SetAddScore"); }
  void SetGameWin() override {
    ++winReports;
    if (Config::gameState == ConfigTypes::GAME_STATE::WIN) return;
    Config::gameState = ConfigTypes::GAME_STATE::WIN;
    calls.push_back("SetGameWin");
  }
  void SetGameLose() override {
    ++loseReports;
    if (Config::gameState == ConfigTypes::GAME_STATE::LOSE) return;
    Config::gameState = ConfigTypes::GAME_STATE::LOSE;
    calls.push_back("SetGameLose");
  }
  void SetSuggestSuccess() override { calls.push_back("SetSuggestSuccess"); }
  void HideTut_HandGuide() override { calls.push_back("HideTut_HandGuide"); }
  void ShowTut2() override { calls.push_back("ShowTut2"); }
  void HideTut1() override {
    calls.push_back("HideTut1");
    Config::SetTut_1_Finished();
  }
  int Count(const std::string& call) const {
    return int(std::count(calls.begin(), calls.end(), call));
  }
};

/// Every sound the board plays, with the game time it played at.
class RecordingSounds : public BoardSounds {
 public:
  struct Played {
    std::string name;
    double at;
  };
  std::vector<Played> played;

  void PlaySound_ShowBoard() override { Add("ShowBoard"); }
  void PlaySound_BlockClick() override { Add("BlockClick"); }
  void PlaySound_Wind() override { Add("Wind"); }
  void PlaySound_BlockMoveFinish() override { Add("BlockMoveFinish"); }
  void PlaySound_FreeBlock() override { Add("FreeBlock"); }
  void PlaySound_Clear() override { Add("Clear"); }
  void PlaySound_NoMoreMove() override { Add("NoMoreMove"); }
  int Count(const std::string& name) const {
    return int(std::count_if(played.begin(), played.end(),
                             [&](const Played& p) { return p.name == name; }));
  }
  std::vector<double> Times(const std::string& name) const {
    std::vector<double> times;
    for (const Played& p : played)
      if (p.name == name) times.push_back(p.at);
    return times;
  }

 private:
  void Add(const char* name) { played.push_back({name, engine::Time::time()}); }
};

/// A level of the given layers (cells per layer, offsets in level units) dealing items 1…types.
inline levels::LevelLayout Layout(int level, int types,
                                  std::vector<std::vector<std::array<int, 2>>> layers,
                                  std::vector<std::array<float, 2>> offsets = {}) {
  levels::LevelLayout layout;
  layout.level = level;
  for (int t = 1; t <= types; ++t) layout.items.push_back(t);
  for (std::size_t i = 0; i < layers.size(); ++i) {
    levels::LevelLayer& layer = layout.layers.emplace_back();
    layer.name = "Floor" + std::to_string(i + 1);
    layer.offset = i < offsets.size() ? offsets[i] : std::array<float, 2>{0, 0};
    layer.cells = std::move(layers[i]);
  }
  return layout;
}

/// A row of `count` cells starting at (x, y).
inline std::vector<std::array<int, 2>> Row(int count, int x = 0, int y = 0) {
  std::vector<std::array<int, 2>> cells;
  for (int i = 0; i < count; ++i) cells.push_back({x + i, y});
  return cells;
}

class BoardScene : public ::testing::Test {
 protected:
  using STATE = ConfigTypes::ITEMTILE_STATE;
  using GAME = ConfigTypes::GAME_STATE;
  static constexpr float kBarY = levels::kSlotBarY;

  BoardScene() {
    engine::Paths::SetPersistentDataPath(dir_ / "data");
    engine::PlayerPrefs::Reload();
    LumenSave::Unbind();
    Config::gameState = GAME::START;
    Config::isShowTut2 = Config::isShowTut3 = Config::isShowTut4 = false;
    Config::currTheme = ConfigTypes::THEME_TYPE::fruits;
    std::vector<std::string> layers{"Default"};
    for (int i = 1; i <= levels::kFloorLayerCount; ++i)
      layers.push_back("Floor" + std::to_string(i));
    for (const char* name : {"Hover", "Move", "TutUI", "Tut", "TutHover", "TutMove"})
      layers.emplace_back(name);
    engine::SortingLayer::SetLayers(layers);
    engine::GameObject* camera = engine::GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->AddComponent<engine::Camera>()->orthographicSize = levels::kCameraHalfHeight;
    RegisterBoardTemplates();
    SetLevelSession(&session);
    SetBoardSounds(&sounds);
    SetPlayingLevelHook([this] { return session.levelNumber; });
    engine::Random::InitState(1);
  }
  ~BoardScene() override {
    SetPlayingLevelHook(nullptr);
    SetBoardSounds(nullptr);
    SetLevelSession(nullptr);
    LumenSave::Unbind();
    Config::gameState = GAME::START;
    engine::Paths::SetPersistentDataPath("");
  }

  /// Binds a profile, so that finished tutorials are remembered.
  void BindProfile() { LumenSave::Bind("player-1"); }

  /// Builds the level, places the bar as the game scene does and runs the first frame.
  void Load(const levels::LevelLayout& layout) {
    session.levelNumber = layout.level;
    level = BuildLevelObject(layout, nullptr);
    board = level->GetComponent<GameLevelManager>();
    board->InitSlotPosition({0, kBarY, 0});
    app.Step();
  }
  /// Loads and steps until play starts.
  void Play(const levels::LevelLayout& layout) {
    Load(layout);
    for (int i = 0; i < 600 && Config::gameState != GAME::PLAYING; ++i) app.Step();
    ASSERT_EQ(Config::gameState, GAME::PLAYING);
    app.Step();  // the covers found at landing have been counted
  }

  /// Frames in `seconds` of game time.
  static int Frames(double seconds) { return int(std::lround(seconds * 60)); }
  void Wait(double seconds) { app.Step(Frames(seconds)); }

  ItemTile* Tile(int index) const {
    engine::GameObject* object = engine::GameObject::Find(std::to_string(index));
    return object ? object->GetComponent<ItemTile>() : nullptr;
  }
  /// Tile `index` shows item n from now on.
  void SetItem(int index, int n) {
    Tile(index)->itemData = ItemData::OfValue(n);
    Tile(index)->SetItemTile_Shuffle_ChangeItemData();
  }
  /// Presses and releases at the tile's centre within one frame (the release is dispatched in
  /// the next Step).
  void Tap(int index) { app.TapWorld(Tile(index)->transform().position()); }
  void TapNow(int index) {
    Tap(index);
    app.Step();
  }
  /// The bar as item numbers, left to right.
  std::vector<int> Bar() const {
    std::vector<int> items;
    for (const ItemData* item : board->BarItems()) items.push_back(int(item->itemType));
    return items;
  }
  /// Items for tiles 0, 1, 2 … in order (item numbers).
  void SetItems(const std::vector<int>& items) {
    for (std::size_t i = 0; i < items.size(); ++i) SetItem(int(i), items[i]);
  }
  /// Three rows of seven cells (tiles 0–6 bottom row, 7–13, 14–20), on one layer.
  static levels::LevelLayout Rows(int level = 2) {
    return Layout(level, 7, {[] {
                    std::vector<std::array<int, 2>> cells;
                    for (int y = 0; y < 3; ++y)
                      for (auto c : Row(7, -3, y)) cells.push_back(c);
                    return cells;
                  }()});
  }
  bool Covered(int index) const { return !Tile(index)->GetTouch_Avaiable(); }
  bool Shadowed(int index) const { return Tile(index)->shadow->gameObject().activeSelf(); }
  bool Logged(const std::string& line) const {
    for (const auto& l : log.Lines())
      if (l.text == line) return true;
    return false;
  }

  testing_support::TempDirectory dir_;
  engine::HeadlessApp app;
  FakeSession session;
  RecordingSounds sounds;
  engine::ScopedLogCapture log;
  engine::GameObject* level = nullptr;
  GameLevelManager* board = nullptr;
};

}  // namespace game::test
