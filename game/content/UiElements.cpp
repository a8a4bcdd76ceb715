#include "game/content/UiElements.h"

#include "engine/ui/Button.h"
#include "game/ui/notices/ItemNotification.h"

namespace game {

using namespace engine;

UiKit::UiKit()
    : rounded(ItemNotification::CreateRoundedBackground()),
      popupShow(UIAnimationData::Load("popup_show")),
      popupHide(UIAnimationData::Load("popup_hide")),
      punch(UIAnimationData::Load("button_punch")) {}

GameObject* Element(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                    Vec2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  RectTransform& rt = Rt(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return go;
}

Image* Panel(GameObject* go, const UiKit& kit, Color color, float radius) {
  auto* image = go->AddComponent<Image>();
  image->sprite = kit.rounded;
  image->type = Image::Type::Sliced;
  image->pixelsPerUnitMultiplier = 12 / radius;
  image->color = color;
  return image;
}

Text* Label(const std::string& name, Transform& parent, const std::string& text, int size,
            Color color) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  Rt(go).StretchToParent();
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->color = color;
  return t;
}

VelaUIButton* KitButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                        Vec2 size, const std::string& caption, Color color, const UiKit& kit) {
  GameObject* go = Element(name, parent, anchor, offset, size);
  Panel(go, kit, color);
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = kit.punch;
  Label("txt" + name.substr(3), go->transform(), caption, 20, Color::White());
  return button;
}

}  // namespace game
