#pragma once
// What the game registers with a new engine before its first frame: the drawing layers in
// their fixed order, the scenes by build index, the templates, and the persistent services
// that lower layers reach through their interfaces (the notice overlay).

namespace game {

/// The number of "FloorN" drawing layers; a board may have at most this many layers.
inline constexpr int kFloorLayerCount = 16;

/// Registers the drawing layers, every scene and template, installs the persistent services
/// and shows the profile's coin gains as notices. Call once per engine, before its first frame.
void RegisterGameContent();

}  // namespace game
