#pragma once
// The level list and settings popups as the content builds them, on a 540×960 screen canvas of
// a headless engine, with the game's pictures, a stand-in "Play" scene, a fresh data folder for
// the preferences and the profile caches reset. Objects are tapped by name with real pointer
// presses, as scripts do.

#include <gtest/gtest.h>

#include <string>

#include "engine/app/HeadlessApp.h"
#include "engine/automation/ObjectProbe.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/art/GameArt.h"
#include "game/content/popups/SelectionPopups.h"
#include "game/profile/Config.h"
#include "game/ui/kit/SettingVelaUIButton.h"

namespace game::testing {

/// Resets what the popups read and write: the profile caches, the tester switch, the level
/// choice and the switches.
inline void ResetSelectionState() {
  Config::ResetProfile();
  Config::currLevel = 1;
  Config::currDic_LevelStars.clear();
  Config::isHackMode = false;
  Config::isSelectLevel = false;
  Config::currSelectLevel = 1;
  Config::isSound = Config::isMusic = true;
  SettingVelaUIButton::isClickAvaiable = true;
}

/// A 540×960 screen-space canvas in the active scene for the popups.
inline engine::Transform& PopupCanvas() {
  engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>("Canvas");
  go->AddComponent<engine::Canvas>();
  go->AddComponent<engine::CanvasScaler>()->referenceResolution = {540, 960};
  return go->transform();
}

/// A real press and release at the centre of the one active object `path` names; false when
/// there is not exactly one.
inline bool TapObject(engine::HeadlessApp& app, const std::string& path) {
  auto found = engine::ObjectProbe::FindActive(path);
  if (found.size() != 1) return false;
  auto centre = engine::ObjectProbe::ScreenCenter(*found[0]);
  if (!centre) return false;
  app.PressAt(*centre);
  app.Step();
  app.ReleaseAt(*centre);
  app.Step();
  return true;
}

/// Whether exactly one active object `path` names exists.
inline bool IsShown(const std::string& path) {
  return engine::ObjectProbe::FindActive(path).size() == 1;
}

class SelectionScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");
    engine::Paths::SetPersistentDataPath(dir_.path() + "/data");
    engine::PlayerPrefs::Reload();
    ResetSelectionState();
    art::RegisterGameArt();
    engine::SceneManager::RegisterScene("Popups", [] {});
    engine::SceneManager::RegisterScene("Play", [] { engine::GameObject::Create("PlayStandIn"); });
    engine::SceneManager::LoadScene("Popups");
    app.Step();
  }

  void TearDown() override {
    ResetSelectionState();
    engine::Paths::SetPersistentDataPath("");
    engine::Paths::SetAssetsPath("");
  }

  bool Tap(const std::string& path) { return TapObject(app, path); }
  void Seconds(double s) { app.StepSeconds(s); }

  ::testing_support::TempDirectory dir_;
  engine::HeadlessApp app;
};

}  // namespace game::testing
