/*
 * Turns names, offsets and sizes into the objects that popups are assembled from. The builders
 * make an element, put images or text on it and return what the caller has to wire up. Button
 * builders draw the face first and then pass the object to MakeButton, which adds the click
 * handling and the show view from the PopupKit presets. Child order is also drawing order, so
 * backgrounds and shadows are created before what lies on them.
 */
#include "game/content/popups/PopupParts.h"

#include "engine/io/Resources.h"
#include "engine/render/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/content/UiElements.h"

namespace game {

using namespace engine;

namespace {

constexpr float kButtonHeight = 92;
/// The wide button pictures are 112 pixels tall: their slices scale with the button's height.
constexpr float kButtonPictureHeight = 112;
// With the picture height below, this gives the ribbon a multiplier of 124 / 96, about 1.29, so
// its slices shrink as much as its height does.
constexpr float kRibbonHeight = 96;
constexpr float kRibbonPictureHeight = 124;
constexpr float kCloseSide = 84;

const char* PictureOf(ButtonColour colour) {
  switch (colour) {
    case ButtonColour::Green:
      return "Sprite/Popup/btn_green";
    case ButtonColour::Orange:
      return "Sprite/Popup/btn_orange";
    case ButtonColour::Blue:
      return "Sprite/Popup/btn_blue";
    case ButtonColour::Red:
      break;
  }
  // Red leaves the switch to end here, so the function returns a path whatever the value. Without
  // a default label, compilers can warn when a new colour has no case.
  return "Sprite/Popup/btn_red";
}

GameObject* Centred(const std::string& name, Transform& parent, Vec2 offset, Vec2 size) {
  return Element(name, parent, {0.5f, 0.5f}, offset, size);
}

GameObject* FullScreen(const std::string& name, Transform& parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  Rt(go).StretchToParent();
  return go;
}

// A larger multiplier draws the picture's borders smaller. Callers pass picture height over
// element height: a 112 pixel button drawn 92 high gets about 1.22, which keeps its corners in
// proportion.
Image* Sliced(GameObject* go, const char* path, float multiplier) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(path);
  image->type = Image::Type::Sliced;
  image->pixelsPerUnitMultiplier = multiplier;
  return image;
}

// White text with a soft ink drop under it, readable on every button colour.
Text* Caption(const std::string& name, Transform& parent, Vec2 offset, Vec2 size,
              const std::string& text, int fontSize) {
  // Created first so that it lies behind the white text, 3 units lower. It is a label of its own,
  // and only the white one carries the given name and is returned.
  BuildLabel("shadow", parent, offset + Vec2{0, -3}, size, text, fontSize,
             {0.23f, 0.13f, 0.06f, 0.45f});
  return BuildLabel(name, parent, offset, size, text, fontSize, Color::White());
}

}  // namespace

PopupKit::PopupKit()
    : show(UIAnimationData::Load("popup_show")),
      hide(UIAnimationData::Load("popup_hide")),
      buttonShow(UIAnimationData::Load("popup_button_show")),
      punch(UIAnimationData::Load("button_punch")) {}

PopupRoot BuildPopupRoot(const std::string& name, Transform& canvas) {
  GameObject* root = FullScreen(name, canvas);
  GameObject* dim = FullScreen("dim", root->transform());
  dim->AddComponent<Image>()->sprite = Resources::LoadSprite("Sprite/Popup/dim");
  GameObject* content = FullScreen("content", root->transform());
  GameObject* lockGroup = FullScreen("lockGroup", root->transform());
  // Fully transparent: the image is there only to give the object something that catches taps.
  lockGroup->AddComponent<Image>()->color = {1, 1, 1, 0};
  lockGroup->SetActive(false);
  return {root, &content->transform(), lockGroup};
}

PopupPanel BuildPanel(const std::string& name, Transform& parent, Vec2 offset, Vec2 size,
                      const std::string& title, const PopupKit& kit) {
  GameObject* panel = Centred(name, parent, offset, size);
  Sliced(panel, "Sprite/Popup/panel", 1);
  auto* view = panel->AddComponent<VelaUIView>();
  view->UseShowBehavior = true;
  view->ShowBehavior.uIAnimationData = kit.show;
  view->UseHideBehavior = true;
  view->HideBehavior.uIAnimationData = kit.hide;
  Text* text = nullptr;
  if (!title.empty()) {
    // Anchored to the middle of the panel's top edge and 28 units wider on each side: a 470 wide
    // panel gets a 526 wide ribbon.
    GameObject* ribbon =
        Element("ribbon", panel->transform(), {0.5f, 1}, {0, -6}, {size.x + 56, kRibbonHeight});
    Sliced(ribbon, "Sprite/Popup/ribbon", kRibbonPictureHeight / kRibbonHeight)->raycastTarget =
        false;
    // Stays null when there is no title, so callers must check it before changing the text.
    text = Caption("txtTitle", ribbon->transform(), {0, 8}, {size.x - 60, 60}, title, 34);
  }
  return {panel, view, text};
}

VelaUIButton* BuildWideButton(const std::string& name, Transform& parent, Vec2 offset, float width,
                              const std::string& caption, ButtonColour colour, const PopupKit& kit,
                              const std::string& icon) {
  GameObject* go = Centred(name, parent, offset, {width, kButtonHeight});
  Sliced(go, PictureOf(colour), kButtonPictureHeight / kButtonHeight);
  VelaUIButton* button = MakeButton(go, kit);
  // A leading "btn" is swapped for "txt", so "btnHome" gives "txtHome". A name without that prefix
  // is kept whole behind "txt".
  const std::string textName = "txt" + (name.rfind("btn", 0) == 0 ? name.substr(3) : name);
  float textX = 0;
  if (!icon.empty()) {
    // The offset is from the button's centre: at width 320 the icon sits at x = -112, and its 52
    // units leave 22 free to the button's left edge. The caption then moves 24 to the right to
    // make room.
    BuildPicture("icon", go->transform(), {-width / 2 + 48, 4}, {52, 52}, "Sprite/Popup/" + icon);
    textX = 24;
  }
  Caption(textName, go->transform(), {textX, 4}, {width - 60, 60}, caption, 30);
  return button;
}

VelaUIButton* BuildIconButton(const std::string& name, Transform& parent, Vec2 offset, float side,
                              const std::string& icon, ButtonColour colour, const PopupKit& kit,
                              const std::string& iconName) {
  GameObject* go = Centred(name, parent, offset, {side, side});
  // Same rule as for the wide buttons, with 15% smaller corners to suit the square face: a side of
  // 118 gives 112 / 118 * 1.15, about 1.09.
  Sliced(go, PictureOf(colour), kButtonPictureHeight / side * 1.15f);
  VelaUIButton* button = MakeButton(go, kit);
  BuildPicture(iconName, go->transform(), {0, 3}, {side * 0.62f, side * 0.62f},
               "Sprite/Popup/" + icon);
  return button;
}

VelaUIButton* BuildCloseButton(const std::string& name, Transform& panel, const PopupKit& kit) {
  // Placed from the panel's top right corner, 18 units inwards on both axes. The height follows
  // the 110 to 118 proportion, so 84 wide becomes about 90 high.
  GameObject* go = Element(name, panel, {1, 1}, {-18, -18}, {kCloseSide, kCloseSide * 118 / 110});
  auto* face = go->AddComponent<Image>();
  face->sprite = Resources::LoadSprite("Sprite/Popup/btn_close");
  face->preserveAspect = true;
  return MakeButton(go, kit);
}

Image* BuildPicture(const std::string& name, Transform& parent, Vec2 offset, Vec2 size,
                    const std::string& path) {
  GameObject* go = Centred(name, parent, offset, size);
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(path);
  image->preserveAspect = true;
  // Taps reach whatever lies behind, such as the button face under an icon. A caller that wants
  // the picture itself tapped must turn this on again, as BuildStarChestButton does.
  image->raycastTarget = false;
  return image;
}

Text* BuildLabel(const std::string& name, Transform& parent, Vec2 offset, Vec2 size,
                 const std::string& text, int fontSize, Color colour) {
  GameObject* go = Centred(name, parent, offset, size);
  auto* label = go->AddComponent<Text>();
  label->SetFontStyle(FontStyle::Bold);
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetAlignment(TextAnchor::MiddleCenter);
  label->color = colour;
  label->raycastTarget = false;
  return label;
}

// Expects an object that already has the image that is to be tapped. The view it adds is not
// returned; callers that need it fetch it with GetComponent, as CollectButton does.
VelaUIButton* MakeButton(GameObject* go, const PopupKit& kit) {
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = kit.punch;
  AddShowView(*go, kit.buttonShow);
  return button;
}

// Adds a new view on every call, so call it once per object. It sets no hide preset, which is why
// BuildPanel sets up its own view.
VelaUIView* AddShowView(GameObject& object, const std::shared_ptr<const UIAnimationData>& preset) {
  auto* view = object.AddComponent<VelaUIView>();
  view->UseShowBehavior = true;
  view->ShowBehavior.uIAnimationData = preset;
  return view;
}

}  // namespace game
