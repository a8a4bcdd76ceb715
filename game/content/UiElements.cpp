/*
 * Gives the scene builders a common way to assemble UI objects. Element places a rect, Panel and
 * Label add a picture or text, and TextInput and KitButton combine these into working controls,
 * with the sprite and presets taken from a UiKit. CameraCanvas and TitledScreen make the roots
 * that such elements hang under. Rt casts without checking, so every object passed to it must have
 * been created with a RectTransform.
 */
#include "game/content/UiElements.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeAreaFitter.h"
#include "game/display/VelaCanvasScaler.h"
#include "game/ui/notices/ItemNotification.h"

namespace game {

using namespace engine;

// Requests the sprite and the three presets each time it runs, so a builder makes one kit and
// passes it by reference to its helpers.
UiKit::UiKit()
    : rounded(ItemNotification::CreateRoundedBackground()),
      popupShow(UIAnimationData::Load("popup_show")),
      popupHide(UIAnimationData::Load("popup_hide")),
      punch(UIAnimationData::Load("button_punch")) {}

// Both anchors are the same point, which makes the size delta the element's actual size, whatever
// the parent's size. For example, anchor {0.5, 1} with offset {0, -44} puts the centre 44 units
// below the middle of the parent's top edge.
GameObject* Element(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                    Vec2 size) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  RectTransform& rt = Rt(go);
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(offset);
  return go;
}

Canvas* CameraCanvas(const std::string& name, const char* layer, int order, Vec2 reference) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name);
  auto* canvas = go->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
  canvas->sortingLayerName = layer;
  canvas->sortingOrder = order;
  auto* scaler = go->AddComponent<CanvasScaler>();
  scaler->referenceResolution = reference;
  go->AddComponent<VelaCanvasScaler>()->canvasScaler = scaler;
  return canvas;
}

// Returns the safe area rather than the canvas, so that elements added by the caller are fitted to
// it as the title is. The title covers the band from 19 to 69 units below the top, and content
// should start under that.
Transform& TitledScreen(const std::string& title) {
  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>()->referenceResolution = {540, 960};
  canvas->AddComponent<VelaCanvasScaler>();
  GameObject* safe = GameObject::CreateWith<RectTransform>("SafeArea", &canvas->transform());
  safe->AddComponent<SafeAreaFitter>();
  Transform& root = safe->transform();
  GameObject* titleLine = Element("title", root, {0.5f, 1}, {0, -44}, {500, 50});
  Label("txtTitle", titleLine->transform(), title, 34);
  return root;
}

Image* Panel(GameObject* go, const UiKit& kit, Color color, float radius) {
  auto* image = go->AddComponent<Image>();
  image->sprite = kit.rounded;
  image->type = Image::Type::Sliced;
  // A larger multiplier draws the 9-slice border smaller, so the radius goes in the divisor: 12
  // gives 1, and 24 gives 0.5 and corners twice as large. The radius must be above zero.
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

InputField* TextInput(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                      Vec2 size, const std::string& placeholder, int fontSize, const UiKit& kit) {
  GameObject* field = Element(name, parent, anchor, offset, size);
  Panel(field, kit, {0.92f, 0.9f, 0.84f, 1}, 12);
  auto* input = field->AddComponent<InputField>();
  // The text area leaves margins of 15 at the sides and 5 above and below, so a 360 × 60 field
  // gets a 330 × 50 area. Text and placeholder both fill it, which makes typed text start where
  // the placeholder did.
  GameObject* area =
      Element("Text", field->transform(), {0.5f, 0.5f}, {0, 0}, {size.x - 30, size.y - 10});
  input->textComponent = Label("txtCode", area->transform(), "", fontSize);
  // Label centres its text, so the alignment has to be set again afterwards, here and for the
  // placeholder.
  input->textComponent->SetAlignment(TextAnchor::MiddleLeft);
  input->placeholder =
      Label("Placeholder", area->transform(), placeholder, fontSize, {0.6f, 0.6f, 0.55f, 1});
  input->placeholder->SetAlignment(TextAnchor::MiddleLeft);
  return input;
}

VelaUIButton* KitButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                        Vec2 size, const std::string& caption, Color color, const UiKit& kit) {
  GameObject* go = Element(name, parent, anchor, offset, size);
  Panel(go, kit, color);
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = kit.punch;
  // Drops the first three letters of the name, so "btnClose" gets the child "txtClose". A name
  // shorter than three characters makes substr throw.
  Label("txt" + name.substr(3), go->transform(), caption, 20, Color::White());
  return button;
}

}  // namespace game
