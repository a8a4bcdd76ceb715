#pragma once
// A still of the game's pictures as a phone shows them: tiles (one covered), the bar with a
// few items, the HUD pieces, the hand and the test theme, drawn by the engine's own renderer.

#include <string>

#include "engine/app/HeadlessApp.h"

namespace tools {

/// Builds the still in `app` (whose pictures are registered), renders it and writes `path`.
void WriteArtPreview(engine::HeadlessApp& app, const std::string& path);

}  // namespace tools
