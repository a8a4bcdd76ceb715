#pragma once
// A test on the shipped assets with a fresh data folder and a new, not yet bound profile. A
// derived fixture makes its own profile settings and then binds the player (BindPlayer).

#include <gtest/gtest.h>

#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"

namespace game::testing {

class FreshProfileFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Paths::SetAssetsPath(ORCHARD_SOURCE_DIR "/assets");
    engine::Paths::SetPersistentDataPath(dir_ / "data");
    engine::PlayerPrefs::Reload();
    LumenSave::Unbind();
    Config::ResetProfile();
  }

  void TearDown() override {
    LumenSave::Unbind();
    engine::Paths::SetPersistentDataPath("");
    engine::Paths::SetAssetsPath("");
  }

  /// Binds the test player's profile in the data folder.
  static void BindPlayer() { LumenSave::Bind("player"); }

  ::testing_support::TempDirectory dir_;
};

}  // namespace game::testing
