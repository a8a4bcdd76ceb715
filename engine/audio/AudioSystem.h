#pragma once
// AudioSystem: the per-engine audio module. It loads clips, keeps every sound that is playing
// (a voice: one play of a clip by one source) on the real-time clock, records the latest plays
// for tests, and sends voices to an output: SDL_mixer on a device, or nothing at all.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioOutput;
class AudioSource;

class AudioSystem : public EngineSystem {
 public:
  enum class Device {
    None,     ///< headless: nothing is heard; plays are recorded and timed all the same
    Default,  ///< the default audio device through SDL_mixer; silent without one (deviceError())
  };

  /// One started sound, as recorded.
  struct PlayRecord {
    std::string clip;  ///< the clip's name
    double time = 0;   ///< Time::unscaledTime() when it started, seconds
    std::int64_t frame = 0;
    bool oneShot = false;  ///< PlayOneShot; otherwise the source's own clip (Play)
    bool loop = false;
    float volume = 1;  ///< source volume × one-shot scale (0 while muted)
  };

  /// A sound playing now.
  struct Sound {
    std::string clip;
    bool oneShot = false;
    bool loop = false;
    int sourceId = 0;  ///< GetInstanceID() of the source playing it
  };

  explicit AudioSystem(Device device);
  ~AudioSystem() override;

  /// The current engine's audio system; aborts with a hint when none is installed.
  static AudioSystem& Current();

  /// See AudioClip::Load.
  std::shared_ptr<const AudioClip> LoadClip(std::string_view name);
  /// Whether sound reaches a device.
  bool hasDevice() const { return hasDevice_; }
  /// Why a Default device could not be opened (empty when it was, or for None): the app says
  /// so once, as it sees fit, and sound is silent.
  const std::string& deviceError() const { return deviceError_; }

  /// Plays the record keeps: once it holds this many, the older half is dropped, so a game
  /// that runs for hours does not grow with every sound it played.
  static constexpr std::size_t kRecordLimit = 4096;

  /// The plays since the system started (or since ClearRecord), in order: the latest
  /// kRecordLimit / 2 at least, all of them while there were fewer than kRecordLimit.
  const std::vector<PlayRecord>& record() const { return record_; }
  void ClearRecord() { record_.clear(); }
  /// How many plays of the clip named `clip` the record holds.
  int CountPlays(std::string_view clip) const;
  /// The sounds playing now, oldest first.
  std::vector<Sound> Playing() const;

  // For AudioSource.
  void StartVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip, bool oneShot,
                  bool loop, float volumeScale);
  void StopVoices(const AudioSource& source, bool clipOnly);
  bool IsClipPlaying(const AudioSource& source) const;
  void RefreshVolume(const AudioSource& source);

 private:
  struct Voice {
    int id;
    int sourceId;
    std::shared_ptr<const AudioClip> clip;
    bool oneShot;
    bool loop;
    float volumeScale;
    double start;
  };
  bool IsSounding(const Voice& voice, double now) const;
  static float EffectiveVolume(const AudioSource& source, float volumeScale);

  std::unique_ptr<AudioOutput> output_;
  bool hasDevice_ = false;
  std::string deviceError_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::vector<Voice> voices_;
  std::vector<PlayRecord> record_;
  int nextVoice_ = 1;
};

}  // namespace engine
