/*
 * Keeps one unowned pointer to the sound service, null until one is installed.
 */
#include "game/board/BoardSounds.h"

namespace game {

namespace {
BoardSounds* installedSounds = nullptr;
}

void SetBoardSounds(BoardSounds* sounds) { installedSounds = sounds; }

BoardSounds* CurrentBoardSounds() { return installedSounds; }

}  // namespace game
