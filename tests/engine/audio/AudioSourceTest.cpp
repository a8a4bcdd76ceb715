/*
 * Checks how clips load and how sources play them, without listening to anything: the tests read
 * AudioSystem's list of sounds now playing and its record of plays started. The fixture points the
 * global asset paths at two temporary folders, writes silent files of known length there and loads
 * two clips. Each playback test then starts sounds on its sources, and where time matters it steps
 * the headless app, which is what makes a clip run out.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/HeadlessApp.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFixture.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Paths.h"
#include "engine/io/TempDirectory.h"

namespace engine {
namespace {

using testing_support::WriteSilentWav;

class AudioSourceTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the engine already exists here. The files must
  // be written before the two loads at the end.
  AudioSourceTest() {
    Paths::SetAssetsPath(assets.path());
    Paths::SetGeneratedAssetsPath(generated.path());
    std::filesystem::create_directories(assets / "audio/music");
    WriteSilentWav(assets / "audio/click2.wav", 0.25);
    WriteSilentWav(assets / "audio/music/bg1.wav", 2.0);
    click = AudioClip::Load("click2");
    music = AudioClip::Load("music/bg1");
  }
  ~AudioSourceTest() override {
    Paths::SetAssetsPath("");
    Paths::SetGeneratedAssetsPath("");
  }

  static AudioSystem& audio() { return AudioSystem::Current(); }
  static AudioSource* MakeSource(const std::string& name) {
    return GameObject::Create(name)->AddComponent<AudioSource>();
  }
  // Counts clip plays and one-shots alike; each comparison adds 1 when the sound belongs to this
  // source and 0 otherwise.
  static int PlayingOf(const AudioSource& source) {
    int n = 0;
    for (const auto& sound : audio().Playing()) n += sound.sourceId == source.GetInstanceID();
    return n;
  }

  // Members are destroyed in reverse order: the test's clip pointers go first, then the app, and
  // the folders last.
  testing_support::TempDirectory assets;
  testing_support::TempDirectory generated;
  HeadlessApp app;
  std::shared_ptr<const AudioClip> click, music;
};

TEST_F(AudioSourceTest, ClipsLoadByNameOnceWithTheirLengthAndAMissingOneNamesItsFiles) {
  ASSERT_NE(click, nullptr);
  EXPECT_DOUBLE_EQ(click->length(), 0.25);
  // Compares pointers: a second load of the same name must give the same clip object.
  EXPECT_EQ(AudioClip::Load("click2"), click);

  ScopedLogCapture log;
  EXPECT_EQ(AudioClip::Load("sfx_wind"), nullptr);
  EXPECT_TRUE(log.Contains(assets / "audio/sfx_wind.wav", LogLevel::Error));
  EXPECT_TRUE(log.Contains(generated / "audio/sfx_wind.wav", LogLevel::Error));
}

TEST_F(AudioSourceTest, ClipsTheBuildWroteLoadFromTheGeneratedFolderUnlessTheAssetsHaveThem) {
  std::filesystem::create_directories(generated / "audio");
  WriteSilentWav(generated / "audio/win.wav", 0.5);
  WriteSilentWav(generated / "audio/click1.wav", 0.5);
  // click1 is in both folders with different lengths, 0.5 s and 0.1 s, so the length tells which
  // file was loaded.
  WriteSilentWav(assets / "audio/click1.wav", 0.1);
  auto win = AudioClip::Load("win");
  ASSERT_NE(win, nullptr);
  EXPECT_DOUBLE_EQ(win->length(), 0.5);
  EXPECT_DOUBLE_EQ(AudioClip::Load("click1")->length(), 0.1);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndNeverStopEachOtherOrTheClip) {
  AudioSource* source = MakeSource("SoundManager");
  source->SetClip(music);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(click);
  app.Step();
  source->PlayOneShot(click, 0.5f);

  EXPECT_EQ(audio().CountPlays("click2"), 2);
  // The looping music plus two clicks; the first click lasts 0.25 s and is only one frame old.
  EXPECT_EQ(PlayingOf(*source), 3);
  EXPECT_TRUE(source->isPlaying());
  const auto& last = audio().record().back();
  EXPECT_TRUE(last.oneShot);
  EXPECT_FLOAT_EQ(last.volume, 0.5f);

  app.StepSeconds(0.3);  // both clicks are over; the music loops on
  EXPECT_EQ(PlayingOf(*source), 1);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, TheClipSlotStartsEmptyAndPlayRestartsFromTheBeginning) {
  AudioSource* source = MakeSource("MusicManager");
  EXPECT_EQ(source->clip(), nullptr);
  source->Play();
  EXPECT_TRUE(audio().record().empty()) << "nothing to play without a clip";

  source->SetClip(music);  // not looping: it ends after its 2 s
  source->Play();
  app.StepSeconds(1.5);
  source->Play();
  // Now 2.5 s after the first play, past the 2 s clip, but only 1.0 s after the second. The 1.1 s
  // stepped next bring that to 2.1 s, and the clip ends.
  app.StepSeconds(1.0);
  EXPECT_TRUE(source->isPlaying()) << "the second play started from the beginning";
  EXPECT_EQ(PlayingOf(*source), 1) << "the first play was replaced";
  app.StepSeconds(1.1);
  EXPECT_FALSE(source->isPlaying());

  ASSERT_EQ(audio().CountPlays("music/bg1"), 2);
  EXPECT_FALSE(audio().record()[0].oneShot);
  // The two starts lie the stepped 1.5 s apart, give or take one frame at 60 frames a second.
  EXPECT_NEAR(audio().record()[1].time - audio().record()[0].time, 1.5, 1.0 / 60);
}

TEST_F(AudioSourceTest, StopSilencesTheSourceAtOnce) {
  AudioSource* source = MakeSource("MusicManager");
  source->SetClip(music);
  source->SetLoop(true);
  source->Play();
  source->PlayOneShot(click);
  // Unlike a clip's Play, which leaves one-shots alone, Stop must end both the looping clip and
  // the click.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(PlayingOf(*source), 0);
}

TEST_F(AudioSourceTest, PersistentSourcesPlayThroughSceneLoadsAndDestroyingOneStopsIt) {
  SceneManager::RegisterScene("Menu", [] {});
  SceneManager::RegisterScene("Play", [] {});
  AudioSource* musicSource = MakeSource("MusicManager");
  DontDestroyOnLoad(&musicSource->gameObject());
  musicSource->SetClip(music);
  musicSource->SetLoop(true);
  musicSource->Play();
  // The same looping clip on a source that is not kept, so only the scene load can account for its
  // end.
  AudioSource* sceneSource = MakeSource("Tile");
  sceneSource->SetClip(music);
  sceneSource->SetLoop(true);
  sceneSource->Play();
  ASSERT_EQ(audio().Playing().size(), 2u);

  SceneManager::LoadScene("Play");
  app.Step();
  SceneManager::LoadScene("Menu");
  app.Step();

  auto playing = audio().Playing();
  ASSERT_EQ(playing.size(), 1u) << "the scene's own source died with it";
  EXPECT_EQ(playing[0].sourceId, musicSource->GetInstanceID());
  // One play from each source before the loads; a restart would have made it 3.
  EXPECT_EQ(audio().CountPlays("music/bg1"), 2) << "the music was not restarted by the loads";

  Destroy(&musicSource->gameObject());
  app.Step();
  EXPECT_TRUE(audio().Playing().empty());
}

TEST_F(AudioSourceTest, TheRecordKeepsTheLatestPlaysWithinItsLimit) {
  AudioSource* source = MakeSource("SoundManager");
  // Enough plays to overflow the limit twice. The last one is the music, so that the newest entry
  // can be told from the clicks.
  const std::size_t plays = AudioSystem::kRecordLimit * 2 + 1;
  for (std::size_t i = 0; i < plays; ++i) source->PlayOneShot(i + 1 == plays ? music : click);
  EXPECT_LE(audio().record().size(), AudioSystem::kRecordLimit);
  // The record may drop old plays in bulk, but must keep at least half its limit.
  EXPECT_GE(audio().record().size(), AudioSystem::kRecordLimit / 2);
  EXPECT_EQ(audio().record().back().clip, "music/bg1") << "the latest play is kept";
  // CountPlays sees only what the record still holds: everything but the final music entry is a
  // click.
  EXPECT_EQ(audio().CountPlays("click2"), static_cast<int>(audio().record().size()) - 1);
}

TEST_F(AudioSourceTest, AnInactiveOrDisabledSourcePlaysNothing) {
  AudioSource* source = MakeSource("Button");
  source->SetClip(music);
  source->SetLoop(true);
  source->Play();
  source->gameObject().SetActive(false);
  EXPECT_EQ(PlayingOf(*source), 0) << "deactivation stops what was playing";

  ScopedLogCapture log;
  source->PlayOneShot(click);
  // The object is active again before the component is disabled, so the second refusal comes from
  // the disabled component alone.
  source->gameObject().SetActive(true);
  source->SetEnabled(false);
  source->Play();
  // Only the first Play is recorded; the two refused ones leave no entry.
  EXPECT_EQ(audio().record().size(), 1u);
  EXPECT_TRUE(log.Contains("inactive", LogLevel::Warning));
}

}  // namespace
}  // namespace engine
