#pragma once
// The loading scene "LoadScene": the orchard, the logo, and the progress view over the
// controller that waits for the services session and opens level 1 or the menu.

namespace game::menu {

/// Registers "LoadScene".
void RegisterLoadScene();

}  // namespace game::menu
