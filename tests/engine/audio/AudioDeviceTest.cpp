// The windowed build's audio path: SDL_mixer on a device, here SDL's dummy driver (which
// mixes and discards), and the fallback when no device opens.

#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFixture.h"
#include "engine/core/GameObject.h"
#include "engine/io/Paths.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

// The assets path and SDL_AUDIODRIVER outlive a test, so the destructor resets both for the tests
// that run after it.
class AudioDeviceTest : public ::testing::Test {
 protected:
  AudioDeviceTest() {
    Paths::SetAssetsPath(assets.path());
    std::filesystem::create_directories(assets / "audio");
    testing_support::WriteSilentWav(assets / "audio/click2.wav", 1.0);
  }
  ~AudioDeviceTest() override {
    Paths::SetAssetsPath("");
    unsetenv("SDL_AUDIODRIVER");
  }

  testing_support::TempDirectory assets;
};

TEST_F(AudioDeviceTest, TheMixerPlaysMoreOverlappingSoundsThanItFirstHasChannels) {
  // The driver has to be chosen before the AudioSystem is made, since that is when the device is
  // opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine;
  auto* audio = engine.AddSystem(std::make_unique<AudioSystem>(AudioSystem::Device::Default));
  if (!audio->hasDevice()) GTEST_SKIP() << "SDL has no dummy audio driver here";

  auto click = AudioClip::Load("click2");
  ASSERT_NE(click, nullptr);
  EXPECT_NEAR(click->length(), 1.0, 0.01);
  auto* source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
  // SDL_mixer starts with 8 channels by default, so 40 overlapping plays need more. The clip lasts
  // a second, which keeps the first play sounding while the last one starts.
  for (int i = 0; i < 40; ++i) source->PlayOneShot(click, 0.5f);
  EXPECT_EQ(audio->Playing().size(), 40u);
  EXPECT_EQ(Mix_Playing(-1), 40) << "every one-shot has a mixer channel of its own";
  source->SetMute(true);
  source->Stop();
  EXPECT_TRUE(audio->Playing().empty());
  EXPECT_EQ(Mix_Playing(-1), 0);
  source->PlayOneShot(click);
  // 40 + 1: Stop empties the list of playing sounds but not the record, and a play on a source
  // that is still muted counts as well.
  EXPECT_EQ(audio->CountPlays("click2"), 41);
}

TEST_F(AudioDeviceTest, WithoutADeviceSoundsAreRecordedButNotHeardAndTheReasonIsKept) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Engine engine;
  auto* audio = engine.AddSystem(std::make_unique<AudioSystem>(AudioSystem::Device::Default));

  EXPECT_FALSE(audio->hasDevice());
  // The kept error must quote the driver name that was asked for.
  EXPECT_NE(audio->deviceError().find("no-such-driver"), std::string::npos) << audio->deviceError();
  auto* source = GameObject::Create("SoundManager")->AddComponent<AudioSource>();
  // The clip still loads and its play still reaches the record, so code that plays sounds runs the
  // same without a device.
  source->PlayOneShot(AudioClip::Load("click2"));
  EXPECT_EQ(audio->CountPlays("click2"), 1);
}

}  // namespace
}  // namespace engine
