/*
 * Supplies the shared building blocks of the loading scene and the menu, from the backdrop and
 * canvas down to single buttons. The helpers stack: Picture adds an image, MenuButton adds the
 * button components and a show view to it, and RoundButton and WideButton create the object and
 * decorate it. Images start without raycasts, and the helpers that make something tappable turn
 * them on again.
 */
#include "game/content/menu/MenuParts.h"

#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeAreaFitter.h"
#include "game/content/MainCamera.h"
#include "game/content/UiElements.h"
#include "game/display/BackgroundFitAll.h"
#include "game/ui/kit/VelaUIView.h"

namespace game::menu {

using namespace engine;

Camera* OrchardBackdrop() {
  Camera* camera = CreateMainCamera({1, 0.95f, 0.84f, 1});
  GameObject* background = GameObject::Create("background");
  auto* picture = background->AddComponent<SpriteRenderer>();
  picture->sprite = Resources::LoadSprite("Sprite/Menu/menu_bg");
  // A very low order keeps the background behind other sprites of its sorting layer.
  picture->sortingOrder = -1000;
  background->AddComponent<BackgroundFitAll>()->cameraBG = camera;
  return camera;
}

// Returns the safe area, not the canvas. Content placed under it stays inside the fitted area, and
// code that needs the canvas itself goes through the parent.
Transform& MenuCanvas(const std::string& name, int order) {
  Canvas* canvas = CameraCanvas(name, "Default", order, {540, 960});
  GameObject* safe = GameObject::CreateWith<RectTransform>("SafeArea", &canvas->transform());
  Rt(safe).StretchToParent();
  safe->AddComponent<SafeAreaFitter>();
  return safe->transform();
}

Image* Picture(GameObject* go, const std::string& sprite, bool sliced) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(sprite);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  // A sliced picture may stretch to any rectangle, so its aspect is kept only in the simple case.
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

Image* ProgressBar(GameObject* bar, const std::string& fillName, float fill) {
  Picture(bar, "Sprite/HUD/star_bar_bg", true);
  GameObject* child = GameObject::CreateWith<RectTransform>(fillName, &bar->transform());
  Rt(child).StretchToParent();
  Image* progress = Picture(child, "Sprite/HUD/star_bar_fill", true);
  // Picture has just set the type to Sliced, so Filled must come after it. Passing true there
  // still matters, as it leaves preserveAspect off and lets the fill cover the whole track. A fill
  // of 0.25 then shows a quarter of the width.
  progress->type = Image::Type::Filled;
  progress->fillMethod = Image::FillMethod::Horizontal;
  progress->fillAmount = fill;
  return progress;
}

void AddShowView(GameObject* go, const MenuPresets& presets) {
  auto* view = go->AddComponent<VelaUIView>();
  view->UseShowBehavior = true;
  view->ShowBehavior.uIAnimationData = presets.show;
}

VelaUIButton* MenuButton(GameObject* go, const std::string& sprite, const MenuPresets& presets,
                         bool sliced) {
  Picture(go, sprite, sliced)->raycastTarget = true;
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  // The punch data is shared through the preset's pointer, so buttons made from one MenuPresets
  // use the same animation object.
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = presets.punch;
  AddShowView(go, presets);
  return button;
}

VelaUIButton* RoundButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                          const std::string& icon, const MenuPresets& presets) {
  GameObject* go = Element(name, parent, anchor, offset, {96, 102});
  VelaUIButton* button = MenuButton(go, "Sprite/Menu/btn_round", presets);
  // The icon keeps its raycasts off, so a tap on it goes to the round button beneath.
  Picture(Element("icon", go->transform(), {0.5f, 0.5f}, {0, 4}, {60, 60}), icon);
  return button;
}

VelaUIButton* WideButton(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset,
                         Vec2 size, const std::string& sprite, const std::string& caption,
                         int fontSize, const MenuPresets& presets) {
  GameObject* go = Element(name, parent, anchor, offset, size);
  VelaUIButton* button = MenuButton(go, sprite, presets, true);
  // The child's name comes from the caption: "Play" gives "txtPlay". Changing the wording
  // therefore also changes the name it can be found by.
  Label("txt" + caption, go->transform(), caption, fontSize, Color::White())->raycastTarget = false;
  return button;
}

}  // namespace game::menu
