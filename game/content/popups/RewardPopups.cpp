/*
 * Builds the chest popup, the reward popup and the star chest button with its progress bar. Both
 * popups follow the same path: LitPopup makes the root, the screen component and the light, then
 * RewardPanel adds the panel, the tile row and the tile templates, and CollectButton closes the
 * panel off at its lower edge. Tiles are not placed here; the screen components receive the
 * templates and the row to put them in. BuildRewardPopups wires both popups to the controller,
 * while BuildStarChestButton stands apart and can be placed under any parent.
 */
#include "game/content/popups/RewardPopups.h"

#include <string>
#include <utility>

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
  // This is the view MakeButton put on the button, so the effect follows the same show animation
  // as the button itself.
  effect->view = button->gameObject().GetComponent<VelaUIView>();
  GameObject& icon = button->transform().Find("icon")->gameObject();
  // Renamed only after the lookup, since BuildWideButton names the child "icon".
  icon.SetName("iconEffect");
  effect->iconEffect = &icon;
  return button;
}

/// One reward tile of `type`: its turning back light, the frame, the picture and "+N".
GameObject* BuildRewardTile(SHOPITEM type, Transform* parent) {
  static const char* const kNames[] = {"Coin", "Undo", "Suggest", "Shuffle"};
  static const char* const kIcons[] = {"Sprite/Popup/coin", "Sprite/HUD/icon_undo",
                                       "Sprite/HUD/icon_suggest", "Sprite/HUD/icon_shuffle"};
  // The value indexes both tables, so COIN, UNDO, SUGGEST and SHUFFLE must be 0 to 3 in that
  // order. Another item type needs an entry in each table, or the read runs past their end.
  const auto index = static_cast<int>(type);
  GameObject* tile =
      GameObject::CreateWith<RectTransform>(std::string("itemReward_") + kNames[index], parent);
  // The tile is created directly under a parent pointer rather than through Element, so its size
  // is set here.
  Rt(tile).SetSizeDelta({104, 124});
  Transform& t = tile->transform();
  // Made first so that it lies behind the frame. At 180 wide against the tile's 104, it shows 38
  // units on each side.
  Image* light = BuildPicture("objBackLight", t, {0, 8}, {180, 180}, kRays);
  Image* frame = BuildPicture("frame", t, {0, 0}, {104, 124}, "Sprite/Popup/panel");
  frame->type = Image::Type::Sliced;
  frame->pixelsPerUnitMultiplier = 1.6f;  // smaller corners than a panel's
  if (type == SHOPITEM::COIN) {
    BuildPicture("icon", t, {0, 14}, {70, 70}, kIcons[index]);
  } else {
    // The coin picture stands alone, while a booster's glyph is laid on a round button face. The
    // glyph is the disc's child, so it moves and scales with it.
    Image* disc = BuildPicture("icon", t, {0, 14}, {72, 76}, "Sprite/HUD/btn_booster");
    BuildPicture("glyph", disc->transform(), {0, 2}, {46, 46}, kIcons[index]);
  }
  auto* item = tile->AddComponent<RewardItem>();
  item->txtCountItem = BuildLabel("txtCountItem", t, {0, -40}, {100, 34}, "+0", 26);
  item->view = AddShowView(*tile, UIAnimationData::Load("reward_item_show"));
  auto* effect = tile->AddComponent<BackLightRotateEffect>();
  // The item and its back light effect share one view, so both depend on the same show animation.
  effect->view = item->view;
  effect->objBackLight = &light->gameObject();
  return tile;
}

/// A popup root `name` with the screen component `Popup`, its light rays at `lightAt` and its
/// lockGroup wired; returns the component and the root's content, where the rest goes.
template <class Popup>
std::pair<Popup*, Transform*> LitPopup(const std::string& name, Transform& canvas, Vec2 lightAt,
                                       float lightSide) {
  // Works for any screen component with objLight and lockGroup fields. The light is the first
  // child of the content, so whatever the caller adds later is drawn over it. The PopupRoot is a
  // local, but the returned pointers lead to objects in the scene.
  const PopupRoot root = BuildPopupRoot(name, canvas);
  auto* popup = root.root->AddComponent<Popup>();
  popup->objLight = &BuildPicture("objLight", *root.content, lightAt, {lightSide, lightSide}, kRays)
                         ->gameObject();
  popup->lockGroup = root.lockGroup;
  return {popup, root.content};
}

/// The popup's panel ("popup") under the title ribbon, with the row of reward tiles at `rowY`
/// and the four templates the tiles are copied from; returns the panel.
template <class Popup>
Transform& RewardPanel(Popup& popup, Transform& content, Vec2 offset, Vec2 size,
                       const std::string& title, float rowY, const PopupKit& kit) {
  const PopupPanel panel = BuildPanel("popup", content, offset, size, title, kit);
  popup.popup = panel.view;
  // The inner builder captures the type by value, because make's parameter is gone once make
  // returns.
  const auto make = [](SHOPITEM type, const char* path) {
    return Template(path, [type](Transform* parent) { return BuildRewardTile(type, parent); });
  };
  popup.itemCoinTemplate = make(SHOPITEM::COIN, "Popup/itemReward_Coin");
  popup.itemUndoTemplate = make(SHOPITEM::UNDO, "Popup/itemReward_Undo");
  popup.itemSuggestTemplate = make(SHOPITEM::SUGGEST, "Popup/itemReward_Suggest");
  popup.itemShuffleTemplate = make(SHOPITEM::SHUFFLE, "Popup/itemReward_Shuffle");
  // The row is 460 by 140: four tiles of 104 take 416 of its width, leaving 44 for the gaps, and
  // their height of 124 fits.
  popup.contentReward =
      &Element("contentReward", panel.transform(), kCentre, {0, rowY}, {460, 140})->transform();
  return panel.transform();
}

// The object is inactive on return, so the caller can set the effect's fields before it is ever
// active.
ParticleEffect* Burst(const std::string& name, Transform& parent, Vec2 offset) {
  GameObject* go = Element(name, parent, kCentre, offset, {10, 10});
  auto* fx = go->AddComponent<ParticleEffect>();
  go->SetActive(false);
  return fx;
}

}  // namespace

ChestPopup* BuildChestPopup(Transform& canvas) {
  const PopupKit kit;
  const auto [chest, root] = LitPopup<ChestPopup>("chestPopup", canvas, {0, 215}, 600);
  Transform& content = *root;
  chest->objChest =
      &BuildPicture("objChest", content, {0, 215}, {260, 260}, "Sprite/Reward/chest_open")
           ->gameObject();
  // Starts outside the picture: the canvas reaches 270 to the right of its centre, and this
  // chest's left edge is at 390 - 110 = 280.
  chest->objChest2 =
      &BuildPicture("objChest2", content, {390, -173}, {220, 195}, "Sprite/Reward/chest_closed")
           ->gameObject();

  // The button below is centred 150 under the panel's middle, 5 beyond the lower edge at -145, so
  // it straddles that edge.
  Transform& panel = RewardPanel(*chest, content, {0, -110}, {480, 290}, "Chest Rewards", -6, kit);
  chest->btnClaim = CollectButton("btnClaim", panel, {0, -150}, "Claim", kit);

  // Both of the first two bursts start 15 below the centre of the open chest at y = 215. The first
  // changes only its particle count and keeps the component's defaults for the rest.
  chest->fx1 = Burst("fx1", content, {0, 200});
  chest->fx1->burstCount = 60;
  chest->fx2 = Burst("fx2", content, {0, 200});
  chest->fx2->burstCount = 50;
  chest->fx2->spreadAngle = 75;
  chest->fx2->speedRange = {300, 750};
  chest->fx2->colors = {palette::kGold, art::Hex(0xFFE27A), palette::kWhite};
  // Placed on the tile row rather than the chest: the panel at -110 plus the row at -6 gives -116.
  // Move it along when either of them changes.
  chest->fx3 = Burst("fx3", content, {0, -116});
  chest->fx3->burstCount = 40;
  chest->fx3->emissionDuration = 0.6f;
  chest->fx3->lifetime = 1.2f;
  chest->fx3->spreadAngle = 180;
  chest->fx3->speedRange = {80, 260};
  chest->fx3->gravity = {0, -120};
  chest->fx3->sizeRange = {5, 9};
  chest->fx3->colors = {palette::kGold, art::Hex(0xFFF1A8), palette::kWhite};
  return chest;
}

RewardPopup* BuildRewardPopup(Transform& canvas) {
  const PopupKit kit;
  const auto [reward, content] = LitPopup<RewardPopup>("rewardPopup", canvas, {0, 20}, 660);
  Transform& panel = RewardPanel(*reward, *content, {0, 0}, {480, 330}, "Rewards", -14, kit);
  // The line of text spans y from 68 to 108 and the tile row from -84 to 56, so they stay 12
  // apart.
  reward->txtCollect =
      &BuildLabel("txtCollect", panel, {0, 88}, {420, 40}, "Collect your rewards!", 26)
           ->gameObject();
  // The collect button takes the btnClose field; no corner close button is built for this popup.
  reward->btnClose = CollectButton("btnClose", panel, {0, -170}, "Collect", kit);
  return reward;
}

void BuildRewardPopups(GamePlayManager& controller, Transform& canvas) {
  controller.chestPopup = &BuildChestPopup(canvas)->gameObject();
  controller.rewardPopup = &BuildRewardPopup(canvas)->gameObject();
  // Created without a parent, so it does not depend on the popup canvas or on either popup being
  // active.
  GameObject::Create("ScriptedRewardKeys")->AddComponent<ScriptedRewardKeys>();
}

StarChestButton* BuildStarChestButton(Transform& parent, Vec2 anchor, Vec2 offset) {
  const PopupKit kit;
  GameObject* holder = Element("StarChestButton", parent, anchor, offset, {170, 190});
  auto* component = holder->AddComponent<StarChestButton>();

  Image* picture = BuildPicture("btnChest", holder->transform(), {0, 22}, {150, 134},
                                "Sprite/Reward/chest_closed");
  // BuildPicture turns raycasts off, but here the picture itself is the button and has to catch
  // the tap.
  picture->raycastTarget = true;
  GameObject* button = &picture->gameObject();
  button->AddComponent<Button>();
  auto* chest = button->AddComponent<VelaUIButton>();
  chest->UseOnPointerClick = true;
  chest->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = kit.punch;
  // With this the object has the same set of components that MakeButton gives, here on the chest
  // picture instead of a coloured face.
  AddShowView(*button, kit.buttonShow);
  component->btnChest = chest;

  Image* bar =
      BuildPicture("bar", holder->transform(), {0, -62}, {150, 36}, "Sprite/HUD/star_bar_bg");
  bar->type = Image::Type::Sliced;
  Image* fill =
      BuildPicture("imgChest", bar->transform(), {0, 0}, {150, 36}, "Sprite/HUD/star_bar_fill");
  // Released so that the fill covers the bar's full 150 by 36. As a Filled image it draws only the
  // share given by fillAmount, from 0 to 1; the starting 0 agrees with the "0/15" label.
  fill->preserveAspect = false;
  fill->type = Image::Type::Filled;
  fill->fillAmount = 0;
  component->imgChest = fill;
  // A child of the bar made after the fill, so the count stays readable on top of it.
  component->txtChest =
      BuildLabel("txtChest", bar->transform(), {0, 0}, {150, 36}, "0/15", 22, palette::kWhite);
  return component;
}

}  // namespace game
