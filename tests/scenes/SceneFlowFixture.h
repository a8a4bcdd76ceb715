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
#include "game/content/GameContent.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/session/SceneNames.h"
#include "game/session/ServicesLink.h"
#include "tests/support/FreshProfileFixture.h"

namespace game::testing {

class SceneFlowFixture : public FreshProfileFixture {
 protected:
  void SetUp() override {
    FreshProfileFixture::SetUp();
    Config::OnChangeCoin.Clear();
    BindPlayer();
    engine::Random::InitState(1);
    RegisterGameContent();
    ServicesLink link = InstalledServicesLink();
    link.startSession = [this] { ++sessionStarts; };
    link.isReady = [this] { return ready; };
    InstallServicesLink(std::move(link));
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

  engine::HeadlessApp app;
  bool ready = false;
  int sessionStarts = 0;
};

}  // namespace game::testing
