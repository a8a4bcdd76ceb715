#pragma once
// The menu's popups, on their own canvas over the menu.

namespace engine {
class Transform;
}

namespace game {

class MenuManager;

/// Builds the menu's popups under `canvas` and wires them to `menu`'s popup fields.
void BuildMenuPopups(MenuManager& menu, engine::Transform& canvas);

}  // namespace game
