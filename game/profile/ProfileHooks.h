#pragma once
// The two calls the profile makes into layers above it: the "coin +" notice of the notice
// overlay and the cloud-save request of the services session. Each has exactly one call site
// here, so the profile code itself never names those layers. Main thread.

#include <cstdint>
#include <string_view>

namespace game {

/// Shows the merged "coin +" notice for a gain of `amount` coins (≥ 1).
void ShowCoinGainNotice(std::int64_t amount);
/// Asks the services session for a cloud save of the profile, with `reason` ("progress",
/// "level_complete", "purchase_result", "redeem_result"). The session ignores it while a cloud
/// document is being applied.
void RequestCloudSave(std::string_view reason);

}  // namespace game
