#include "game/content/popups/RewardPopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/art/ArtStyle.h"
#include "game/content/UiElements.h"
#include "game/content/popups/PopupParts.h"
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
constexpr const char* kRays = "Sprite/Popup/rays";

/// A wide green button whose coin icon breathes once the button has appeared.
VelaUIButton* CollectButton(const std::string& name, Transform& panel, Vec2 offset,
                            const std::string& caption, const PopupKit& kit) {
  VelaUIButton* button =
      BuildWideButton(name, panel, offset, 280, caption, ButtonColour::Green, kit, "coin");
  auto* effect = button->gameObject().AddComponent<IconButtonEffect>();
  effect->view = button->gameObject().GetComponent<VelaUIView>();
  GameObject& icon = button->transform().Find("icon")->gameObject();
  icon.SetName("iconEffect");
  effect->iconEffect = &icon;
  return button;
}

/// One reward tile of `type`: its turning back light, the frame, the picture and "+N".
GameObject* BuildRewardTile(SHOPITEM type, Transform* parent) {
  static const char* const kNames[] = {"Coin", "Undo", "Suggest", "Shuffle"};
  static const char* const kIcons[] = {"Sprite/Popup/coin", "Sprite/HUD/icon_undo",
                                       "Sprite/HUD/icon_suggest", "Sprite/HUD/icon_shuffle"};
  const auto index = static_cast<int>(type);
  GameObject* tile =
      GameObject::CreateWith<RectTransform>(std::string("itemReward_") + kNames[index], parent);
  Rt(tile).SetSizeDelta({104, 124});
  Transform& t = tile->transform();
  Image* light = BuildPicture("objBackLight", t, {0, 8}, {180, 180}, kRays);
  BuildPicture("frame", t, {0, 0}, {104, 124}, "Sprite/Reward/tile_frame")->type =
      Image::Type::Sliced;
  if (type == SHOPITEM::COIN) {
    BuildPicture("icon", t, {0, 14}, {70, 70}, kIcons[index]);
  } else {
    Image* disc = BuildPicture("icon", t, {0, 14}, {72, 76}, "Sprite/HUD/btn_booster");
    BuildPicture("glyph", disc->transform(), {0, 2}, {46, 46}, kIcons[index]);
  }
  auto* item = tile->AddComponent<RewardItem>();
  item->txtCountItem = BuildLabel("txtCountItem", t, {0, -40}, {100, 34}, "+0", 26);
  item->view = AddShowView(*tile, UIAnimationData::Load("reward_item_show"));
  auto* effect = tile->AddComponent<BackLightRotateEffect>();
  effect->view = item->view;
  effect->objBackLight = &light->gameObject();
  return tile;
}

/// The four tile templates a popup copies its tiles from, and the row they go in.
template <class Popup>
void AddRewardRow(Popup& popup, Transform& panel, Vec2 offset) {
  const auto make = [](SHOPITEM type, const char* path) {
    return Template(path, [type](Transform* parent) { return BuildRewardTile(type, parent); });
  };
  popup.itemCoinTemplate = make(SHOPITEM::COIN, "Popup/itemReward_Coin");
  popup.itemUndoTemplate = make(SHOPITEM::UNDO, "Popup/itemReward_Undo");
  popup.itemSuggestTemplate = make(SHOPITEM::SUGGEST, "Popup/itemReward_Suggest");
  popup.itemShuffleTemplate = make(SHOPITEM::SHUFFLE, "Popup/itemReward_Shuffle");
  popup.contentReward = &Element("contentReward", panel, kCentre, offset, {460, 140})->transform();
}

ParticleEffect* Burst(const std::string& name, Transform& parent, Vec2 offset) {
  GameObject* go = Element(name, parent, kCentre, offset, {10, 10});
  auto* fx = go->AddComponent<ParticleEffect>();
  go->SetActive(false);
  return fx;
}

}  // namespace

ChestPopup* BuildChestPopup(Transform& canvas) {
  const PopupKit kit;
  const PopupRoot root = BuildPopupRoot("chestPopup", canvas);
  auto* chest = root.root->AddComponent<ChestPopup>();
  Transform& content = *root.content;
  chest->objLight = &BuildPicture("objLight", content, {0, 215}, {600, 600}, kRays)->gameObject();
  chest->objChest =
      &BuildPicture("objChest", content, {0, 215}, {260, 260}, "Sprite/Reward/chest_open")
           ->gameObject();
  chest->objChest2 =
      &BuildPicture("objChest2", content, {390, -173}, {220, 195}, "Sprite/Reward/chest_closed")
           ->gameObject();

  const PopupPanel panel =
      BuildPanel("popup", content, {0, -110}, {480, 290}, "Chest Rewards", kit);
  chest->popup = panel.view;
  AddRewardRow(*chest, panel.transform(), {0, -6});
  chest->btnClaim = CollectButton("btnClaim", panel.transform(), {0, -150}, "Claim", kit);

  chest->fx1 = Burst("fx1", content, {0, 200});
  chest->fx1->burstCount = 60;
  chest->fx2 = Burst("fx2", content, {0, 200});
  chest->fx2->burstCount = 50;
  chest->fx2->spreadAngle = 75;
  chest->fx2->speedRange = {300, 750};
  chest->fx2->colors = {palette::kGold, art::Hex(0xFFE27A), palette::kWhite};
  chest->fx3 = Burst("fx3", content, {0, -116});
  chest->fx3->burstCount = 40;
  chest->fx3->emissionDuration = 0.6f;
  chest->fx3->lifetime = 1.2f;
  chest->fx3->spreadAngle = 180;
  chest->fx3->speedRange = {80, 260};
  chest->fx3->gravity = {0, -120};
  chest->fx3->sizeRange = {5, 9};
  chest->fx3->colors = {palette::kGold, art::Hex(0xFFF1A8), palette::kWhite};
  chest->lockGroup = root.lockGroup;
  return chest;
}

RewardPopup* BuildRewardPopup(Transform& canvas) {
  const PopupKit kit;
  const PopupRoot root = BuildPopupRoot("rewardPopup", canvas);
  auto* reward = root.root->AddComponent<RewardPopup>();
  Transform& content = *root.content;
  reward->objLight = &BuildPicture("objLight", content, {0, 20}, {660, 660}, kRays)->gameObject();

  const PopupPanel panel = BuildPanel("popup", content, {0, 0}, {480, 330}, "Rewards", kit);
  reward->popup = panel.view;
  reward->txtCollect =
      &BuildLabel("txtCollect", panel.transform(), {0, 88}, {420, 40}, "Collect your rewards!", 26)
           ->gameObject();
  AddRewardRow(*reward, panel.transform(), {0, -14});
  reward->btnClose = CollectButton("btnClose", panel.transform(), {0, -170}, "Collect", kit);
  reward->lockGroup = root.lockGroup;
  return reward;
}

void BuildRewardPopups(GamePlayManager& controller, Transform& canvas) {
  controller.chestPopup = &BuildChestPopup(canvas)->gameObject();
  controller.rewardPopup = &BuildRewardPopup(canvas)->gameObject();
  GameObject::Create("ScriptedRewardKeys")->AddComponent<ScriptedRewardKeys>();
}

StarChestButton* BuildStarChestButton(Transform& parent, Vec2 anchor, Vec2 offset) {
  const PopupKit kit;
  GameObject* holder = Element("StarChestButton", parent, anchor, offset, {170, 190});
  auto* component = holder->AddComponent<StarChestButton>();

  Image* picture = BuildPicture("btnChest", holder->transform(), {0, 22}, {150, 134},
                                "Sprite/Reward/chest_closed");
  picture->raycastTarget = true;
  GameObject* button = &picture->gameObject();
  button->AddComponent<Button>();
  auto* chest = button->AddComponent<VelaUIButton>();
  chest->UseOnPointerClick = true;
  chest->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = kit.punch;
  AddShowView(*button, kit.buttonShow);
  component->btnChest = chest;

  Image* bar =
      BuildPicture("bar", holder->transform(), {0, -62}, {150, 36}, "Sprite/HUD/star_bar_bg");
  bar->type = Image::Type::Sliced;
  Image* fill =
      BuildPicture("imgChest", bar->transform(), {0, 0}, {150, 36}, "Sprite/HUD/star_bar_fill");
  fill->preserveAspect = false;
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0;
  component->imgChest = fill;
  component->txtChest =
      BuildLabel("txtChest", bar->transform(), {0, 0}, {150, 36}, "0/15", 22, palette::kWhite);
  return component;
}

}  // namespace game
