/*
 * Keeps the fair-deals switch as an integer preference; a stored value other than 1 reads as off.
 */
#include "game/ui/popups/selection/FairDeals.h"

#include "engine/io/PlayerPrefs.h"

namespace game {

bool GetFairDeals() { return engine::PlayerPrefs::GetInt(kFairDealsKey, 0) == 1; }

void SetFairDeals(bool on) {
  engine::PlayerPrefs::SetInt(kFairDealsKey, on ? 1 : 0);
  engine::PlayerPrefs::Save();
}

}  // namespace game
