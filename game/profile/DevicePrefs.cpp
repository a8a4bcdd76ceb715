#include "game/profile/DevicePrefs.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

bool FairDealsEnabled() { return engine::PlayerPrefs::GetInt(kFairDealsKey, 0) == 1; }

}  // namespace game
