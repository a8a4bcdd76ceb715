/*
 * Assembles the level list and the settings popup and hands back their components with the fields
 * filled. Both builders follow one path: PopupFrame makes the root, panel and close button,
 * AddScreen puts the popup component on that root, and the builder then adds its own content under
 * the panel and switches the root off. The level list supplies one hidden tile as a template for
 * its grid adapter, while the settings build three switch rows from a table.
 */
#include "game/content/popups/SelectionPopups.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/art/ArtStyle.h"
#include "game/content/UiElements.h"
#include "game/content/popups/PopupParts.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/selection/BasicGridAdapter.h"
#include "game/ui/popups/selection/ItemLevel.h"
#include "game/ui/popups/selection/LevelPopup.h"
#include "game/ui/popups/selection/SettingPopup.h"

namespace game {

using namespace engine;

namespace {

namespace palette = art::palette;

/// The shared parts' presets and the level tiles' own, shorter punch.
struct Presets {
  PopupKit kit;
  std::shared_ptr<const UIAnimationData> cellPunch = UIAnimationData::Load("select_cell_punch");
};

std::shared_ptr<Sprite> Art(const std::string& name) {
  return Resources::LoadSprite("Sprite/Selection/" + name);
}

// Lets presses through by default: callers that need the picture to take them turn raycastTarget
// back on, as the tile face, the grid well and the sign-out do. A sliced picture stretches to its
// rect, so the aspect is kept for simple ones alone.
Image* Picture(GameObject* go, std::shared_ptr<Sprite> sprite, bool sliced = false) {
  auto* image = go->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

// A centred text of `size` on `go` itself (the object a text field references).
Text* TextOn(GameObject* go, int size, Color color) {
  auto* text = go->AddComponent<Text>();
  text->SetFontSize(size);
  text->SetAlignment(TextAnchor::MiddleCenter);
  text->color = color;
  text->raycastTarget = false;
  return text;
}

// `go` needs a graphic that takes raycasts, or no press reaches the button: the level tile uses
// its face for this, a settings row a clear image.
VelaUIButton* AddKitButton(GameObject* go, const std::shared_ptr<const UIAnimationData>& punch) {
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = punch;
  return button;
}

// Plain pointers into the tree PopupFrame has just built; the frame owns nothing and serves to
// carry them to AddScreen and the builder.
struct Frame {
  GameObject* root;
  GameObject* lockGroup;
  VelaUIView* popup;
  VelaUIButton* btnClose;
};

// The popup's root over the whole canvas with its dim and lock, the panel "popup" of `size`
// under its title ribbon, and the close button on the panel's corner.
Frame PopupFrame(const std::string& name, Transform& canvas, const std::string& title, Vec2 size,
                 const PopupKit& kit) {
  PopupRoot root = BuildPopupRoot(name, canvas);
  PopupPanel panel = BuildPanel("popup", *root.content, {0, -10}, size, title, kit);
  VelaUIButton* close = BuildCloseButton("btnClose", panel.transform(), kit);
  return {root.root, root.lockGroup, panel.view, close};
}

// The popup component on the frame's root, wired to its panel, close button and lock.
template <class Screen>
Screen* AddScreen(const Frame& frame) {
  auto* screen = frame.root->AddComponent<Screen>();
  screen->popup = frame.popup;
  screen->btnClose = frame.btnClose;
  screen->lockGroup = frame.lockGroup;
  return screen;
}

// One level tile: the cell "cellTemplate" → "itemLevelView" (ItemLevel) → "btnLevel" (the
// face) → the number, the lock and three stars.
GameObject* LevelCellTemplate(Transform& parent, Vec2 cellSize, const Presets& presets) {
  GameObject* cell = Element("cellTemplate", parent, {0, 1}, {0, 0}, cellSize);
  GameObject* view = GameObject::CreateWith<RectTransform>("itemLevelView", &cell->transform());
  // The view and the face both stretch to the cell, so the cell's size alone sets the size of the
  // tile.
  Rt(view).StretchToParent();
  auto* item = view->AddComponent<ItemLevel>();

  GameObject* face = GameObject::CreateWith<RectTransform>("btnLevel", &view->transform());
  Rt(face).StretchToParent();
  item->imgLevel = Picture(face, Art("cell_open"), false);
  // Picture keeps the aspect of simple sprites and ignores presses; the face must fill its 78 × 86
  // cell and take the click, so both settings are reversed.
  item->imgLevel->preserveAspect = false;
  item->imgLevel->raycastTarget = true;
  item->btnLevel = AddKitButton(face, presets.cellPunch);
  item->spriteLevel_Open = Art("cell_open");
  item->spriteLevel_Current = Art("cell_current");
  item->spriteLevel_Locked = Art("cell_locked");

  GameObject* number =
      Element("txtLevel", face->transform(), {0.5f, 0.5f}, {0, 8}, {cellSize.x, 40});
  item->txtLevel = TextOn(number, 30, palette::kInk);

  GameObject* lock = Element("iconLock", face->transform(), {0.5f, 0.5f}, {0, 4}, {44, 52});
  item->iconLock = Picture(lock, Resources::LoadSprite("Sprite/HUD/lock"));

  item->spriteStar_On = Resources::LoadSprite("Sprite/HUD/star_on");
  item->spriteStar_Off = Resources::LoadSprite("Sprite/HUD/star_off");
  GameObject* stars = Element("listStars", face->transform(), {0.5f, 0}, {0, 20}, {72, 24});
  for (int i = 0; i < 3; ++i) {
    // The offsets (i - 1) * 23 give -23, 0 and 23, and the middle star sits 3 higher. Three stars
    // 24 wide therefore span 70 units of the 72-unit holder, overlapping by 1 where they meet.
    GameObject* star = Element("star" + std::to_string(i + 1), stars->transform(), {0.5f, 0.5f},
                               {(i - 1) * 23.0f, i == 1 ? 3.0f : 0.0f}, {24, 24});
    item->listStars[static_cast<std::size_t>(i)] = Picture(star, item->spriteStar_Off);
  }
  // A pattern for the adapter, not a tile of its own: hidden so that it does not show in the grid.
  cell->SetActive(false);
  return cell;
}

}  // namespace

LevelPopup* BuildLevelPopup(Transform& canvas) {
  Presets presets;
  Frame frame = PopupFrame("levelPopup", canvas, "Levels", {470, 820}, presets.kit);
  auto* popup = AddScreen<LevelPopup>(frame);
  Transform& panel = frame.popup->transform();

  GameObject* total = Element("starTotal", panel, {0.5f, 1}, {0, -104}, {220, 56});
  Picture(total, Resources::LoadSprite("Sprite/HUD/level_caption"), true);
  GameObject* totalStar = Element("iconStar", total->transform(), {0, 0.5f}, {30, 2}, {44, 44});
  Picture(totalStar, Resources::LoadSprite("Sprite/HUD/star_on"));
  GameObject* count = Element("txtCounStar", total->transform(), {0.5f, 0.5f}, {18, 0}, {150, 50});
  popup->txtCounStar = TextOn(count, 28, palette::kWhite);

  // The width must fit the grid: the viewport is 440 - 10 = 430 wide, and five cells of 78, four
  // gaps of 8 and two paddings of 4 make 390 + 32 + 8 = 430. A change to the cell, gap, column
  // count or padding has to keep that sum.
  constexpr Vec2 kCell{78, 86};
  GameObject* grid = Element("gridLevels", panel, {0.5f, 0}, {0, 342}, {440, 630});
  // The well takes presses so that a drag starting between tiles still reaches the ScrollRect on
  // the same object.
  Picture(grid, Art("grid_well"), true)->raycastTarget = true;
  // The cells scroll inside the well's rim.
  GameObject* viewport = GameObject::CreateWith<RectTransform>("viewport", &grid->transform());
  Rt(viewport).StretchToParent();
  // With stretched anchors a size delta is relative to the parent: -10 leaves 5 units free on each
  // side.
  Rt(viewport).SetSizeDelta({-10, -10});
  viewport->AddComponent<RectMask2D>();
  auto* scroll = grid->AddComponent<ScrollRect>();
  scroll->viewport = &Rt(viewport);
  GameObject* content = GameObject::CreateWith<RectTransform>("content", &viewport->transform());
  scroll->content = &Rt(content);
  auto* adapter = grid->AddComponent<BasicGridAdapter>();
  adapter->Parameters.cellTemplate = LevelCellTemplate(grid->transform(), kCell, presets);
  adapter->Parameters.cellSize = kCell;
  adapter->Parameters.spacing = {8, 12};
  adapter->Parameters.columns = 5;
  adapter->Parameters.paddingLeft = adapter->Parameters.paddingRight = 4;
  adapter->Parameters.paddingTop = adapter->Parameters.paddingBottom = 9;
  popup->gridLevels = adapter;

  frame.root->SetActive(false);
  return popup;
}

SettingPopup* BuildSettingPopup(Transform& canvas) {
  Presets presets;
  Frame frame = PopupFrame("settingPopup", canvas, "Settings", {460, 560}, presets.kit);
  auto* popup = AddScreen<SettingPopup>(frame);
  Transform& panel = frame.popup->transform();

  struct Row {
    const char* caption;
    const char* glyph;
    const char* button;
    const char* icon;
  };
  const Row rows[] = {{"Sound", "icon_sound", "btnSound", "icon_Sound"},
                      {"Music", "icon_music", "btnMusic", "icon_Music"},
                      {"Fair deals", "icon_fair", "btnFairDeals", "icon_FairDeals"}};
  // Filled by row index and read by fixed index after the loop: 0 is sound, 1 music and 2 fair
  // deals. Reordering the table without those assignments would swap the switches.
  VelaUIButton* buttons[3];
  Image* icons[3];
  for (int i = 0; i < 3; ++i) {
    const Row& row = rows[i];
    // Rows step down by 104 from -124, so they lie at -124, -228 and -332; plates 88 tall leave 16
    // units between them.
    GameObject* plate = Element(std::string("row") + row.caption, panel, {0.5f, 1},
                                {0, -124.0f - i * 104}, {400, 88});
    Picture(plate, Art("row_plate"), true);
    BuildPicture("glyph", plate->transform(), {-148, 3}, {64, 66},
                 "Sprite/Selection/" + std::string(row.glyph));
    BuildLabel("txtCaption", plate->transform(), {-10, 3}, {160, 50}, row.caption, 28)
        ->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* button = Element(row.button, plate->transform(), {1, 0.5f}, {-72, 3}, {104, 60});
    auto* hit = button->AddComponent<Image>();
    // Alpha 0 keeps the hit area invisible, while the switch picture stretched over it ignores
    // presses and leaves them to the button.
    hit->color = {1, 1, 1, 0};
    buttons[i] = AddKitButton(button, presets.kit.punch);
    GameObject* icon = GameObject::CreateWith<RectTransform>(row.icon, &button->transform());
    Rt(icon).StretchToParent();
    icons[i] = Picture(icon, Art("switch_on"));
  }
  popup->btnSound = buttons[0];
  popup->icon_Sound = icons[0];
  popup->btnMusic = buttons[1];
  popup->icon_Music = icons[1];
  popup->btnFairDeals = buttons[2];
  popup->icon_FairDeals = icons[2];
  popup->sprite_SoundOn = popup->sprite_MusicOn = popup->sprite_FairDealsOn = Art("switch_on");
  popup->sprite_SoundOff = popup->sprite_MusicOff = popup->sprite_FairDealsOff = Art("switch_off");

  // The sign-out is a standard button in the wide red look, without the kit's click filter.
  GameObject* logout = Element("logout", panel, {0.5f, 0}, {0, 80}, {300, 92});
  Image* face = Picture(logout, Resources::LoadSprite("Sprite/Popup/btn_red"), true);
  face->pixelsPerUnitMultiplier = 112.0f / 92;
  face->raycastTarget = true;
  popup->logout = logout->AddComponent<Button>();
  // The dark copy is made first and 3 units lower, so the white caption made next lies over it and
  // it reads as a shadow.
  BuildLabel("shadow", logout->transform(), {0, 1}, {260, 60}, "Sign out", 30,
             {0.23f, 0.13f, 0.06f, 0.45f});
  BuildLabel("txtLogout", logout->transform(), {0, 4}, {260, 60}, "Sign out", 30, Color::White());

  frame.root->SetActive(false);
  return popup;
}

}  // namespace game
