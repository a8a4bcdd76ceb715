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

struct Presets {
  std::shared_ptr<const UIAnimationData> show = UIAnimationData::Load("select_show");
  std::shared_ptr<const UIAnimationData> hide = UIAnimationData::Load("select_hide");
  std::shared_ptr<const UIAnimationData> punch = UIAnimationData::Load("button_punch");
  std::shared_ptr<const UIAnimationData> cellPunch = UIAnimationData::Load("select_cell_punch");
};

std::shared_ptr<Sprite> Art(const std::string& name) {
  return Resources::LoadSprite("Sprite/Selection/" + name);
}

Image* Picture(GameObject* go, std::shared_ptr<Sprite> sprite, bool sliced = false) {
  auto* image = go->AddComponent<Image>();
  image->sprite = std::move(sprite);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

Text* Caption(const std::string& name, Transform& parent, const std::string& text, int size,
              Color color = palette::kInk) {
  Text* label = Label(name, parent, text, size, color);
  label->raycastTarget = false;
  return label;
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

VelaUIButton* AddKitButton(GameObject* go, const std::shared_ptr<const UIAnimationData>& punch) {
  go->AddComponent<Button>();
  auto* button = go->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = punch;
  return button;
}

void AddView(GameObject* go, const Presets& presets) {
  auto* view = go->AddComponent<VelaUIView>();
  view->UseShowBehavior = view->UseHideBehavior = true;
  view->ShowBehavior.uIAnimationData = presets.show;
  view->HideBehavior.uIAnimationData = presets.hide;
}

struct Frame {
  GameObject* root;
  GameObject* lockGroup;
  VelaUIView* popup;
  VelaUIButton* btnClose;
};

// The popup's root over the whole canvas with its dim, the panel `popup` of `size` with its
// title, the close button on the panel's corner and the input lock over everything.
Frame PopupFrame(const std::string& name, Transform& canvas, const std::string& title, Vec2 size,
                 const Presets& presets) {
  UiKit kit;
  GameObject* root = GameObject::CreateWith<RectTransform>(name, &canvas);
  Rt(root).StretchToParent();
  root->AddComponent<Image>()->color = {0.12f, 0.07f, 0.03f, 0.6f};

  GameObject* panel = Element("popup", root->transform(), {0.5f, 0.5f}, {0, 0}, size);
  Panel(panel, kit, palette::kCream, 28);
  AddView(panel, presets);
  GameObject* ribbon = Element("title", panel->transform(), {0.5f, 1}, {0, 0}, {300, 64});
  Panel(ribbon, kit, palette::kOrange, 24);
  Caption("txtTitle", ribbon->transform(), title, 32, palette::kWhite);

  GameObject* close = Element("btnClose", panel->transform(), {1, 1}, {-10, -10}, {64, 64});
  Panel(close, kit, palette::kRed, 32);
  VelaUIButton* btnClose = AddKitButton(close, presets.punch);
  AddView(close, presets);
  Caption("txtClose", close->transform(), "X", 30, palette::kWhite);

  GameObject* lock = GameObject::CreateWith<RectTransform>("lockGroup", &root->transform());
  Rt(lock).StretchToParent();
  lock->AddComponent<Image>()->color = {0, 0, 0, 0};
  lock->SetActive(false);
  return {root, lock, panel->GetComponent<VelaUIView>(), btnClose};
}

// One level tile: the cell "cellTemplate" → "itemLevelView" (ItemLevel) → "btnLevel" (the
// face) → the number, the lock and three stars.
GameObject* LevelCellTemplate(Transform& parent, Vec2 cellSize, const Presets& presets) {
  GameObject* cell = Element("cellTemplate", parent, {0, 1}, {0, 0}, cellSize);
  GameObject* view = GameObject::CreateWith<RectTransform>("itemLevelView", &cell->transform());
  Rt(view).StretchToParent();
  auto* item = view->AddComponent<ItemLevel>();

  GameObject* face = GameObject::CreateWith<RectTransform>("btnLevel", &view->transform());
  Rt(face).StretchToParent();
  item->imgLevel = Picture(face, Art("cell_open"), false);
  item->imgLevel->preserveAspect = false;
  item->imgLevel->raycastTarget = true;
  item->btnLevel = AddKitButton(face, presets.cellPunch);
  item->btnLevel->BlockAllButtonClicks = false;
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
    GameObject* star = Element("star" + std::to_string(i + 1), stars->transform(), {0.5f, 0.5f},
                               {(i - 1) * 23.0f, i == 1 ? 3.0f : 0.0f}, {24, 24});
    item->listStars[static_cast<std::size_t>(i)] = Picture(star, item->spriteStar_Off);
  }
  cell->SetActive(false);
  return cell;
}

}  // namespace

LevelPopup* BuildLevelPopup(Transform& canvas) {
  Presets presets;
  Frame frame = PopupFrame("levelPopup", canvas, "Levels", {500, 820}, presets);
  auto* popup = frame.root->AddComponent<LevelPopup>();
  popup->popup = frame.popup;
  popup->btnClose = frame.btnClose;
  popup->lockGroup = frame.lockGroup;
  Transform& panel = frame.popup->transform();

  GameObject* total = Element("starTotal", panel, {0.5f, 1}, {0, -92}, {220, 56});
  Picture(total, Resources::LoadSprite("Sprite/HUD/level_caption"), true);
  GameObject* totalStar = Element("iconStar", total->transform(), {0, 0.5f}, {30, 2}, {44, 44});
  Picture(totalStar, Resources::LoadSprite("Sprite/HUD/star_on"));
  GameObject* count = Element("txtCounStar", total->transform(), {0.5f, 0.5f}, {18, 0}, {150, 50});
  popup->txtCounStar = TextOn(count, 28, palette::kWhite);

  constexpr Vec2 kCell{80, 88};
  GameObject* grid = Element("gridLevels", panel, {0.5f, 0}, {0, 330}, {460, 630});
  Picture(grid, Art("grid_well"), true)->raycastTarget = true;
  grid->AddComponent<RectMask2D>();
  auto* scroll = grid->AddComponent<ScrollRect>();
  GameObject* content = GameObject::CreateWith<RectTransform>("content", &grid->transform());
  scroll->content = &Rt(content);
  auto* adapter = grid->AddComponent<BasicGridAdapter>();
  adapter->Parameters.cellTemplate = LevelCellTemplate(grid->transform(), kCell, presets);
  adapter->Parameters.cellSize = kCell;
  adapter->Parameters.spacing = {8, 12};
  adapter->Parameters.columns = 5;
  adapter->Parameters.paddingLeft = adapter->Parameters.paddingRight = 12;
  adapter->Parameters.paddingTop = adapter->Parameters.paddingBottom = 14;
  popup->gridLevels = adapter;

  frame.root->SetActive(false);
  return popup;
}

SettingPopup* BuildSettingPopup(Transform& canvas) {
  Presets presets;
  Frame frame = PopupFrame("settingPopup", canvas, "Settings", {460, 600}, presets);
  auto* popup = frame.root->AddComponent<SettingPopup>();
  popup->popup = frame.popup;
  popup->btnClose = frame.btnClose;
  popup->lockGroup = frame.lockGroup;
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
  VelaUIButton* buttons[3];
  Image* icons[3];
  for (int i = 0; i < 3; ++i) {
    const Row& row = rows[i];
    GameObject* plate = Element(std::string("row") + row.caption, panel, {0.5f, 1},
                                {0, -130.0f - i * 104}, {400, 88});
    Picture(plate, Art("row_plate"), true);
    GameObject* glyph = Element("glyph", plate->transform(), {0, 0.5f}, {52, 3}, {64, 66});
    Picture(glyph, Art(row.glyph));
    GameObject* label = Element("caption", plate->transform(), {0, 0.5f}, {170, 3}, {160, 50});
    Caption("txtCaption", label->transform(), row.caption, 28)
        ->SetAlignment(TextAnchor::MiddleLeft);
    GameObject* button = Element(row.button, plate->transform(), {1, 0.5f}, {-72, 3}, {104, 60});
    auto* hit = button->AddComponent<Image>();
    hit->color = {1, 1, 1, 0};
    buttons[i] = AddKitButton(button, presets.punch);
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

  UiKit kit;
  GameObject* logout = Element("logout", panel, {0.5f, 0}, {0, 78}, {300, 76});
  Panel(logout, kit, palette::kRed, 24);
  popup->logout = logout->AddComponent<Button>();
  Caption("txtLogout", logout->transform(), "Sign out", 30, palette::kWhite);

  frame.root->SetActive(false);
  return popup;
}

}  // namespace game
