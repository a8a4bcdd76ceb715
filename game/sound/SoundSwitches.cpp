/*
 * Flips the saved switches, the music one before calling the manager, because PlayMusicBG does
 * nothing while Config::isMusic is off.
 */
#include "game/sound/SoundSwitches.h"

#include "game/profile/Config.h"
#include "game/sound/MusicManager.h"

namespace game {

void ToggleSound() { Config::SetSound(!Config::isSound); }

void ToggleMusic() {
  Config::SetMusic(!Config::isMusic);
  MusicManager* music = MusicManager::instance.get();
  if (!music) return;
  if (Config::isMusic)
    music->PlayMusicBG();
  else
    music->StopMusicBG();
}

}  // namespace game
