#pragma once
// The game's own scenes on a headless engine with a bound profile in a fresh data folder, and a
// services session that is a switch the test flips: ready or not.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/automation/ObjectProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"
#include "game/content/GameContent.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/session/SceneNames.h"
#include "game/session/ServicesLink.h"

namespace game::testing {

class SceneFlowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");
    engine::Paths::SetPersistentDataPath(dir_ / "data");
    engine::PlayerPrefs::Reload();
    LumenSave::Unbind();
    Config::ResetProfile();
    Config::OnChangeCoin.Clear();
    LumenSave::Bind("player");
    engine::Random::InitState(1);
    RegisterGameContent();
    ServicesLink link = InstalledServicesLink();
    link.startSession = [this] { ++sessionStarts; };
    link.isReady = [this] { return ready; };
    InstallServicesLink(std::move(link));
  }

  void TearDown() override {
    LumenSave::Unbind();
    engine::Paths::SetPersistentDataPath("");
    engine::Paths::SetAssetsPath("");
  }

  /// Loads `scene` and runs its start.
  void Open(const char* scene) {
    engine::SceneManager::LoadScene(scene);
    app.Step(2);
  }
  static std::string ActiveScene() { return engine::SceneManager::GetActiveScene().name(); }
  /// Steps until the active scene is no longer `scene`, at most `seconds`.
  void StepWhileIn(const std::string& scene, double seconds) {
    for (double t = 0; t < seconds && ActiveScene() == scene; t += app.step()) app.Step();
  }
  /// Presses and releases at the centre of `object` on screen.
  void Click(const engine::GameObject& object) {
    auto centre = engine::ObjectProbe::ScreenCenter(object);
    ASSERT_TRUE(centre) << object.name() << " is not on screen";
    app.PressAt(*centre);
    app.Step();
    app.ReleaseAt(*centre);
    app.Step();
  }

  ::testing_support::TempDirectory dir_;
  engine::HeadlessApp app;
  bool ready = false;
  int sessionStarts = 0;
};

}  // namespace game::testing
