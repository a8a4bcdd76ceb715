/*
 * Keeps a single non-owning pointer to the game scene for the whole program; the checked getter
 * logs the skipped call when the pointer is null, so callers only need to test the result.
 */
#include "game/board/LevelSession.h"

#include <string>

#include "engine/core/Debug.h"

namespace game {

namespace {
LevelSession* installedSession = nullptr;
}

void SetLevelSession(LevelSession* session) { installedSession = session; }

LevelSession* CurrentLevelSession() { return installedSession; }

LevelSession* CurrentLevelSessionFor(std::string_view call) {
  if (!installedSession)
    engine::Debug::Log("No game scene is playing this board: " + std::string(call) + " skipped");
  return installedSession;
}

}  // namespace game
