/*
 * Builds the logo picture with its title as a child, so moving or animating the returned object
 * carries both.
 */
#include "game/content/menu/MenuLogo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/UiElements.h"
#include "game/content/menu/MenuParts.h"

namespace game::menu {

using namespace engine;

GameObject* GameLogo(Transform& parent, Vec2 offset) {
  GameObject* logo = Element("logo", parent, {0.5f, 0.5f}, offset, {440, 260});
  // The image sits on the returned object itself, where the menu scene fetches it with
  // GetComponent.
  Picture(logo, "Sprite/Menu/logo");
  GameObject* title = Element("title", logo->transform(), {0.5f, 0}, {0, 72}, {400, 80});
  Text* text = Label("txtTitle", title->transform(), kGameTitle, 50, Color::White());
  text->SetFontStyle(FontStyle::Bold);
  text->raycastTarget = false;
  return logo;
}

}  // namespace game::menu
