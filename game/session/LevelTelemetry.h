#pragma once
// Level telemetry ("level_start", "level_complete", "level_failed" with the level number). The
// services session sends it; it sits above the game scene, so it installs its sender here.
// Until one is installed each event is written to the log. Main thread.

#include <functional>
#include <string_view>

namespace game {

using TrackLevelHook = std::function<void(std::string_view name, int level)>;

/// Installs the sender of level events, replacing the previous one; null removes it.
void SetTrackLevelHook(TrackLevelHook hook);
/// Sends the event `name` for `level`, or logs it while no sender is installed.
void TrackLevel(std::string_view name, int level);

}  // namespace game
