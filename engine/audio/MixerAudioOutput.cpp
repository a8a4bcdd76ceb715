/*
 * Turns voice numbers into SDL_mixer channels. Open brings up SDL audio and the mixer and is the
 * way to get an instance; the destructor takes both down again. Decode hands out a Mix_Chunk as an
 * opaque pointer, which Play takes back and Free releases. Play records the voice in owners_, and
 * Stop and SetVolume find the channel there through ChannelOf.
 */
#include "engine/audio/MixerAudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/audio/QuietAlsaScope.h"

namespace engine {
namespace {

constexpr int kInitialChannels = 32;

// Scales 0..1 to the mixer's 0..128, rounding to the nearest step: 0.3 gives 38.4 and becomes 38.
// Values outside the range are clamped first.
int MixerVolume(float volume) {
  return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::Open(std::string& error) {
  QuietAlsaScope quiet;  // a failed open is reported once, by the caller
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    // The message is copied before the teardown calls, which undo the steps that had already
    // succeeded.
    error = Mix_GetError();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  std::unique_ptr<MixerAudioOutput> output(new MixerAudioOutput());
  // Sized by what the mixer actually allocated, so that an index into owners_ is a channel number.
  output->owners_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kInitialChannels)), -1);
  return output;
}

MixerAudioOutput::~MixerAudioOutput() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<AudioOutput::Decoded> MixerAudioOutput::Decode(const std::string& path,
                                                             std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return std::nullopt;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  Mix_QuerySpec(&frequency, &format, &channels);
  // Mix_LoadWAV converts samples to the opened device's format, so the length follows from that
  // format and not the file's: 44100 Hz, 2 channels of 16 bits make 176400 bytes per second.
  double bytesPerSecond = double(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
  return Decoded{chunk, bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0};
}

void MixerAudioOutput::Free(void* samples) { Mix_FreeChunk(static_cast<Mix_Chunk*>(samples)); }

void MixerAudioOutput::Play(int voice, void* samples, bool loop, float volume) {
  int channel = -1;
  // Asks the mixer and not owners_, because a sound that ends by itself leaves its old voice
  // number there.
  for (std::size_t i = 0; i < owners_.size() && channel < 0; ++i)
    if (!Mix_Playing(static_cast<int>(i))) channel = static_cast<int>(i);
  if (channel < 0) {
    // All channels are busy: double them, say 32 to 64, and take the first new one, whose index is
    // the old count.
    channel = static_cast<int>(owners_.size());
    owners_.resize(static_cast<std::size_t>(Mix_AllocateChannels(channel * 2)), -1);
  }
  owners_[static_cast<std::size_t>(channel)] = voice;
  Mix_Volume(channel, MixerVolume(volume));
  Mix_PlayChannel(channel, static_cast<Mix_Chunk*>(samples), loop ? -1 : 0);
}

int MixerAudioOutput::ChannelOf(int voice) const {
  auto it = std::find(owners_.begin(), owners_.end(), voice);
  return it == owners_.end() ? -1 : static_cast<int>(it - owners_.begin());
}

void MixerAudioOutput::Stop(int voice) {
  if (int channel = ChannelOf(voice); channel >= 0) {
    Mix_HaltChannel(channel);
    owners_[static_cast<std::size_t>(channel)] = -1;
  }
}

void MixerAudioOutput::SetVolume(int voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

}  // namespace engine
