#include "game/content/popups/RewardPopups.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/art/ArtStyle.h"
#include "game/content/UiElements.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/rewards/BackLightRotateEffect.h"
#include "game/ui/popups/rewards/ChestPopup.h"
#include "game/ui/popups/rewards/IconButtonEffect.h"
#include "game/ui/popups/rewards/RewardItem.h"
#include "game/ui/popups/rewards/RewardPopup.h"
#include "game/ui/popups/rewards/ScriptedRewardKeys.h"
#include "game/ui/popups/rewards/StarChestButton.h"

namespace game {

using namespace engine;
namespace palette = art::palette;
using SHOPITEM = Config::SHOPITEM;

namespace {

constexpr Vec2 kCentre{0.5f, 0.5f};
constexpr Color kDim{0.12f, 0.07f, 0.03f, 0.78f};
constexpr Color kClear{1, 1, 1, 0};

struct Presets {
  std::shared_ptr<const UIAnimationData> popupShow = UIAnimationData::Load("popup_show");
  std::shared_ptr<const UIAnimationData> popupHide = UIAnimationData::Load("popup_hide");
  std::shared_ptr<const UIAnimationData> buttonShow = UIAnimationData::Load("reward_button_show");
  std::shared_ptr<const UIAnimationData> itemShow = UIAnimationData::Load("reward_item_show");
};

Image* Picture(GameObject* go, const std::string& path, bool sliced = false) {
  auto* image = go->AddComponent<Image>();
  image->sprite = Resources::LoadSprite(path);
  image->type = sliced ? Image::Type::Sliced : Image::Type::Simple;
  image->preserveAspect = !sliced;
  image->raycastTarget = false;
  return image;
}

GameObject* FullScreen(const std::string& name, Transform& parent, Color color) {
  GameObject* go = GameObject::CreateWith<RectTransform>(name, &parent);
  Rt(go).StretchToParent();
  go->AddComponent<Image>()->color = color;
  return go;
}

VelaUIView* AddView(GameObject* go, const std::shared_ptr<const UIAnimationData>& show,
                    const std::shared_ptr<const UIAnimationData>& hide = nullptr) {
  auto* view = go->AddComponent<VelaUIView>();
  view->UseShowBehavior = show != nullptr;
  view->ShowBehavior.uIAnimationData = show;
  view->UseHideBehavior = hide != nullptr;
  view->HideBehavior.uIAnimationData = hide;
  return view;
}

/// A centred text on `go` itself, in bold when `bold`.
Text* TextOn(GameObject* go, const std::string& text, int size, Color color, bool bold = true) {
  auto* t = go->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetAlignment(TextAnchor::MiddleCenter);
  t->color = color;
  if (bold) t->SetFontStyle(FontStyle::Bold);
  return t;
}

/// A cream panel of `size` under `parent` with an orange ribbon carrying `title` on its top edge.
GameObject* TitledPanel(Transform& parent, Vec2 offset, Vec2 size, const std::string& title,
                        const UiKit& kit) {
  GameObject* panel = Element("panel", parent, kCentre, offset, size);
  Panel(panel, kit, palette::kCream, 28)->raycastTarget = false;
  GameObject* ribbon = Element("ribbon", panel->transform(), {0.5f, 1}, {0, 0}, {340, 64});
  Panel(ribbon, kit, palette::kOrange, 24)->raycastTarget = false;
  GameObject* caption = GameObject::CreateWith<RectTransform>("txtTitle", &ribbon->transform());
  Rt(caption).StretchToParent();
  TextOn(caption, title, 30, palette::kWhite);
  return panel;
}

/// A green kit button that appears with its own view and whose coin icon breathes once shown.
VelaUIButton* ActionButton(const std::string& name, Transform& parent, Vec2 offset,
                           const std::string& caption, const UiKit& kit, const Presets& presets) {
  VelaUIButton* button =
      KitButton(name, parent, kCentre, offset, {240, 76}, caption, palette::kGreen, kit);
  VelaUIView* view = AddView(&button->gameObject(), presets.buttonShow);
  GameObject* icon = Element("iconEffect", button->transform(), {0, 0.5f}, {38, 2}, {46, 46});
  Picture(icon, "Sprite/Reward/coin");
  auto* effect = button->gameObject().AddComponent<IconButtonEffect>();
  effect->view = view;
  effect->iconEffect = icon;
  return button;
}

GameObject* LockGroup(Transform& root) {
  GameObject* lock = FullScreen("lockGroup", root, kClear);
  lock->SetActive(false);
  return lock;
}

/// One reward tile of `type`: its turning back light, the frame, the picture and "+N".
GameObject* BuildRewardTile(SHOPITEM type, Transform* parent, const Presets& presets) {
  static const char* const kNames[] = {"Coin", "Undo", "Suggest", "Shuffle"};
  static const char* const kIcons[] = {"", "Sprite/HUD/icon_undo", "Sprite/HUD/icon_suggest",
                                       "Sprite/HUD/icon_shuffle"};
  const auto index = static_cast<int>(type);
  GameObject* tile =
      GameObject::CreateWith<RectTransform>(std::string("itemReward_") + kNames[index], parent);
  Rt(tile).SetSizeDelta({124, 140});
  GameObject* light = Element("objBackLight", tile->transform(), kCentre, {0, 8}, {200, 200});
  Picture(light, "Sprite/Reward/light_rays");
  GameObject* frame = Element("frame", tile->transform(), kCentre, {0, 0}, {124, 140});
  Picture(frame, "Sprite/Reward/tile_frame", true);
  if (type == SHOPITEM::COIN) {
    Picture(Element("icon", tile->transform(), kCentre, {0, 16}, {80, 80}), "Sprite/Reward/coin");
  } else {
    GameObject* disc = Element("icon", tile->transform(), kCentre, {0, 16}, {84, 88});
    Picture(disc, "Sprite/HUD/btn_booster");
    Picture(Element("glyph", disc->transform(), kCentre, {0, 2}, {54, 54}), kIcons[index]);
  }
  GameObject* count = Element("txtCountItem", tile->transform(), kCentre, {0, -46}, {112, 36});
  auto* item = tile->AddComponent<RewardItem>();
  item->txtCountItem = TextOn(count, "+0", 28, palette::kInk);
  item->view = AddView(tile, presets.itemShow);
  auto* effect = tile->AddComponent<BackLightRotateEffect>();
  effect->view = item->view;
  effect->objBackLight = light;
  return tile;
}

/// The four tile templates a popup copies its tiles from.
template <class Popup>
void SetTileTemplates(Popup& popup) {
  const auto make = [](SHOPITEM type, const char* path) {
    return Template(path,
                    [type](Transform* parent) { return BuildRewardTile(type, parent, Presets{}); });
  };
  popup.itemCoinTemplate = make(SHOPITEM::COIN, "Popup/itemReward_Coin");
  popup.itemUndoTemplate = make(SHOPITEM::UNDO, "Popup/itemReward_Undo");
  popup.itemSuggestTemplate = make(SHOPITEM::SUGGEST, "Popup/itemReward_Suggest");
  popup.itemShuffleTemplate = make(SHOPITEM::SHUFFLE, "Popup/itemReward_Shuffle");
}

ParticleEffect* Burst(const std::string& name, Transform& parent, Vec2 offset) {
  GameObject* go = Element(name, parent, kCentre, offset, {10, 10});
  auto* fx = go->AddComponent<ParticleEffect>();
  go->SetActive(false);
  return fx;
}

}  // namespace

ChestPopup* BuildChestPopup(Transform& canvas) {
  const UiKit kit;
  const Presets presets;
  GameObject* root = GameObject::CreateWith<RectTransform>("chestPopup", &canvas);
  Rt(root).StretchToParent();
  auto* chest = root->AddComponent<ChestPopup>();
  FullScreen("dim", root->transform(), kDim);

  chest->objLight = Element("objLight", root->transform(), kCentre, {0, 215}, {600, 600});
  Picture(chest->objLight.get(), "Sprite/Reward/light_rays");
  chest->objChest = Element("objChest", root->transform(), kCentre, {0, 215}, {260, 260});
  Picture(chest->objChest.get(), "Sprite/Reward/chest_open");
  chest->objChest2 = Element("objChest2", root->transform(), kCentre, {390, -173}, {220, 195});
  Picture(chest->objChest2.get(), "Sprite/Reward/chest_closed");

  GameObject* popup = Element("popup", root->transform(), kCentre, {0, -120}, {500, 420});
  chest->popup = AddView(popup, presets.popupShow, presets.popupHide);
  TitledPanel(popup->transform(), {0, 30}, {480, 260}, "Chest Rewards", kit);
  chest->contentReward =
      &Element("contentReward", popup->transform(), kCentre, {0, 14}, {460, 140})->transform();
  chest->btnClaim = ActionButton("btnClaim", popup->transform(), {0, -160}, "Claim", kit, presets);
  SetTileTemplates(*chest);

  chest->fx1 = Burst("fx1", root->transform(), {0, 200});
  chest->fx2 = Burst("fx2", root->transform(), {0, 200});
  chest->fx2->burstCount = 50;
  chest->fx2->spreadAngle = 75;
  chest->fx2->speedRange = {300, 750};
  chest->fx2->colors = {palette::kGold, art::Hex(0xFFE27A), palette::kWhite};
  chest->fx3 = Burst("fx3", root->transform(), {0, -106});
  chest->fx3->burstCount = 40;
  chest->fx3->emissionDuration = 0.6f;
  chest->fx3->lifetime = 1.2f;
  chest->fx3->spreadAngle = 180;
  chest->fx3->speedRange = {80, 260};
  chest->fx3->gravity = {0, -120};
  chest->fx3->sizeRange = {5, 9};
  chest->fx3->colors = {palette::kGold, art::Hex(0xFFF1A8), palette::kWhite};
  chest->lockGroup = LockGroup(root->transform());
  return chest;
}

RewardPopup* BuildRewardPopup(Transform& canvas) {
  const UiKit kit;
  const Presets presets;
  GameObject* root = GameObject::CreateWith<RectTransform>("rewardPopup", &canvas);
  Rt(root).StretchToParent();
  auto* reward = root->AddComponent<RewardPopup>();
  FullScreen("dim", root->transform(), kDim);
  reward->objLight = Element("objLight", root->transform(), kCentre, {0, 40}, {640, 640});
  Picture(reward->objLight.get(), "Sprite/Reward/light_rays");

  GameObject* popup = Element("popup", root->transform(), kCentre, {0, 0}, {500, 460});
  reward->popup = AddView(popup, presets.popupShow, presets.popupHide);
  GameObject* panel = TitledPanel(popup->transform(), {0, 20}, {480, 320}, "Rewards", kit);
  GameObject* collect = Element("txtCollect", panel->transform(), kCentre, {0, 104}, {440, 40});
  TextOn(collect, "Collect your rewards!", 24, palette::kInk, false);
  reward->txtCollect = collect;
  reward->contentReward =
      &Element("contentReward", popup->transform(), kCentre, {0, 4}, {460, 140})->transform();
  reward->btnClose =
      ActionButton("btnClose", popup->transform(), {0, -180}, "Collect", kit, presets);
  SetTileTemplates(*reward);
  reward->lockGroup = LockGroup(root->transform());
  return reward;
}

void BuildRewardPopups(GamePlayManager& controller, Transform& canvas) {
  controller.chestPopup = &BuildChestPopup(canvas)->gameObject();
  controller.rewardPopup = &BuildRewardPopup(canvas)->gameObject();
  GameObject::Create("ScriptedRewardKeys")->AddComponent<ScriptedRewardKeys>();
}

StarChestButton* BuildStarChestButton(Transform& parent, Vec2 anchor, Vec2 offset) {
  const Presets presets;
  const std::shared_ptr<const UIAnimationData> punch = UIAnimationData::Load("button_punch");
  GameObject* holder = Element("StarChestButton", parent, anchor, offset, {170, 190});
  auto* component = holder->AddComponent<StarChestButton>();

  GameObject* button = Element("btnChest", holder->transform(), kCentre, {0, 22}, {150, 134});
  Picture(button, "Sprite/Reward/chest_closed")->raycastTarget = true;
  button->AddComponent<Button>();
  auto* chest = button->AddComponent<VelaUIButton>();
  chest->UseOnPointerClick = true;
  chest->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = punch;
  AddView(button, presets.buttonShow);
  component->btnChest = chest;

  GameObject* bar = Element("bar", holder->transform(), kCentre, {0, -62}, {150, 36});
  Picture(bar, "Sprite/HUD/star_bar_bg", true);
  GameObject* fill = Element("imgChest", bar->transform(), kCentre, {0, 0}, {150, 36});
  Image* fillImage = Picture(fill, "Sprite/HUD/star_bar_fill");
  fillImage->preserveAspect = false;
  fillImage->type = Image::Type::Filled;
  fillImage->fillAmount = 0;
  component->imgChest = fillImage;
  GameObject* count = Element("txtChest", bar->transform(), kCentre, {0, 0}, {150, 36});
  component->txtChest = TextOn(count, "0/15", 22, palette::kWhite);
  return component;
}

}  // namespace game
