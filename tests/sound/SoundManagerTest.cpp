// The two sound components on a headless engine (the dummy audio driver records every play).

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/board/BoardSounds.h"
#include "game/profile/Config.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"
#include "game/sound/SoundServices.h"
#include "game/ui/kit/KitSounds.h"

namespace game {
namespace {

// Gives each test a fresh headless engine, both sound switches on and a copy of the log lines. The
// services are not made here: tests call CreateSoundServices themselves, or build a bare
// MusicManager when they need control over its tracks.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    // These are static, so they are set here and again in the destructor to keep one test's
    // switches from reaching the next.
    Config::isSound = Config::isMusic = true;
    // The sink captures this fixture, so it must be replaced before log is destroyed. The
    // destructor body does that, as it runs before the members go.
    previousSink_ = engine::Debug::SetSink(
        [this](engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    engine::Debug::SetEnabled(true);
    // An empty scene gives the scene-load test somewhere to go.
    engine::SceneManager::RegisterScene("Empty", [] {});
  }
  ~SoundManagerTest() override {
    engine::Debug::SetSink(previousSink_);
    Config::isSound = Config::isMusic = true;
  }
  engine::AudioSystem& audio() { return *app.engine().GetSystem<engine::AudioSystem>(); }
  // Counts music as well as effects.
  int Plays() { return static_cast<int>(audio().record().size()); }

  engine::HeadlessApp app;
  std::vector<std::string> log;

 private:
  engine::Debug::Sink previousSink_;
};

using BoardCall = void (BoardSounds::*)();

TEST_F(SoundManagerTest, TheBoardAndTheKitReachTheirEffects) {
  CreateSoundServices();
  // Calls are held as member pointers on the BoardSounds interface, so the table tests the route
  // the board uses rather than SoundManager directly.
  struct Case {
    BoardCall call;
    const char* clip;
  };
  const Case cases[] = {
      {&BoardSounds::PlaySound_ShowBoard, "showBoard"},
      {&BoardSounds::PlaySound_BlockClick, "block_click"},
      {&BoardSounds::PlaySound_Wind, "sfx_wind"},
      {&BoardSounds::PlaySound_BlockMoveFinish, "blockMoveFinish"},
      {&BoardSounds::PlaySound_FreeBlock, "free_block"},
      {&BoardSounds::PlaySound_Clear, "blockClear"},
      {&BoardSounds::PlaySound_NoMoreMove, "no_more_move"},
  };
  BoardSounds* board = CurrentBoardSounds();
  ASSERT_TRUE(board);
  for (const Case& c : cases) {
    // Clearing before each call makes the single entry at index 0 belong to that call.
    audio().ClearRecord();
    (board->*c.call)();
    ASSERT_EQ(audio().record().size(), 1u) << c.clip;
    EXPECT_EQ(audio().record()[0].clip, c.clip);
    EXPECT_TRUE(audio().record()[0].oneShot);
  }
  // The last board sound is still on record and would make the count below 3.
  audio().ClearRecord();
  KitSounds::installed->PlaySound_Click();
  KitSounds::installed->PlaySound_Notification();
  ASSERT_EQ(Plays(), 2);
  EXPECT_EQ(audio().record()[0].clip, "click2");
  EXPECT_EQ(audio().record()[1].clip, "notification");
}

TEST_F(SoundManagerTest, EveryEffectHasItsClip) {
  CreateSoundServices();
  SoundManager& s = *SoundManager::instance.get();
  // A null clip and a clip of zero length both fail.
  for (const auto& clip :
       {s.click1,     s.click2,       s.click3,       s.block_click, s.blockMoveFinish,
        s.blockCash,  s.blockClear,   s.voice,        s.free_block,  s.game_over,
        s.gold,       s.horeo,        s.no_more_move, s.phaogiay,    s.sfx_popup,
        s.sfx_wind,   s.showBoard,    s.win,          s.showView,    s.hideView,
        s.winstarPop, s.notification, s.reward})
    EXPECT_TRUE(clip && clip->length() > 0);
  EXPECT_EQ(MusicManager::instance->listBgMusic.size(), 2u);
}

TEST_F(SoundManagerTest, SoundOffPlaysNoEffectAndLeavesTheMusicAlone) {
  CreateSoundServices();
  // Set after the services exist, which shows that the switch is read at each play and not just at
  // creation.
  Config::isSound = false;
  SoundManager& s = *SoundManager::instance.get();
  CurrentBoardSounds()->PlaySound_BlockClick();
  KitSounds::installed->PlaySound_Click();
  s.PlaySound_Popup();
  s.PlaySound_Win();
  s.PlaySound_ShowView();
  EXPECT_EQ(Plays(), 0);
  // Music has its own switch, still on here, so this is the first play recorded.
  MusicManager::instance->PlayMusicBG();
  EXPECT_EQ(Plays(), 1);
  // Switched back on, the next effect plays.
  Config::isSound = true;
  s.PlaySound_Popup();
  // Exactly one: the popup asked for while sound was off was dropped, not kept for later.
  EXPECT_EQ(audio().CountPlays("sfx_popup"), 1);
}

TEST_F(SoundManagerTest, QuickClicksOverlap) {
  CreateSoundServices();
  KitSounds::installed->PlaySound_Click();
  // A step between the clicks puts them in different frames, and the first must still be sounding
  // when the second starts.
  app.Step();
  KitSounds::installed->PlaySound_Click();
  int sounding = 0;
  for (const auto& sound : audio().Playing()) sounding += sound.clip == "click2";
  EXPECT_EQ(sounding, 2);
}

TEST_F(SoundManagerTest, BothSurviveSceneLoadsAndAreMadeOnce) {
  CreateSoundServices();
  // The addresses are kept to show that the second CreateSoundServices call, after the scene load,
  // neither replaces nor duplicates the components.
  SoundManager* sounds = SoundManager::instance.get();
  MusicManager* music = MusicManager::instance.get();
  MusicManager::instance->PlayMusicBG();
  engine::SceneManager::LoadScene("Empty");
  app.Step(2);
  CreateSoundServices();
  EXPECT_EQ(SoundManager::instance.get(), sounds);
  EXPECT_EQ(MusicManager::instance.get(), music);
  EXPECT_TRUE(MusicManager::instance->audioMusic->isPlaying());

  // Destroyed (as a sign-out does), the services are gone; made again, new ones serve.
  engine::Destroy(&sounds->gameObject());
  engine::Destroy(&music->gameObject());
  // The step lets the destruction go through before the pointers are checked.
  app.Step();
  // All three ways to reach the sounds must empty together, or a caller could be left holding a
  // destroyed component.
  EXPECT_FALSE(SoundManager::instance);
  EXPECT_FALSE(CurrentBoardSounds());
  EXPECT_FALSE(KitSounds::installed);
  CreateSoundServices();
  ASSERT_TRUE(SoundManager::instance);
  EXPECT_EQ(CurrentBoardSounds(), SoundManager::instance.get());
}

TEST_F(SoundManagerTest, MusicPicksOneTrackOnlyOnceMusicIsOn) {
  Config::isMusic = false;
  CreateSoundServices();
  MusicManager& music = *MusicManager::instance.get();
  music.PlayMusicBG();
  // With music off not even a track is picked, so the choice is still open when music comes on.
  EXPECT_FALSE(music.audioMusic->clip());
  EXPECT_EQ(Plays(), 0);

  Config::isMusic = true;
  music.PlayMusicBG();
  const auto chosen = music.audioMusic->clip();
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(music.audioMusic->loop());
  // The logged number is the track's index in listBgMusic: if the second track was picked, the
  // line is "random play 1".
  const std::string line = "random play " + std::to_string(chosen == music.listBgMusic[0] ? 0 : 1);
  EXPECT_NE(std::find(log.begin(), log.end(), line), log.end());

  // Off stops it at once; on again restarts the same track from its start.
  music.StopMusicBG();
  EXPECT_FALSE(music.audioMusic->isPlaying());
  music.PlayMusicBG();
  EXPECT_EQ(music.audioMusic->clip(), chosen);
  EXPECT_TRUE(music.audioMusic->isPlaying());
  // One play from the first start and one from the restart; the call made while music was off left
  // none. Index 1 is therefore the restart.
  ASSERT_EQ(Plays(), 2);
  EXPECT_EQ(audio().record()[1].clip, chosen->name());
  EXPECT_TRUE(audio().record()[1].loop);
}

// Builds the manager by hand for each seed, because a manager keeps its first pick and one
// instance could show only one track.
TEST_F(SoundManagerTest, EachTrackCanBeTheOneChosen) {
  std::set<std::string> chosen;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    engine::Random::InitState(seed);
    auto* object = engine::GameObject::Create("music");
    // The source is added before the manager, which then plays through audioMusic without the test
    // assigning it.
    object->AddComponent<engine::AudioSource>();
    auto* music = object->AddComponent<MusicManager>();
    music->listBgMusic = {engine::AudioClip::Load("music/bg1"),
                          engine::AudioClip::Load("music/bg2")};
    music->PlayMusicBG();
    chosen.insert(music->audioMusic->clip()->name());
    engine::Destroy(object);
  }
  // Fixed seeds make the outcome repeatable; the set holds both names only if each track came up
  // at least once in the 16 rounds.
  EXPECT_EQ(chosen, (std::set<std::string>{"music/bg1", "music/bg2"}));
}

TEST_F(SoundManagerTest, NoTrackToPickPlaysNothing) {
  auto* object = engine::GameObject::Create("music");
  object->AddComponent<engine::AudioSource>();
  auto* music = object->AddComponent<MusicManager>();
  // The list is empty here, so there is no valid index to pick; the call must return without
  // setting a clip or playing.
  music->PlayMusicBG();
  EXPECT_FALSE(music->audioMusic->clip());
  EXPECT_EQ(Plays(), 0);
}

}  // namespace
}  // namespace game
