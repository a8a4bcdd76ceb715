#pragma once
// The menu scene "Menu": the orchard with the logo, the level caption and the play, level,
// shop, settings, chest and gift buttons, the coin display, the gift-code entry, the tester
// switch, the popups' canvas and the question Esc asks before quitting.

namespace game::menu {

/// Registers "Menu" (a game scene: it opens through the sign-in when no profile is bound) and
/// the gift-code template.
void RegisterMenuScene();

}  // namespace game::menu
