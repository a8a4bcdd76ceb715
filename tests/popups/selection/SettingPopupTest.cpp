// The settings on a headless engine with the game's sound services (the dummy audio driver
// records every play): the switches take effect and are stored at once.

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/io/PlayerPrefs.h"
#include "game/profile/Config.h"
#include "game/profile/DevicePrefs.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundServices.h"
#include "game/ui/popups/selection/SettingPopup.h"
#include "tests/popups/selection/SelectionScene.h"

namespace game::testing {
namespace {

// Taps the switches of the settings popup and checks each one in three places: the flag the game
// reads, the stored preference and the icon's picture. SetUp builds the scene, then the sound
// services, then the popup, and starts the background music, so a test begins with music on and
// the popup still unopened. Sound is judged from the audio system's record of plays, which a test
// clears or reads from a remembered length.
class SettingPopupTest : public SelectionScene {
 protected:
  void SetUp() override {
    SelectionScene::SetUp();
    // Must come before the music is started below, which goes through MusicManager::instance.
    CreateSoundServices();
    popup = BuildSettingPopup(PopupCanvas());
    MusicManager::instance->PlayMusicBG();
    app.Step();
  }
  engine::AudioSystem& Audio() { return *app.engine().GetSystem<engine::AudioSystem>(); }
  void Open() {
    popup->OpenSettingPopup();
    Seconds(1);
  }
  /// Taps a switch and lets its click complete.
  void Toggle(const std::string& button) {
    // A failed assertion here leaves this helper alone; the calling test records the failure and
    // runs on.
    ASSERT_TRUE(Tap(button)) << button;
    Seconds(0.6);
  }
  static bool MusicPlaying() { return MusicManager::instance->audioMusic->isPlaying(); }

  engine::Ref<SettingPopup> popup;
};

TEST_F(SettingPopupTest, OpensWithItsFieldsAndThePopupSound) {
  // Drops the plays recorded during setup, so the count of 1 below belongs to this opening.
  Audio().ClearRecord();
  Open();
  for (const char* name :
       {"settingPopup/content/popup", "settingPopup/content/popup/btnClose", "btnSound", "btnMusic",
        "btnFairDeals", "icon_Sound", "icon_Music", "icon_FairDeals", "logout"})
    EXPECT_TRUE(IsShown(name)) << name;
  EXPECT_FALSE(IsShown("settingPopup/lockGroup"));
  EXPECT_EQ(Audio().CountPlays("sfx_popup"), 1);
  EXPECT_EQ(popup->icon_Sound->sprite, popup->sprite_SoundOn);
  EXPECT_EQ(popup->icon_Music->sprite, popup->sprite_MusicOn);
  EXPECT_EQ(popup->icon_FairDeals->sprite, popup->sprite_FairDealsOff);
}

TEST_F(SettingPopupTest, SoundOffSilencesEveryEffect) {
  Open();
  Toggle("btnSound");
  EXPECT_FALSE(Config::isSound);
  // The fallback of 1 means a missing key would read as on, so 0 proves the value was stored.
  EXPECT_EQ(engine::PlayerPrefs::GetInt("sound", 1), 0);
  EXPECT_EQ(popup->icon_Sound->sprite, popup->sprite_SoundOff);
  // Taken after the sound switch has finished, so what its own tap may have played is left out.
  const std::size_t plays = Audio().record().size();
  Toggle("btnMusic");  // a kit button's click sound
  Toggle("btnMusic");
  popup->OpenSettingPopup();  // the popup sound
  Seconds(1);
  SoundManager::instance->PlaySound_Cash();
  std::size_t effects = 0;
  for (std::size_t i = plays; i < Audio().record().size(); ++i)
    effects += Audio().record()[i].oneShot;
  EXPECT_EQ(effects, 0u);
  Toggle("btnSound");
  EXPECT_TRUE(Config::isSound);
  EXPECT_EQ(popup->icon_Sound->sprite, popup->sprite_SoundOn);
}

TEST_F(SettingPopupTest, MusicOffStopsAtOnceAndOnPlaysAgain) {
  Open();
  ASSERT_TRUE(MusicPlaying());
  Toggle("btnMusic");
  EXPECT_FALSE(Config::isMusic);
  EXPECT_FALSE(MusicPlaying());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("music", 1), 0);
  EXPECT_EQ(popup->icon_Music->sprite, popup->sprite_MusicOff);
  Toggle("btnMusic");
  EXPECT_TRUE(Config::isMusic);
  EXPECT_TRUE(MusicPlaying());
  EXPECT_EQ(popup->icon_Music->sprite, popup->sprite_MusicOn);
  // Called directly instead of tapped: no frame runs before the check, whereas Toggle would step
  // 0.6 seconds.
  popup->TouchMusic();
  EXPECT_FALSE(MusicPlaying()) << "stopped within the switch's own call";
}

TEST_F(SettingPopupTest, FairDealsIsADevicePreferenceSavedAtOnce) {
  Open();
  Toggle("btnFairDeals");
  EXPECT_TRUE(FairDealsEnabled());
  EXPECT_EQ(popup->icon_FairDeals->sprite, popup->sprite_FairDealsOn);
  engine::PlayerPrefs::Reload();  // what the next start reads
  // The fallback of -1 tells a key that was never written from a stored 0 or 1.
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kFairDealsKey, -1), 1);
  Toggle("btnFairDeals");
  engine::PlayerPrefs::Reload();
  EXPECT_EQ(engine::PlayerPrefs::GetInt(kFairDealsKey, -1), 0);
  EXPECT_EQ(popup->icon_FairDeals->sprite, popup->sprite_FairDealsOff);
}

TEST_F(SettingPopupTest, CloseHidesAndDeactivates) {
  Open();
  // Toggle serves here as a tap with a wait; its 0.6 seconds and the next 0.5 give the hide 1.1
  // seconds.
  Toggle("settingPopup/content/popup/btnClose");
  Seconds(0.5);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  Open();
  EXPECT_TRUE(IsShown("settingPopup/content/popup/btnClose"));
  EXPECT_FALSE(IsShown("settingPopup/lockGroup"));
}

}  // namespace
}  // namespace game::testing
