#pragma once
// The pieces the first scenes are built from: the orchard background, a canvas over it, and
// the menu's pictures, buttons and views on the "Sprite/Menu/…" art.

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game::menu {

/// The presets the menu's views and buttons play.
struct MenuPresets {
  std::shared_ptr<const engine::UIAnimationData> show = engine::UIAnimationData::Load("popup_show");
  std::shared_ptr<const engine::UIAnimationData> punch =
      engine::UIAnimationData::Load("button_punch");
};

/// The main camera with the orchard background fitted to the whole screen behind it.
engine::Camera* OrchardBackdrop();

/// The scene's UI root: a camera canvas on the 540×960 reference and its safe area.
engine::Transform& MenuCanvas(const std::string& name, int order);

/// An image of `sprite` on `go` that takes no taps (sliced when the picture has a border).
engine::Image* Picture(engine::GameObject* go, const std::string& sprite, bool sliced = false);

/// A horizontal bar on the track `bar` whose fill, the stretched child `fillName`, is returned
/// at `fill` (0–1).
engine::Image* ProgressBar(engine::GameObject* bar, const std::string& fillName, float fill);

/// Gives `go` a view that plays the show preset when shown.
void AddShowView(engine::GameObject* go, const MenuPresets& presets);

/// Makes `go` a kit button (with its show view) whose picture is `sprite`.
VelaUIButton* MenuButton(engine::GameObject* go, const std::string& sprite,
                         const MenuPresets& presets, bool sliced = false);

/// A round button `name` with `icon` on it.
VelaUIButton* RoundButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                          engine::Vec2 offset, const std::string& icon, const MenuPresets& presets);

/// A wide button `name` of `sprite` with a white caption in its child "txt" + caption's name.
VelaUIButton* WideButton(const std::string& name, engine::Transform& parent, engine::Vec2 anchor,
                         engine::Vec2 offset, engine::Vec2 size, const std::string& sprite,
                         const std::string& caption, int fontSize, const MenuPresets& presets);

}  // namespace game::menu
