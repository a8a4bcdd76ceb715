#pragma once
// Private to engine/audio: where the AudioSystem's voices are heard. The system keeps the
// voices, their timing and the record of plays; an output only decodes and mixes.

#include <optional>
#include <string>

namespace engine {

class AudioOutput {
 public:
  struct Decoded {
    void* samples = nullptr;  ///< handed back to Free; may be null for outputs that play nothing
    double length = 0;        ///< seconds; 0 when unknown
  };

  virtual ~AudioOutput() = default;
  /// Decodes the file at `path`, or returns nullopt with the reason in `error`.
  virtual std::optional<Decoded> Decode(const std::string& path, std::string& error) = 0;
  virtual void Free(void* samples) = 0;
  /// Starts voice `voice` (a number unique per system) from the beginning of the samples.
  virtual void Play(int voice, void* samples, bool loop, float volume) = 0;
  /// Stops the voice if it is still sounding; unknown or finished voices are ignored.
  virtual void Stop(int voice) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
