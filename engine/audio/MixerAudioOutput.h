#pragma once
// Private to engine/audio: real sound through SDL_mixer. Every voice gets a mixer channel of
// its own; a channel is reused only once the mixer has finished with it, and a stop reaches a
// channel only while the voice that took it still owns it.

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

class MixerAudioOutput final : public AudioOutput {
 public:
  /// Opens the default audio device, or returns nullptr with the reason in `error`.
  static std::unique_ptr<MixerAudioOutput> Open(std::string& error);
  ~MixerAudioOutput() override;

  std::optional<Decoded> Decode(const std::string& path, std::string& error) override;
  void Free(void* samples) override;
  void Play(int voice, void* samples, bool loop, float volume) override;
  void Stop(int voice) override;
  void SetVolume(int voice, float volume) override;

 private:
  MixerAudioOutput() = default;
  int ChannelOf(int voice) const;
  std::vector<int> owners_;  // channel → the voice that last took it, or -1
};

}  // namespace engine
