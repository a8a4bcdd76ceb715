/*
 * Holds a source's clip and settings and turns its calls into voice operations on the audio
 * system, which tracks what is sounding. Starting a sound needs an active source and an installed
 * system; stopping, volume and mute changes do without a system.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Settings may change and sounds stop while no engine or audio system exists (a source
// copied or torn down outside a frame); then there is nothing to tell.
AudioSystem* InstalledAudio() {
  Engine* engine = Engine::TryCurrent();
  return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

}  // namespace

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  if (AudioSystem* audio = InstalledAudio()) audio->RefreshVolume(*this);
}

void AudioSource::SetMute(bool mute) {
  // volume_ is left as it is, so unmuting brings back the earlier level.
  mute_ = mute;
  if (AudioSystem* audio = InstalledAudio()) audio->RefreshVolume(*this);
}

void AudioSource::Play() {
  if (!CanPlay("Play")) return;
  if (!clip_) {
    Debug::LogWarning("AudioSource on '" + name() + "': Play() without a clip");
    return;
  }
  AudioSystem& audio = AudioSystem::Current();
  // Ends the previous clip voice first, so a source has at most one; its one-shots play on.
  audio.StopVoices(*this, /*clipOnly=*/true);
  // The loop flag is copied into the voice here, which is why a later SetLoop waits for the next
  // Play.
  audio.StartVoice(*this, clip_, /*oneShot=*/false, loop_, 1.0f);
}

void AudioSource::Stop() {
  if (AudioSystem* audio = InstalledAudio()) audio->StopVoices(*this, /*clipOnly=*/false);
}

bool AudioSource::isPlaying() const {
  AudioSystem* audio = InstalledAudio();
  return audio && audio->IsClipPlaying(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
  if (!CanPlay("PlayOneShot")) return;
  if (!clip) {
    Debug::LogWarning("AudioSource on '" + name() + "': PlayOneShot() with a null clip");
    return;
  }
  AudioSystem::Current().StartVoice(*this, std::move(clip), /*oneShot=*/true, false, volumeScale);
}

// Voices are dropped, not paused, so enabling the source again resumes nothing.
void AudioSource::OnEngineDisable() { Stop(); }

void AudioSource::OnEngineDestroy() { Stop(); }

bool AudioSource::CanPlay(const char* call) const {
  if (isActiveAndEnabled()) return true;
  Debug::LogWarning("AudioSource on '" + name() + "': " + call +
                    "() on a source that is disabled or whose object is inactive; nothing plays");
  return false;
}

}  // namespace engine
