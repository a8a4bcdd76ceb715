#pragma once
// Runs the game as the command line asks: headless or in a window, then the frame loop.

#include "game/cli/CommandLine.h"

namespace game {

/// The file in the data folder that the running game keeps locked, so that a second game on
/// the same folder is refused instead of tearing its files.
inline constexpr const char* kDataFolderLock = "orchard-trio.lock";

/// Runs the game to the end; returns the process's exit status: 2 for a bad path, script or
/// scene name (refused before the game starts); 1 when there is no display, another game uses
/// the data folder, a script failed or the last screenshot could not be written.
int Launch(const CommandLine& commandLine);

}  // namespace game
