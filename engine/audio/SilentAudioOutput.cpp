/*
 * Gives clip lengths without opening an audio device. A WAV file's length comes from its header
 * through ReadWavLength, and only if that cannot tell is the whole file decoded by SDL. Decoded
 * results carry no samples, which is why Free has nothing to do.
 */
#include "engine/audio/SilentAudioOutput.h"

#include <SDL.h>

#include "engine/audio/WavLength.h"

namespace engine {
namespace {

// Decodes the whole file to learn its length: for encodings whose header does not give it.
std::optional<double> DecodedLength(const std::string& path, std::string& error) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &bytes)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  // Only the byte count and the spec are needed from here on, so the samples go at once.
  SDL_FreeWAV(buffer);
  double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? bytes / bytesPerSecond : 0;
}

}  // namespace

std::optional<AudioOutput::Decoded> SilentAudioOutput::Decode(const std::string& path,
                                                              std::string& error) {
  // Other formats are merely opened and closed, so a missing file still fails here with a reason.
  if (!path.ends_with(".wav")) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) {
      error = SDL_GetError();
      return std::nullopt;
    }
    SDL_RWclose(file);
    return Decoded{};
  }
  std::optional<WavLength> header = ReadWavLength(path, error);
  if (!header) return std::nullopt;
  if (header->known) return Decoded{nullptr, header->seconds};
  std::optional<double> length = DecodedLength(path, error);
  if (!length) return std::nullopt;
  return Decoded{nullptr, *length};
}

}  // namespace engine
