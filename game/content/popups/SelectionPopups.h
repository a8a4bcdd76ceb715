#pragma once
// The menu's level list and settings popups, built in code under a canvas the menu provides.
// Every object a popup field references carries that field's name.

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class LevelPopup;
class SettingPopup;

/// Builds the level list (object "levelPopup", inactive) under `canvas`.
LevelPopup* BuildLevelPopup(engine::Transform& canvas);
/// Builds the settings (object "settingPopup", inactive) under `canvas`.
SettingPopup* BuildSettingPopup(engine::Transform& canvas);

}  // namespace game
