#pragma once
// The parts every popup is built from, in the shared popup look ("Sprite/Popup/…",
// game/art/PopupArt.h): a full-screen popup root with its dim and its input-blocking
// lockGroup, a cream panel under a title ribbon, wide kit buttons with a caption and an
// optional icon, the round close button, pictures and labels. Each part is named as given, so
// that scripts and the controllers' fields find it. Sizes and offsets are canvas units of the
// 540 × 960 popup canvas; offsets are from the centre of the parent.
//
//   PopupKit kit;                                   // once per build: loads the presets
//   PopupRoot root = BuildPopupRoot("winPopup", canvas);
//   PopupPanel panel = BuildPanel("popupReward", *root.content, {0, 40}, {460, 520}, "Level 5",
//   kit); VelaUIButton* next = BuildWideButton("btnNextLevel", panel.transform(), {0, -180}, 300,
//                                        "Next", ButtonColour::Green, kit, "icon_next");
//   ...
//   root.root->SetActive(false);                    // after the screen component is added

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

/// The presets the parts use, loaded once per build.
struct PopupKit {
  PopupKit();
  std::shared_ptr<const engine::UIAnimationData> show;        ///< panels in ("popup_show")
  std::shared_ptr<const engine::UIAnimationData> hide;        ///< panels out ("popup_hide")
  std::shared_ptr<const engine::UIAnimationData> buttonShow;  ///< buttons in ("popup_button_show")
  std::shared_ptr<const engine::UIAnimationData> punch;       ///< a click ("button_punch")
};

enum class ButtonColour { Green, Orange, Blue, Red };

struct PopupRoot {
  engine::GameObject* root;       ///< the popup object: its screen component goes here
  engine::Transform* content;     ///< where panels go: over the dim, under the lockGroup
  engine::GameObject* lockGroup;  ///< full screen over everything, swallows taps; inactive
};

/// A full-screen popup `name` under `canvas`: children "dim" (the shade, which also keeps
/// taps from the HUD and board behind), "content" and "lockGroup", in that order.
PopupRoot BuildPopupRoot(const std::string& name, engine::Transform& canvas);

struct PopupPanel {
  engine::GameObject* panel;
  VelaUIView* view;     ///< show and hide presets set
  engine::Text* title;  ///< the ribbon's text "txtTitle"; null without a ribbon
  engine::Transform& transform() const { return panel->transform(); }
};

/// A cream panel `name` of `size` at `offset` with its view, and the title ribbon across its
/// top edge reading `title` (no ribbon when it is empty).
PopupPanel BuildPanel(const std::string& name, engine::Transform& parent, engine::Vec2 offset,
                      engine::Vec2 size, const std::string& title, const PopupKit& kit);

/// A wide kit button `name` ("btnX") of `width` × 92 at `offset`, with a view (show preset),
/// its white caption in "txtX" and, when `icon` names a "Sprite/Popup/" picture, that icon at
/// its left.
VelaUIButton* BuildWideButton(const std::string& name, engine::Transform& parent,
                              engine::Vec2 offset, float width, const std::string& caption,
                              ButtonColour colour, const PopupKit& kit,
                              const std::string& icon = "");

/// A square kit button `name` of `side` at `offset` showing the picture `icon`
/// ("Sprite/Popup/…") on a `colour` face, with a view; the icon is the button's child
/// `iconName` (an Image, for switches that change it).
VelaUIButton* BuildIconButton(const std::string& name, engine::Transform& parent,
                              engine::Vec2 offset, float side, const std::string& icon,
                              ButtonColour colour, const PopupKit& kit,
                              const std::string& iconName = "icon");

/// The round close button `name` on the top right corner of `panel`, with a view.
VelaUIButton* BuildCloseButton(const std::string& name, engine::Transform& panel,
                               const PopupKit& kit);

/// The picture `path` on a new element `name` of `size` at `offset`, aspect kept; it takes no
/// taps.
engine::Image* BuildPicture(const std::string& name, engine::Transform& parent, engine::Vec2 offset,
                            engine::Vec2 size, const std::string& path);

/// A bold centred label `name` of `size` at `offset`, in the panels' ink unless `colour` says.
engine::Text* BuildLabel(const std::string& name, engine::Transform& parent, engine::Vec2 offset,
                         engine::Vec2 size, const std::string& text, int fontSize,
                         engine::Color colour = {0.36f, 0.23f, 0.13f, 1});

/// Makes `go` a kit button: the click punch, and a view that pops it in.
VelaUIButton* MakeButton(engine::GameObject* go, const PopupKit& kit);

/// Adds a view with the show preset `preset` to `object` (stars, captions that animate in).
VelaUIView* AddShowView(engine::GameObject& object,
                        const std::shared_ptr<const engine::UIAnimationData>& preset);

}  // namespace game
