// The game scene plays the board's and the HUD's sounds through the sound service.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/board/GameLevelManager.h"
#include "game/board/ItemTile.h"
#include "tests/hud/PlaySceneFixture.h"

namespace game::testing {
namespace {

// Opens levels in the real game scene and reads what the audio system recorded, so a sound counts
// only if the scene itself asked for it.
class PlaySceneSoundTest : public PlaySceneFixture {
 protected:
  void TearDown() override {
    // The switch is static and outlives the scene, so the silent test would otherwise mute the
    // tests that follow.
    Config::isSound = true;
    PlaySceneFixture::TearDown();
  }
  engine::AudioSystem& audio() { return *app.engine().GetSystem<engine::AudioSystem>(); }
  // One arrival sound per layer that holds tiles.
  static int FilledFloors() {
    int filled = 0;
    for (const auto& floor : GameLevelManager::instance->listFloors)
      for (int i = 0; i < floor->childCount(); ++i)
        if (floor->GetChild(i)->gameObject().GetComponent<ItemTile>()) {
          // One tile is enough: a floor with twenty tiles still adds 1.
          ++filled;
          break;
        }
    return filled;
  }
};

TEST_F(PlaySceneSoundTest, TheLevelStartAndATapSound) {
  Open(6);
  UntilPlaying();
  EXPECT_EQ(audio().CountPlays("showView"), 1);
  EXPECT_EQ(audio().CountPlays("showBoard"), FilledFloors());

  ItemTile* tile = OpenTile();
  ASSERT_TRUE(tile);
  app.TapWorld(tile->transform().position());
  // The tap sets off several sounds over time, the last when the tile finishes moving, so time
  // must pass before counting.
  Seconds(0.5);
  for (const char* clip : {"block_click", "sfx_wind", "blockMoveFinish"})
    EXPECT_EQ(audio().CountPlays(clip), 1) << clip;
}

TEST_F(PlaySceneSoundTest, SoundOffKeepsTheLevelSilent) {
  // Switched off before the level opens, so the opening sounds are covered as well as the tap.
  Config::isSound = false;
  Open(6);
  UntilPlaying();
  ItemTile* tile = OpenTile();
  ASSERT_TRUE(tile);
  app.TapWorld(tile->transform().position());
  Seconds(0.5);
  // The whole record must be empty, so a play of any clip fails here, not just the ones named
  // above.
  EXPECT_TRUE(audio().record().empty());
}

}  // namespace
}  // namespace game::testing
