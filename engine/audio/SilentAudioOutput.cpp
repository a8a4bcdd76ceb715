#include "engine/audio/SilentAudioOutput.h"

#include <SDL.h>

namespace engine {

std::optional<AudioOutput::Decoded> SilentAudioOutput::Decode(const std::string& path,
                                                              std::string& error) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    error = SDL_GetError();
    return std::nullopt;
  }
  if (!path.ends_with(".wav")) {
    SDL_RWclose(file);
    return Decoded{};
  }
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV_RW(file, 1, &spec, &buffer, &bytes)) {
    error = SDL_GetError();
    return std::nullopt;
  }
  SDL_FreeWAV(buffer);
  double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return Decoded{nullptr, bytesPerSecond > 0 ? bytes / bytesPerSecond : 0};
}

}  // namespace engine
