#pragma once
// SelectionLab: a developer scene that shows the menu's level list and settings popups on the
// signed-in profile before the menu opens them: "btnLevels" opens the level list, "btnSettings"
// the settings. It is a game scene: opened without a profile it signs in first.

namespace game {

inline constexpr const char* kSelectionLabScene = "SelectionLab";

/// Registers the SelectionLab scene.
void RegisterSelectionLabScene();

}  // namespace game
