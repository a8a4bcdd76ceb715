/*
 * Passes each level event to one process-wide replaceable hook, or to the log while that hook is
 * empty.
 */
#include "game/session/LevelTelemetry.h"

#include <string>
#include <utility>

#include "engine/core/Debug.h"

namespace game {
namespace {

TrackLevelHook& Hook() {
  // Built on first use, so installing a sender never depends on static initialisation order.
  static TrackLevelHook hook;
  return hook;
}

}  // namespace

void SetTrackLevelHook(TrackLevelHook hook) { Hook() = std::move(hook); }

void TrackLevel(std::string_view name, int level) {
  if (Hook()) {
    Hook()(name, level);
    return;
  }
  engine::Debug::Log("TrackLevel " + std::string(name) + " {\"level\":" + std::to_string(level) +
                     "} (no telemetry sender installed)");
}

}  // namespace game
