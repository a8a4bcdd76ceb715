#pragma once
// Private to engine/audio: the output of a build without an audio device (headless, or no
// device found). It plays nothing; it only reads each file's length, so that voices end when
// they would have. WAV lengths are exact; other formats report 0 (unknown).

#include "engine/audio/AudioOutput.h"

namespace engine {

class SilentAudioOutput final : public AudioOutput {
 public:
  std::optional<Decoded> Decode(const std::string& path, std::string& error) override;
  void Free(void*) override {}
  void Play(int, void*, bool, float) override {}
  void Stop(int) override {}
  void SetVolume(int, float) override {}
};

}  // namespace engine
