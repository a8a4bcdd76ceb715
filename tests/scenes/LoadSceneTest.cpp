// The first scene and the loading scene: where a start leads, and when.

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/content/menu/FirstScene.h"
#include "game/content/menu/LoadingIndicator.h"
#include "game/services/LumenSdk.h"
#include "game/session/LoadSceneManager.h"
#include "game/session/MenuManager.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"
#include "tests/scenes/SceneFlowFixture.h"

namespace game::testing {
namespace {

using menu::LoadingIndicator;

class LoadSceneTest : public SceneFlowFixture {
 protected:
  static std::string Status() {
    auto* indicator = engine::FindObjectOfType<LoadingIndicator>();
    return indicator && indicator->txtStatus ? indicator->txtStatus->text() : "";
  }
};

TEST_F(LoadSceneTest, TheFirstSceneHandsOverToTheLoadingSceneWithTheLogOff) {
  engine::Debug::SetEnabled(true);
  engine::SceneManager::LoadScene(0);
  app.Step(4);
  EXPECT_EQ(ActiveScene(), kLoadScene);
  EXPECT_FALSE(engine::Debug::IsEnabled());
  EXPECT_EQ(engine::Application::targetFrameRate(), 60);
  EXPECT_EQ(sessionStarts, 1);

  menu::SetFirstSceneKeepsLog(true);
  engine::Debug::SetEnabled(true);
  engine::SceneManager::LoadScene(0);
  app.Step(4);
  menu::SetFirstSceneKeepsLog(false);
  EXPECT_TRUE(engine::Debug::IsEnabled()) << "--log keeps it on";
}

// A new player goes straight into level 1; anyone further on sees the menu, captioned with the
// highest level reached. Never before 2 s after the session is ready, however long it took.
TEST_F(LoadSceneTest, LevelOneOpensThePlaySceneAndLaterLevelsTheMenuTwoSecondsAfterReady) {
  struct Case {
    std::optional<int> stored;  // "CURR_LEVEL", or absent
    const char* scene;
  };
  for (const Case& c : {Case{std::nullopt, kPlayScene}, Case{1, kPlayScene}, Case{2, kMenuScene},
                        Case{12, kMenuScene}}) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
    ready = false;
    if (c.stored) LumenSave::Set("CURR_LEVEL", *c.stored);
    Open(kLoadScene);
    EXPECT_EQ(Status(), LoadingIndicator::SigningIn);
    app.StepSeconds(2.5);
    EXPECT_EQ(ActiveScene(), kLoadScene) << "no time limit while the session is not ready";

    ready = true;
    const double readyAt = engine::Time::time();
    app.Step(2);
    EXPECT_EQ(Status(), LoadingIndicator::LoadingProfile);
    StepWhileIn(kLoadScene, 4);
    EXPECT_EQ(ActiveScene(), c.scene);
    EXPECT_GE(engine::Time::time() - readyAt, LoadSceneManager::MenuDelaySeconds);
    EXPECT_LT(engine::Time::time() - readyAt, LoadSceneManager::MenuDelaySeconds + 0.2);
    if (std::string(c.scene) == kMenuScene) {
      app.Step();
      ASSERT_TRUE(MenuManager::instance);
      EXPECT_EQ(MenuManager::instance->txtLevel->text(), "Level: " + std::to_string(*c.stored));
    }
  }
}

TEST_F(LoadSceneTest, ASessionLostDuringTheWaitKeepsThePlayerInTheLoadingScene) {
  ready = true;
  Open(kLoadScene);
  app.StepSeconds(1);
  ready = false;
  app.StepSeconds(3);
  EXPECT_EQ(ActiveScene(), kLoadScene);
  ASSERT_TRUE(LoadSceneManager::instance);
  ready = true;
  LoadSceneManager::instance->LoadMenuScene();
  LoadSceneManager::instance->LoadMenuScene();
  app.Step(2);
  EXPECT_EQ(ActiveScene(), kPlayScene) << "asked again by hand, once";
}

// A sign-out's restart destroys the sound and music objects and the first scene makes new
// ones: one of each, never two and never none.
TEST_F(LoadSceneTest, AfterASignOutExactlyOneSoundAndOneMusicManagerExist) {
  SoundManager* oldSounds = SoundManager::instance.get();
  MusicManager* oldMusic = MusicManager::instance.get();
  ASSERT_TRUE(oldSounds && oldMusic);
  LumenSdk::ColdStartCleanup.Emit();
  engine::SceneManager::LoadScene(0);
  app.Step(2);
  const auto sounds = engine::FindObjectsOfType<SoundManager>();
  const auto music = engine::FindObjectsOfType<MusicManager>();
  ASSERT_EQ(sounds.size(), 1u);
  ASSERT_EQ(music.size(), 1u);
  EXPECT_EQ(SoundManager::instance.get(), sounds[0]);
  EXPECT_EQ(MusicManager::instance.get(), music[0]);
}

// Minimising stops the game's time and restoring gives back the scale it had, unless someone
// set another one meanwhile.
TEST_F(LoadSceneTest, MinimisingStopsTheGamesTimeUntilTheWindowIsRestored) {
  Open(kLoadScene);
  engine::Time::SetTimeScale(0.5f);
  app.engine().QueuePause(true);
  app.Step();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  const double stopped = engine::Time::time();
  app.StepSeconds(1);
  EXPECT_EQ(engine::Time::time(), stopped);
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(engine::Time::timeScale(), 0.5f);

  app.engine().QueuePause(true);
  app.Step();
  engine::Time::SetTimeScale(1);
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(engine::Time::timeScale(), 1) << "a scale set while minimised is kept";
}

}  // namespace
}  // namespace game::testing
