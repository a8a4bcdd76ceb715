/*
 * Keeps the voices, the loaded clips by name and a record of plays, and leaves decoding and mixing
 * to an output. Clips come from LoadClip, which stores the output's samples in them; sources then
 * start, stop and adjust voices here. Whether a voice still sounds is worked out from its start,
 * its clip's length and unscaled time, without asking the output, so this also works with no
 * device.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioOutput.h"
#include "engine/audio/SilentAudioOutput.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/FileSystem.h"
#include "engine/io/Paths.h"

namespace engine {
namespace {

// Tried in this order within each folder, so a .wav wins over an .ogg of the same name.
constexpr std::array<std::string_view, 2> kClipExtensions{".wav", ".ogg"};

}  // namespace

AudioSystem::AudioSystem(Device device) {
  if (device == Device::Default) {
    output_ = MixerAudioOutput::Open(deviceError_);
  }
  // Read before the silent fallback goes in, as output_ is set from then on and the other methods
  // use it unchecked.
  hasDevice_ = output_ != nullptr;
  if (!output_) output_ = std::make_unique<SilentAudioOutput>();
}

AudioSystem::~AudioSystem() {
  // Voices stop before the samples they play from are freed.
  for (const Voice& voice : voices_) output_->Stop(voice.id);
  for (auto& [name, clip] : clips_) {
    if (clip->samples_) output_->Free(clip->samples_);
    // Sources may still share the clip after the system is gone, so it must not keep a pointer to
    // freed samples.
    clip->samples_ = nullptr;
  }
}

AudioSystem& AudioSystem::Current() {
  auto* system = Engine::Current().GetSystem<AudioSystem>();
  if (!system) {
    std::fprintf(stderr,
                 "engine: audio needs an AudioSystem. Add one with engine.AddSystem("
                 "std::make_unique<AudioSystem>(AudioSystem::Device::Default)) "
                 "(HeadlessApp adds one without a device).\n");
    std::abort();
  }
  return *system;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(std::string_view name) {
  std::string key(name);
  // Only successful loads are stored, so a name that failed is searched for again on the next
  // call.
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  // The assets folder comes first, so a file there hides a generated one of the same name.
  std::vector<std::string> bases{Paths::AssetsPath() + "/audio/" + key};
  if (std::string generated = Paths::GeneratedAssetsPath(); !generated.empty())
    bases.push_back(generated + "/audio/" + key);
  for (const std::string& base : bases) {
    for (std::string_view extension : kClipExtensions) {
      const std::string path = base + std::string(extension);
      if (!FileSystem::Current().Exists(path)) continue;
      std::string error;
      auto decoded = output_->Decode(path, error);
      // A file that exists but cannot be decoded ends the search; the other extension and folder
      // are not tried.
      if (!decoded) {
        Debug::LogError("Audio: cannot load the clip \"" + key + "\" from " + path + ": " + error);
        return nullptr;
      }
      auto clip = std::make_shared<AudioClip>(key, path, decoded->length);
      clip->samples_ = decoded->samples;
      clips_.emplace(key, clip);
      return clip;
    }
  }
  std::string looked;
  for (const std::string& base : bases)
    looked += (looked.empty() ? "" : " and ") + base + ".wav/.ogg";
  Debug::LogError("Audio: no clip \"" + key + "\" (looked for " + looked + ")");
  return nullptr;
}

int AudioSystem::CountPlays(std::string_view clip) const {
  return static_cast<int>(
      std::count_if(record_.begin(), record_.end(), [&](const auto& p) { return p.clip == clip; }));
}

std::vector<AudioSystem::Sound> AudioSystem::Playing() const {
  std::vector<Sound> out;
  const double now = Time::unscaledTime();
  for (const Voice& voice : voices_)
    if (IsSounding(voice, now))
      out.push_back({voice.clip->name(), voice.oneShot, voice.loop, voice.sourceId});
  return out;
}

void AudioSystem::StartVoice(const AudioSource& source, std::shared_ptr<const AudioClip> clip,
                             bool oneShot, bool loop, float volumeScale) {
  const double now = Time::unscaledTime();
  // Finished voices are swept out when a new one starts, not when they end. Until then voices_ may
  // still hold them, so Playing and IsClipPlaying check IsSounding themselves.
  std::erase_if(voices_, [&](const Voice& voice) { return !IsSounding(voice, now); });
  Voice voice{nextVoice_++, source.GetInstanceID(), std::move(clip), oneShot, loop, volumeScale,
              now};
  const float volume = EffectiveVolume(source, volumeScale);
  // A full record drops its older half in one go, so the entries are not shifted on every play.
  // CountPlays sees only what is left.
  if (record_.size() >= kRecordLimit)
    record_.erase(record_.begin(), record_.begin() + kRecordLimit / 2);
  // The clip has been moved into the voice, so its name is read from there. The volume is the one
  // at the start, 0 when muted; later changes do not alter the entry.
  record_.push_back({voice.clip->name(), now, Time::frameCount(), oneShot, loop, volume});
  output_->Play(voice.id, voice.clip->samples_, loop, volume);
  voices_.push_back(std::move(voice));
}

void AudioSystem::StopVoices(const AudioSource& source, bool clipOnly) {
  // One test picks the voices both to silence and to erase, so the output and the list stay in
  // step.
  auto stops = [&](const Voice& voice) {
    return voice.sourceId == source.GetInstanceID() && !(clipOnly && voice.oneShot);
  };
  for (const Voice& voice : voices_)
    if (stops(voice)) output_->Stop(voice.id);
  std::erase_if(voices_, stops);
}

bool AudioSystem::IsClipPlaying(const AudioSource& source) const {
  const double now = Time::unscaledTime();
  return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
    return voice.sourceId == source.GetInstanceID() && !voice.oneShot && IsSounding(voice, now);
  });
}

void AudioSystem::RefreshVolume(const AudioSource& source) {
  // Each voice keeps its own scale: when the source goes to 0.8, a one-shot started at scale 0.5
  // is set to 0.4.
  for (const Voice& voice : voices_)
    if (voice.sourceId == source.GetInstanceID())
      output_->SetVolume(voice.id, EffectiveVolume(source, voice.volumeScale));
}

bool AudioSystem::IsSounding(const Voice& voice, double now) const {
  // A 2 s clip started at 10 s sounds until just before 12 s; a clip of length 0 counts as
  // finished at once unless it loops.
  return voice.loop || now < voice.start + voice.clip->length();
}

float AudioSystem::EffectiveVolume(const AudioSource& source, float volumeScale) {
  // The product is clamped, so a scale above 1 can lift a quiet source but not past full volume:
  // 0.5 × 3 gives 1.
  return source.mute() ? 0.0f : std::clamp(source.volume() * volumeScale, 0.0f, 1.0f);
}

}  // namespace engine
