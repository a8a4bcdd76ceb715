/*
 * Picks a background track, then starts and stops it on the object's own audio source. The
 * source's clip doubles as the record of the choice: PlayMusicBG draws only while it is unset, and
 * StopMusicBG leaves it set.
 */
#include "game/sound/MusicManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/profile/Config.h"

namespace game {

void MusicManager::Awake() {
  instance.Claim(this);
  engine::DontDestroyOnLoad(&gameObject());
  audioMusic = GetComponent<engine::AudioSource>();
}

void MusicManager::OnDestroy() { instance.Release(this); }

void MusicManager::PlayMusicBG() {
  engine::AudioSource* source = audioMusic.get();
  if (!Config::isMusic || !source) return;
  // An empty list returns before the draw and leaves the clip unset, so a later call can still
  // pick a track.
  if (!source->clip()) {
    if (listBgMusic.empty()) return;
    const int i = engine::Random::Range(0, static_cast<int>(listBgMusic.size()));
    engine::Debug::Log("random play " + std::to_string(i));
    source->SetClip(listBgMusic[i]);
    source->SetLoop(true);
  }
  source->Play();
}

void MusicManager::StopMusicBG() {
  if (engine::AudioSource* source = audioMusic.get()) source->Stop();
}

}  // namespace game
