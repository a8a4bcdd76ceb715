/*
 * Finds a sound service by searching for its type, without consulting the installed handle.
 */
#include "game/ui/kit/KitSounds.h"

#include "engine/core/GameObject.h"

namespace game {

KitSounds* KitSounds::Find() { return engine::FindObjectOfType<KitSounds>(); }

}  // namespace game
