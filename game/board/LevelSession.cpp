#include "game/board/LevelSession.h"

namespace game {

namespace {
LevelSession* installedSession = nullptr;
}

void SetLevelSession(LevelSession* session) { installedSession = session; }

LevelSession* CurrentLevelSession() { return installedSession; }

}  // namespace game
