/*
 * Builds the two sound objects, fills them with clips from the tables below, and takes them down
 * again. Each manager is looked up through its own instance handle, so one that is alive is
 * neither created again nor reloaded while the other is replaced.
 */
#include "game/sound/SoundServices.h"

#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/sound/MusicManager.h"
#include "game/sound/SoundManager.h"

namespace game {
namespace {

using Clip = SoundManager::Clip;

// Each effect loads from the file named after its field.
constexpr std::pair<const char*, Clip SoundManager::*> kEffects[] = {
    {"click1", &SoundManager::click1},
    {"click2", &SoundManager::click2},
    {"click3", &SoundManager::click3},
    {"block_click", &SoundManager::block_click},
    {"blockMoveFinish", &SoundManager::blockMoveFinish},
    {"blockCash", &SoundManager::blockCash},
    {"blockClear", &SoundManager::blockClear},
    {"voice", &SoundManager::voice},
    {"free_block", &SoundManager::free_block},
    {"game_over", &SoundManager::game_over},
    {"gold", &SoundManager::gold},
    {"horeo", &SoundManager::horeo},
    {"no_more_move", &SoundManager::no_more_move},
    {"phaogiay", &SoundManager::phaogiay},
    {"sfx_popup", &SoundManager::sfx_popup},
    {"sfx_wind", &SoundManager::sfx_wind},
    {"showBoard", &SoundManager::showBoard},
    {"win", &SoundManager::win},
    {"showView", &SoundManager::showView},
    {"hideView", &SoundManager::hideView},
    {"winstarPop", &SoundManager::winstarPop},
    {"notification", &SoundManager::notification},
    {"reward", &SoundManager::reward},
};

// The order sets the index that PlayMusicBG logs: when both tracks load, "random play 0" is
// music/bg1 and "random play 1" is music/bg2.
constexpr const char* kTracks[] = {"music/bg1", "music/bg2"};

// The source is added first: each manager takes the source of its object when it is created.
template <class Manager>
Manager& CreateWithSource(const char* name) {
  engine::GameObject* object = engine::GameObject::Create(name);
  object->AddComponent<engine::AudioSource>();
  return *object->AddComponent<Manager>();
}

}  // namespace

void CreateSoundServices() {
  if (!SoundManager::instance.IsAlive()) {
    auto& sounds = CreateWithSource<SoundManager>("SoundManager");
    // A field without a row in kEffects keeps a null clip, so a new effect needs a row as well as
    // a field.
    for (auto [name, field] : kEffects) sounds.*field = engine::AudioClip::Load(name);
  }
  if (!MusicManager::instance.IsAlive()) {
    auto& music = CreateWithSource<MusicManager>("MusicManager");
    // A track that does not load is left out, so the random pick cannot land on a null clip; if
    // none loads, the list stays empty and PlayMusicBG returns without playing.
    for (const char* track : kTracks)
      if (auto clip = engine::AudioClip::Load(track)) music.listBgMusic.push_back(std::move(clip));
  }
}

void DestroySoundServices() {
  // An absent manager is skipped, so the call also works when only one of them, or neither,
  // exists.
  if (SoundManager* sounds = SoundManager::instance.get()) engine::Destroy(&sounds->gameObject());
  if (MusicManager* music = MusicManager::instance.get()) engine::Destroy(&music->gameObject());
}

}  // namespace game
