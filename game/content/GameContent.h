#pragma once
// What the game registers with a new engine before its first frame: the drawing layers in
// their fixed order and the scenes by build index.

namespace game {

/// The number of "FloorN" drawing layers; a board may have at most this many layers.
inline constexpr int kFloorLayerCount = 16;

/// Registers the drawing layers and every scene, and shows the profile's coin gains as notices.
/// Call once per engine.
void RegisterGameContent();

}  // namespace game
