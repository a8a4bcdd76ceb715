#pragma once
// Fixture for profile tests: a fresh data directory, empty preferences, nothing bound, the
// profile caches reset, the clocks pinned, and the log captured.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/TempDirectory.h"
#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileHooks.h"

namespace game {

class ProfileTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kNow = 1'700'000'000'000;  // UTC ms
  static constexpr const char* kUser = "player-1";

  void SetUp() override {
    engine::Paths::SetPersistentDataPath(dir_ / "data");
    engine::PlayerPrefs::Reload();
    engine::Clock::SetUtcOverride(kNow);
    engine::Clock::SetDateOverride(engine::Clock::MakeDate(2024, 2, 1));
    LumenSave::Unbind();
    Config::ResetProfile();
    Config::currCoin = 0;
    Config::isSound = Config::isMusic = true;
    Config::OnChangeCoin.Clear();
  }

  // Hooks a test or its screen installed are removed at the end, for the next test.
  void TearDown() override {
    SetCoinGainHook(nullptr);
    SetCloudSaveHook(nullptr);
    engine::FileSystem::Install(nullptr);
    LumenSave::Unbind();
    engine::Clock::SetUtcOverride(std::nullopt);
    engine::Clock::SetDateOverride(std::nullopt);
    engine::Paths::SetPersistentDataPath("");
  }

  static std::string Owner(const std::string& user = kUser) { return LumenSave::Digest(user); }
  std::string SavePath(const std::string& user = kUser) const {
    return dir_ / ("data/profiles/" + Owner(user) + ".json");
  }
  std::string SaveText(const std::string& user = kUser) const {
    return testing_support::ReadText(SavePath(user));
  }
  /// Writes a save file for `user` directly, as an earlier run would have.
  void WriteSave(const Json& document, const std::string& user = kUser) const {
    std::filesystem::create_directories(dir_ / "data/profiles");
    testing_support::WriteText(SavePath(user), document.dump());
  }
  /// Lines of the log that contain `text`.
  int LogCount(const std::string& text) const {
    int count = 0;
    for (const auto& line : log_.Lines()) count += line.text.find(text) != std::string::npos;
    return count;
  }

  testing_support::TempDirectory dir_;
  engine::ScopedLogCapture log_;
};

}  // namespace game
