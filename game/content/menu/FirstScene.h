#pragma once
// The first scene (build index 0): where the game starts and where a sign-out restarts it. It
// makes the persistent sound and music services when none are alive (a sign-out destroyed
// them) and hands over to the loading scene.

namespace game::menu {

/// Registers the first scene; register it before every other scene.
void RegisterFirstScene();
/// Whether the first scene leaves the diagnostic log on (the developer's --log).
void SetFirstSceneKeepsLog(bool keep);

}  // namespace game::menu
