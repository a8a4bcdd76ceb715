#pragma once
// AudioSource: a component that plays sounds for its object.
//
// - PlayOneShot(clip, scale): any number of one-shots overlap; none stops or restarts another,
//   nor the source's own clip.
// - clip / loop / Play / Stop: the source's own clip. Play starts it from the beginning, even
//   when it is already playing; Stop silences the source at once (its clip and its one-shots).
// - volume and mute apply to everything the source is playing, at once.
// Sounds keep playing while the object lives and is active, also across scene loads when the
// object survives them; disabling the source, deactivating or destroying its object stops
// them. Every play is recorded by the AudioSystem (clip, time, one-shot or not) for tests.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
 public:
  bool operator==(const AudioSource&) const = default;
  /// The source's own clip; nullptr until one is assigned.
  const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
  /// Takes effect at the next Play; what is playing goes on.
  void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
  bool loop() const { return loop_; }
  /// Takes effect at the next Play.
  void SetLoop(bool loop) { loop_ = loop; }
  /// 0…1; applies at once to what is playing.
  float volume() const { return volume_; }
  void SetVolume(float volume);
  bool mute() const { return mute_; }
  /// Silences (or restores) everything the source plays, at once; plays go on silently.
  void SetMute(bool mute);

  /// Plays the clip from its beginning, replacing the clip's earlier play. Logs a warning
  /// and does nothing without a clip or on a source that is not active and enabled.
  void Play();
  /// Stops the clip and every one-shot of this source at once.
  void Stop();
  /// True while the clip started by Play sounds: a looping clip until Stop, another until its
  /// length has passed in real time. One-shots do not count.
  bool isPlaying() const;
  /// Plays `clip` once at volume × `volumeScale`, overlapping whatever plays. Logs a warning
  /// and does nothing for a null clip or a source that is not active and enabled.
  void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);

 protected:
  void OnEngineDisable() override;
  void OnEngineDestroy() override;

 private:
  bool CanPlay(const char* call) const;
  std::shared_ptr<const AudioClip> clip_;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
};

}  // namespace engine
