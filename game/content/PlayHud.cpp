/*
 * Builds the level screen's interface in code and hands its parts to GamePlayManager by filling in
 * that object's fields. BuildPlayHud makes one camera canvas for the first tutorial and another
 * for the HUD, then adds the bar marker, header, footer and tap blocker in turn. Small helpers put
 * together the pictures, labels, buttons and overlays. The order of creation matters, because
 * later siblings lie over earlier ones.
 */
#include "game/content/PlayHud.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/content/UiElements.h"
#include "game/levels/BoardGeometry.h"
#include "game/session/ButtonItemLockManager.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/screens/StarGroup.h"

namespace game {

using namespace engine;

namespace {

constexpr Vec2 kReference{540, 960};
constexpr Color kInk{0.29f, 0.2f, 0.12f, 1};
constexpr Color kShade{0.1f, 0.07f, 0.04f, 0.6f};
constexpr Color kClear{1, 1, 1, 0};
/// Tutorial messages sit over the lower edge of the board, above the bar.
constexpr float kPanelY = -150;

/// Canvas units per world unit: the canvas is as tall as the camera's view.
constexpr float kUnitsPerWorld = kReference.y / (2 * levels::kCameraHalfHeight);

// Loaded once per HUD and passed down by reference, so the views and buttons are given the same
// animation data instead of loading it one by one.
struct Presets {
  std::shared_ptr<const UIAnimationData> show = UIAnimationData::Load("popup_show");
  std::shared_ptr<const UIAnimationData> punch = UIAnimationData::Load("button_punch");
};

// Stretches to the parent, whatever its size: a booster's background fills its 112-unit button,
// and only under a full-screen parent does the result cover the screen.
GameObject* FullScreen(const std::string& name, Transform& parent) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  Rt(go).StretchToParent();
  return go;
}

// A sliced picture is meant to stretch to its box, so the aspect ratio is kept for simple ones
// only. Taps pass through unless the caller turns raycastTarget back on, as the pause button does.
Image* Picture(GameObject* go, const std::string& path, bool sliced = false) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(path);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

Text* Label(GameObject* go, const std::string& text, int size, Color color = kInk) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->color = color;
  // A label lies over a button or panel and must not catch the taps meant for it.
  t->raycastTarget = false;
  return t;
}

void AddView(GameObject* go, const Presets& presets) {
  auto* view = go->AddComponent<VelaUIView>();
  view->UseShowBehavior = true;
  view->ShowBehavior.uIAnimationData = presets.show;
}

// Adds no image of its own. The caller puts one that takes taps on the same object: the pause
// button's picture, or a booster's transparent one.
VelaUIButton* KitButton(GameObject* go, const Presets& presets) {
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = presets.punch;
  AddView(go, presets);
  return button;
}

/// A dimmed full-screen overlay with a message panel at `panelY` (canvas units from the centre).
GameObject* TutorialOverlay(const std::string& name, Transform& parent, const std::string& message,
                            float panelY, bool blocksTaps) {
  GameObject* overlay = FullScreen(name, parent);
  auto* shade = overlay->AddComponent<Image>();
  shade->color = kShade;
  // When true, the shade keeps taps from what lies under it. The first tutorial passes false
  // because the player has to tap the tiles through it.
  shade->raycastTarget = blocksTaps;
  GameObject* panel = Element("panel", overlay->transform(), {0.5f, 0.5f}, {0, panelY}, {440, 110});
  Picture(panel, "Sprite/HUD/tut_panel", true);
  GameObject* text = FullScreen("txtMessage", panel->transform());
  Label(text, message, 24);
  overlay->SetActive(false);
  return overlay;
}

// Non-owning pointers to the parts that BuildFooter copies into the controller's fields; the
// objects themselves belong to the scene.
struct BoosterParts {
  VelaUIButton* button;
  Text* count;
  GameObject* add;
  GameObject* background;
};

// The suffix goes into the object names, so "Undo" gives btnUndo, objUndoBG, txtUndoCount and
// txtUndoAdd, while icon picks the sprite, here icon_undo. The x offset is measured from the
// middle of the parent's bottom edge.
BoosterParts BoosterButton(const std::string& suffix, const std::string& icon, Transform& parent,
                           float x, const Presets& presets) {
  GameObject* go = Element("btn" + suffix, parent, {0.5f, 0}, {x, 84}, {112, 112});
  // The visible pictures are children with raycastTarget off, so this transparent image on the
  // button's own object is there to receive the taps over the full 112-unit square.
  auto* hit = go->AddComponent<Image>();
  hit->color = kClear;
  VelaUIButton* button = KitButton(go, presets);

  GameObject* background = FullScreen("obj" + suffix + "BG", go->transform());
  Picture(background, "Sprite/HUD/btn_booster");
  GameObject* open = Element("icon", go->transform(), {0.5f, 0.5f}, {0, 0}, {64, 64});
  Picture(open, "Sprite/HUD/icon_" + icon);
  GameObject* locked = Element("lock", go->transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
  Picture(locked, "Sprite/HUD/lock");

  GameObject* countBadge =
      Element("txt" + suffix + "Count", go->transform(), {1, 1}, {-14, -14}, {40, 40});
  Picture(countBadge, "Sprite/HUD/badge_count");
  // The number sits on the same object as its badge, so hiding that object hides both.
  Text* count = Label(countBadge, "0", 22, Color::White());
  GameObject* add = Element("txt" + suffix + "Add", go->transform(), {1, 1}, {-14, -14}, {40, 40});
  Picture(add, "Sprite/HUD/badge_add");
  // The plus badge occupies the same corner as the count, so it starts hidden.
  add->SetActive(false);
  GameObject* invite = Element("addObj", go->transform(), {0.5f, 0.5f}, {0, 0}, {56, 56});
  Picture(invite, "Sprite/HUD/badge_add");

  // The open icon, the lock and the invite badge overlap at the button's centre; they are handed
  // over here sorted by the state they stand for.
  auto* look = go->AddComponent<ButtonItemLockManager>();
  look->listObj_Opens = {open};
  look->listObj_Locks = {locked};
  look->addObj = invite;
  return {button, count, add, background};
}

StarGroup* BuildStarGroup(Transform& parent, const Presets& presets) {
  // The meter is laid out on a bar of the star score's width and scaled to fit the header.
  GameObject* go = Element("starGroup", parent, {0.5f, 1}, {0, -96}, {StarScore::kBarWidth, 40});
  // Scaling instead of resizing keeps positions inside the meter in units of the star score's bar.
  // A 72-unit star comes out about 40 units wide (72 x 0.56 = 40.32).
  go->transform().SetLocalScale({0.56f, 0.56f, 1});
  Picture(go, "Sprite/HUD/star_bar_bg", true);
  auto* meter = go->AddComponent<StarGroup>();
  AddView(go, presets);

  GameObject* fill = FullScreen("imgProgress", go->transform());
  Image* bar = Picture(fill, "Sprite/HUD/star_bar_fill", true);
  // Replaces the Sliced type that Picture has just set, so that a share of the width can be shown.
  // Asking Picture for a sliced image still matters, because it turns preserveAspect off and lets
  // the fill cover the whole bar.
  bar->type = Image::Type::Filled;
  bar->fillMethod = Image::FillMethod::Horizontal;
  meter->imgProgress = bar;

  meter->spriteStar_Normal = Resources::LoadSprite("Sprite/HUD/star_on");
  meter->spriteStar_Dark = Resources::LoadSprite("Sprite/HUD/star_off");
  // The stars are all created at the bar's centre. Their order in listStars follows their names,
  // so index 0 is star1.
  for (int i = 0; i < 3; ++i) {
    GameObject* star =
        Element("star" + std::to_string(i + 1), go->transform(), {0.5f, 0.5f}, {0, 0}, {72, 72});
    Image* picture = Picture(star, "Sprite/HUD/star_on");
    picture->sprite = meter->spriteStar_Normal;
    meter->listStars.push_back(picture);
  }
  return meter;
}

void BuildHeader(GamePlayManager& c, Transform& root, const Presets& presets) {
  GameObject* pause = Element("btnPause", root, {0, 1}, {52, -52}, {76, 76});
  // Picture turns taps off, and here the picture itself is the button's tap area.
  Picture(pause, "Sprite/HUD/btn_pause")->raycastTarget = true;
  c.btnPause = KitButton(pause, presets);

  GameObject* caption = Element("txtLevel", root, {0.5f, 1}, {0, -44}, {220, 50});
  Picture(caption, "Sprite/HUD/level_caption", true);
  c.txtLevel = Label(caption, "Level: 1", 26, Color::White());
  AddView(caption, presets);

  c.starGroup = BuildStarGroup(root, presets);
}

void BuildFooter(GamePlayManager& c, Transform& root, const Presets& presets) {
  // Children in this order: the footer, then undo, suggest and shuffle at sibling indices 1–3,
  // then the booster tutorials' overlays, over which a tutorial raises its button.
  GameObject* group = FullScreen("footerGroup", root);
  GameObject* footer = Element("bgFooter", group->transform(), {0.5f, 0}, {0, 84}, {540, 168});
  // Across the whole width on screens wider than the 540-unit reference.
  Rt(footer).SetAnchors({0, 0}, {1, 0});
  // The anchors now span the parent's width, so the size delta's x is the difference from that
  // width and 0 means exactly as wide. The vertical anchors coincide, so 168 is still a plain
  // height. The anchors change first because they decide how the size is read.
  Rt(footer).SetSizeDelta({0, 168});
  Picture(footer, "Sprite/HUD/footer", true);
  AddView(footer, presets);
  c.bgFooter = footer;

  // Centres 150 units apart leave gaps of 38 between the 112-unit buttons.
  BoosterParts undo = BoosterButton("Undo", "undo", group->transform(), -150, presets);
  c.btnUndo = undo.button;
  c.txtUndoCount = undo.count;
  c.txtUndoAdd = undo.add;
  c.objUndoBG = undo.background;
  BoosterParts suggest = BoosterButton("Suggest", "suggest", group->transform(), 0, presets);
  c.btnSuggest = suggest.button;
  c.txtSuggestCount = suggest.count;
  c.txtSuggestAdd = suggest.add;
  c.objSuggestBG = suggest.background;
  BoosterParts shuffle = BoosterButton("Shuffle", "shuffle", group->transform(), 150, presets);
  c.btnShuffle = shuffle.button;
  c.txtShuffleCount = shuffle.count;
  c.txtShuffleAdd = shuffle.add;
  c.objShuffleBG = shuffle.background;

  c.tut2Obj = TutorialOverlay("tut2Obj", group->transform(),
                              "Tap Undo to take the last tile back to the board.", kPanelY, true);
  c.tut3Obj = TutorialOverlay("tut3Obj", group->transform(),
                              "Tap Suggest: it sends tiles that make a triple.", kPanelY, true);
  c.tut4Obj = TutorialOverlay("tut4Obj", group->transform(),
                              "Tap Shuffle to deal new pictures to the tiles.", kPanelY, true);
}

}  // namespace

void BuildPlayHud(GamePlayManager& c) {
  Presets presets;
  // The first tutorial's shade lies under the guided tiles and the bar, and lets taps through.
  Canvas* tutorial = CameraCanvas("Tut1Canvas", "TutUI", -100, kReference);
  c.tut1Obj =
      TutorialOverlay("tut1Obj", tutorial->transform(),
                      "Tap the tiles the hand shows to send them to the bar.", kPanelY, false);

  // On the same sorting layer as the tutorial canvas, order 100 against -100 puts the HUD above
  // the tutorial's shade.
  Canvas* hud = CameraCanvas("HUD", "TutUI", 100, kReference);
  Transform& root = hud->transform();

  // Marks the bar's place: its world position is where the board puts its bar.
  GameObject* marker =
      Element("slotBGTranform", root, {0.5f, 0},
              {0, (levels::kSlotBarY + levels::kCameraHalfHeight) * kUnitsPerWorld}, {0, 0});
  // The marker is anchored to the bottom edge, which for a camera centred at y = 0 is world y
  // -kCameraHalfHeight. Adding the half-height therefore gives the bar's distance from that edge,
  // which is then scaled to canvas units. A bar at world y 0 would land at 480, half of the
  // 960-unit reference height.
  c.slotBGTranform = &marker->transform();

  BuildHeader(c, root, presets);
  BuildFooter(c, root, presets);

  // Created last so that it lies over the header and the footer and can stop taps on both. It is
  // left active here, and the controller gets it as lockGroup.
  GameObject* blocker = FullScreen("lockGroup", root);
  blocker->AddComponent<Image>()->color = kClear;
  c.lockGroup = blocker;
}

}  // namespace game
