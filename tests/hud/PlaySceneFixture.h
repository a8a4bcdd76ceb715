#pragma once
// The real "Play" scene with the shipped levels on a headless engine, with a bound profile in a
// fresh data folder. Telemetry and log lines are recorded.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/board/GameLevelManager.h"
#include "game/board/ItemTile.h"
#include "game/content/GameContent.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/session/GamePlayManager.h"
#include "game/session/LevelTelemetry.h"
#include "game/ui/kit/VelaUIButton.h"
#include "tests/support/FreshProfileFixture.h"

namespace game::testing {

class PlaySceneFixture : public FreshProfileFixture {
 protected:
  using GAME_STATE = Config::GAME_STATE;
  using ITEMHELP_TYPE = Config::ITEMHELP_TYPE;

  void SetUp() override {
    FreshProfileFixture::SetUp();
    Config::isShowTut2 = Config::isShowTut3 = Config::isShowTut4 = false;
    BindPlayer();
    SetTrackLevelHook([this](std::string_view name, int level) {
      events.push_back(std::string(name) + " " + std::to_string(level));
    });
    engine::Debug::SetEnabled(true);
    previousSink_ = engine::Debug::SetSink(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    // Seeded as the game is with --seed 1, so the deals are those a script with that seed sees.
    engine::Random::InitState(1);
    RegisterGameContent();
  }

  void TearDown() override {
    SetTrackLevelHook(nullptr);
    engine::Debug::SetSink(previousSink_);
    FreshProfileFixture::TearDown();
  }

  /// Loads "Play" as the level list would for `level` (0: as a fresh start would) and runs
  /// its start.
  GamePlayManager& Open(int level = 0) {
    if (level > 0) {
      Config::isSelectLevel = true;
      Config::currSelectLevel = level;
    }
    engine::SceneManager::LoadScene("Play");
    app.Step(2);  // the load at the end of the first frame, the start in the second
    return Controller();
  }
  static GamePlayManager& Controller() {
    GamePlayManager* c = GamePlayManager::instance.get();
    if (!c) throw std::logic_error("no game scene is loaded");
    return *c;
  }
  /// Steps until the board has flown in and handed over.
  void UntilPlaying() {
    for (int i = 0; i < 300 && Config::gameState != GAME_STATE::PLAYING; ++i) app.Step();
    ASSERT_EQ(Config::gameState, GAME_STATE::PLAYING);
  }
  void Seconds(double s) { app.StepSeconds(s); }
  /// An open tile of the board, or null.
  static ItemTile* OpenTile() {
    for (const auto& floor : GameLevelManager::instance->listFloors)
      for (int i = 0; i < floor->childCount(); ++i)
        if (auto* tile = floor->GetChild(i)->gameObject().GetComponent<ItemTile>();
            tile && tile->GetTouch_Avaiable())
          return tile;
    return nullptr;
  }
  static void SetStored(const std::string& key, int value) { LumenSave::Set(key, value); }
  static int Count(ITEMHELP_TYPE type) { return Config::GetCount_ItemHelp(type); }
  bool Logged(const std::string& text) const {
    for (const auto& line : log)
      if (line.find(text) != std::string::npos) return true;
    return false;
  }

  engine::HeadlessApp app;
  std::vector<std::string> events;
  std::vector<std::string> log;

 private:
  engine::Debug::Sink previousSink_;
};

}  // namespace game::testing
