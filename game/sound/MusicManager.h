#pragma once
// MusicManager: plays one looping background track, picked at random the first time music
// plays and kept for the life of this object, on the audio source of its own object. It lives
// for the whole process (it survives scene loads) and obeys the player's music switch
// (Config::isMusic). Main thread.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/InstanceHandle.h"
#include "engine/core/Object.h"

namespace game {

class MusicManager : public engine::Component {
 public:
  MusicManager() = default;
  bool operator==(const MusicManager&) const = default;

  /// The manager of this process, or null before it is created and after it is destroyed.
  static inline engine::InstanceHandle<MusicManager> instance;

  /// The music source: the one on this object, taken when it is created.
  engine::Ref<engine::AudioSource> audioMusic;
  /// The candidate background tracks.
  std::vector<std::shared_ptr<const engine::AudioClip>> listBgMusic;

  /// With music on: the first time, picks a track uniformly (logging "random play " and its
  /// index) and sets it looping; then plays it from its start. With music off, or no track to
  /// pick, it does nothing.
  void PlayMusicBG();
  /// Stops the music at once.
  void StopMusicBG();

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
