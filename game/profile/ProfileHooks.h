#pragma once
// The one call the profile makes into the services session above it: the cloud-save request.
// The store and the reward grants reach it through this function, so the profile code itself
// never names that layer. Main thread.

#include <string_view>

namespace game {

/// Asks the services session for a cloud save of the profile, with `reason` ("progress",
/// "level_complete", "purchase_result", "redeem_result"). The session ignores it while a cloud
/// document is being applied.
void RequestCloudSave(std::string_view reason);

}  // namespace game
