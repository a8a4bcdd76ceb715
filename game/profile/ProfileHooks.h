#pragma once
// What the profile tells the layers above it, and asks of them, without naming them: a coin gain
// to show, a request for a cloud save, and the level the game scene is playing. The profile calls
// these functions; the layer that handles one installs its handler at start (the notices show
// coin gains, the services session saves to the cloud, the game scene answers for its level).
// Until then a coin gain shows nothing, a cloud-save request writes a log line and no level is
// being played. Main thread.

#include <cstdint>
#include <functional>
#include <string_view>

namespace game {

using CoinGainHook = std::function<void(std::int64_t amount)>;
using CloudSaveHook = std::function<void(std::string_view reason)>;
using PlayingLevelHook = std::function<int()>;

/// Installs the handler of coin gains, replacing the previous one; null removes it.
void SetCoinGainHook(CoinGainHook hook);
/// Installs the handler of cloud-save requests, replacing the previous one; null removes it.
void SetCloudSaveHook(CloudSaveHook hook);

/// Installs the source of the level being played, replacing the previous one; null removes it.
void SetPlayingLevelHook(PlayingLevelHook hook);

/// Reports that the balance grew by `amount` (≥ 1) to the installed coin-gain handler.
void ShowCoinGain(std::int64_t amount);
/// Asks for a cloud save of the profile, with `reason` ("progress", "level_complete",
/// "purchase_result", "redeem_result"). The services session ignores it while a cloud document
/// is being applied; without a handler it writes "Cloud save requested: REASON" to the log.
void RequestCloudSave(std::string_view reason);
/// The level the game scene is playing (1-based), or 0 when no game scene is installed.
int PlayingLevel();

}  // namespace game
