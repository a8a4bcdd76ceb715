#pragma once
// Settings kept on the device (PlayerPrefs), not in the save document: they belong to the
// phone, not to the player's progress.

namespace game {

/// PlayerPrefs int: 1 re-deals a board the solver proves unsolvable; absent or 0 keeps the
/// game's own deal.
inline constexpr const char* kFairDealsKey = "FAIR_DEALS";

/// Whether the fair-deal setting is on.
bool FairDealsEnabled();
/// Stores the fair-deal setting and saves the preferences at once.
void SetFairDealsEnabled(bool on);

}  // namespace game
