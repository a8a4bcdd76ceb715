#pragma once
// Small helpers the scene builders share to place UI objects: rect-transform elements, rounded
// panels, labels and kit buttons.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game {

/// The ink of labels on the builders' light panels, and the two button colours.
inline constexpr engine::Color kUiInk{0.22f, 0.27f, 0.16f, 1};
inline constexpr engine::Color kUiGreen{0.36f, 0.66f, 0.32f, 1};
inline constexpr engine::Color kUiOrange{0.95f, 0.62f, 0.25f, 1};

/// What the builders share: the rounded 9-slice picture and the presets.
struct UiKit {
  UiKit();
  std::shared_ptr<engine::Sprite> rounded;
  std::shared_ptr<const engine::UIAnimationData> popupShow;
  std::shared_ptr<const engine::UIAnimationData> popupHide;
  std::shared_ptr<const engine::UIAnimationData> punch;
};

/// The rect transform of a UI object (made with GameObject::CreateWith<RectTransform>).
inline engine::RectTransform& Rt(engine::GameObject* go) {
  return static_cast<engine::RectTransform&>(go->transform());
}

/// A UI object under `parent`, anchored at `anchor` of it, centred at `offset` with `size`.
engine::GameObject* Element(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                            engine::Vec2 offset, engine::Vec2 size);

/// A camera-space canvas named `name` drawn at `order` of sorting layer `layer`, scaled from the
/// `reference` resolution to the screen.
engine::Canvas* CameraCanvas(const std::string& name, const char* layer, int order,
                             engine::Vec2 reference);

/// A screen-space canvas on the 540×960 reference with a safe area titled `title`; returns the
/// safe area, the root of the screen's elements.
engine::Transform& TitledScreen(const std::string& title);

/// Gives `go` a rounded panel picture of `color` with corners of `radius` reference pixels.
engine::Image* Panel(engine::GameObject* go, const UiKit& kit, engine::Color color,
                     float radius = 16);

/// A centred label named `name` that fills `parent`.
engine::Text* Label(const std::string& name, engine::Transform& parent, const std::string& text,
                    int size, engine::Color color = kUiInk);

/// A single-line text input named `name` on a light panel, its text and `placeholder` at
/// `fontSize`, left-aligned.
engine::InputField* TextInput(const std::string& name, engine::Transform& parent,
                              engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size,
                              const std::string& placeholder, int fontSize, const UiKit& kit);

/// A kit button named `name` ("btnX") with a white caption in its child "txtX".
VelaUIButton* KitButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                        engine::Vec2 offset, engine::Vec2 size, const std::string& caption,
                        engine::Color color, const UiKit& kit);

}  // namespace game
