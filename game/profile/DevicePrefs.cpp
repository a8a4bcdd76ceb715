/*
 * Reads and writes one device-wide switch as an integer preference, where any stored value but 1
 * counts as off.
 */
#include "game/profile/DevicePrefs.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

bool FairDealsEnabled() { return engine::PlayerPrefs::GetInt(kFairDealsKey, 0) == 1; }

void SetFairDealsEnabled(bool on) {
  engine::PlayerPrefs::SetInt(kFairDealsKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

}  // namespace game
