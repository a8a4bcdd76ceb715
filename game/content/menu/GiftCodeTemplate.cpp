/*
 * Builds the gift-code panel in code and registers the builder as a resource template. The root is
 * a full-screen dimming image; a stretched child above it holds the panel, the code field and the
 * two buttons. Only the input field is wired here, to its own two labels, while the buttons get no
 * handlers. Object names serve as lookup paths, so renaming one breaks whoever searches for it.
 */
#include "game/content/menu/GiftCodeTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/UiElements.h"
#include "game/content/menu/MenuParts.h"
#include "game/content/popups/PopupParts.h"
#include "game/session/MenuManager.h"

namespace game::menu {

using namespace engine;

namespace {

constexpr Vec2 kPanelSize{500, 420};

GameObject* Stretched(const std::string& name, Transform& parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  Rt(go).StretchToParent();
  return go;
}

// Picture switches raycasts off, so they are switched on again here; otherwise the button's image
// would take no taps.
Button* PictureButton(const std::string& name, Transform& parent, Vec2 offset, Vec2 size,
                      const std::string& sprite, bool sliced) {
  GameObject* go = Element(name, parent, {0.5f, 0.5f}, offset, size);
  Picture(go, sprite, sliced)->raycastTarget = true;
  return go->AddComponent<Button>();
}

GameObject* BuildGiftCode(Transform* parent) {
  GameObject* root = GameObject::CreateWith<RectTransform>("OrbitSdkGiftCode", parent);
  Rt(root).StretchToParent();
  // The dim image covers the whole parent and takes raycasts, which keeps taps beside the panel
  // from reaching what lies behind it.
  auto* dim = root->AddComponent<Image>();
  dim->color = {0.16f, 0.1f, 0.05f, 0.55f};
  dim->raycastTarget = true;

  Transform& content = Stretched("OpenAnim", root->transform())->transform();
  const PopupKit kit;
  BuildPanel("bg", content, {0, 0}, kPanelSize, "Gift code", kit);
  GameObject* hint = Element("hint", content, {0.5f, 0.5f}, {0, 80}, {420, 40});
  Label("txtHint", hint->transform(), "Type the code you were given", 20);

  GameObject* field = Element("RedeemCodePanel", content, {0.5f, 0.5f}, {0, 20}, {400, 70});
  Picture(field, "Sprite/Menu/coin_plate", true)->raycastTarget = true;
  auto* input = field->AddComponent<InputField>();
  GameObject* area = Element("area", field->transform(), {0.5f, 0.5f}, {0, 2}, {350, 56});
  input->textComponent = Label("GiftCodeText", area->transform(), "", 28, Color::White());
  input->placeholder = Label("Placeholder", area->transform(), "CODE", 28, {1, 1, 1, 0.45f});

  Button* claim =
      PictureButton("ClaimBtn", content, {0, -100}, {260, 92}, "Sprite/Menu/btn_green", true);
  Label("txtClaim", claim->transform(), "Claim", 32, Color::White())->raycastTarget = false;
  // The offset counts from the panel's middle: half of 500 by 420 is (250, 210), and 20 less on
  // each axis gives (230, 190), near the top right corner. It follows kPanelSize when that
  // changes.
  Button* close = PictureButton("CloseBtn", content, {kPanelSize.x / 2 - 20, kPanelSize.y / 2 - 20},
                                {76, 80}, "Sprite/Menu/btn_round", false);
  Label("txtClose", close->transform(), "X", 34, Color::White())->raycastTarget = false;
  return root;
}

}  // namespace

void RegisterGiftCodeTemplate() {
  Resources::RegisterTemplate(MenuManager::GiftCodeTemplate, BuildGiftCode);
}

}  // namespace game::menu
