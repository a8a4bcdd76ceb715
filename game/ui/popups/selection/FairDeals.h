#pragma once
// The fair-deals switch: a device preference (1 on; 0 or absent off) that asks the game scene
// to deal only boards its solver can clear.

namespace game {

/// The preference's key.
inline constexpr const char* kFairDealsKey = "FAIR_DEALS";

/// Whether fair deals are on for this device.
bool GetFairDeals();
/// Stores the switch and saves the preferences at once.
void SetFairDeals(bool on);

}  // namespace game
