/*
 * Forwards loading to the current engine's audio system, which keeps the clips.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
  return AudioSystem::Current().LoadClip(name);
}

}  // namespace engine
