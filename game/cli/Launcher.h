#pragma once
// Runs the game as the command line asks: headless or in a window, then the frame loop.

#include "game/cli/CommandLine.h"

namespace game {

/// Runs the game to the end; returns the process's exit status (1 when there is no display or
/// a script failed, 2 for a bad script file or scene name).
int Launch(const CommandLine& commandLine);

}  // namespace game
