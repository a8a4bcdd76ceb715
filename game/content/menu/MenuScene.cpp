/*
 * Assembles the menu scene and registers it together with the gift-code template. The manager
 * object is created early, because the helpers that build the coin display, chest button, gift
 * entry and popups write their results into its fields. Everything on the main canvas hangs under
 * the safe area, while the popups and the quit question use a second canvas on the "Popup" layer.
 * Within each canvas, creation order decides what covers what.
 */
#include "game/content/menu/MenuScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/content/EscapeKey.h"
#include "game/content/SessionGate.h"
#include "game/content/UiElements.h"
#include "game/content/menu/GiftCodeTemplate.h"
#include "game/content/menu/MenuLogo.h"
#include "game/content/menu/MenuParts.h"
#include "game/content/menu/MenuPopups.h"
#include "game/content/menu/QuitConfirm.h"
#include "game/content/popups/PopupParts.h"
#include "game/profile/Config.h"
#include "game/session/MenuManager.h"
#include "game/session/Menu_CoinGroup.h"
#include "game/session/SceneNames.h"
#include "game/ui/popups/rewards/StarChestButton.h"

namespace game::menu {

using namespace engine;

namespace {

// The label goes into a holder named after it, which carries the anchor, offset and size. Raycasts
// are off, so a caption lying on a button does not swallow its taps.
Text* Caption(const std::string& name, Transform& parent, Vec2 anchor, Vec2 offset, Vec2 size,
              const std::string& text, int fontSize, Color color = Color::White()) {
  GameObject* holder = Element(name + "Holder", parent, anchor, offset, size);
  Text* label = Label(name, holder->transform(), text, fontSize, color);
  label->raycastTarget = false;
  return label;
}

void BuildCoinGroup(MenuManager& menu, Transform& root, const MenuPresets& presets) {
  GameObject* plate = Element("coinGroup", root, {1, 1}, {-128, -58}, {220, 82});
  Picture(plate, "Sprite/Menu/coin_plate", true);
  AddShowView(plate, presets);
  auto* group = plate->AddComponent<Menu_CoinGroup>();
  Picture(Element("imgCoin", plate->transform(), {0, 0.5f}, {30, 4}, {72, 72}), "Sprite/Menu/coin");
  // The text starts from the balance held when the scene is built, so the display is not blank
  // before its first refresh.
  group->txtCoin = Caption("txtCoin", plate->transform(), {0.5f, 0.5f}, {4, 6}, {110, 50},
                           std::to_string(Config::currCoin), 30);
  GameObject* add = Element("btnAddCoin", plate->transform(), {1, 0.5f}, {-24, 6}, {52, 52});
  group->btnAddCoin = MenuButton(add, "Sprite/HUD/badge_add", presets);
  // The manager keeps the group, and the group keeps its own label and add button.
  menu.coinGroup = group;
}

void BuildChestButton(MenuManager& menu, Transform& root, const MenuPresets& presets) {
  GameObject* go = Element("btnChest", root, {1, 1}, {-70, -180}, {112, 112});
  menu.btnChest = MenuButton(go, "Sprite/Menu/btn_round_green", presets);
  Picture(Element("icon", go->transform(), {0.5f, 0.5f}, {0, 8}, {82, 76}), "Sprite/Menu/chest");
  GameObject* bar = Element("chestBar", go->transform(), {0.5f, 0}, {0, -8}, {112, 30});
  auto* chest = go->AddComponent<StarChestButton>();
  // The chest component sits on the button's own object and shares the button with the menu
  // manager, so both refer to the same one.
  chest->btnChest = menu.btnChest.get();
  chest->imgChest = ProgressBar(bar, "imgChest", 0);
  // Created after the bar's fill, so the count is drawn over it, and stretched so that it spans
  // the whole track.
  GameObject* count = GameObject::CreateWith<RectTransform>("txtChestHolder", &bar->transform());
  Rt(count).StretchToParent();
  chest->txtChest = Label("txtChest", count->transform(), "", 18, Color::White());
  chest->txtChest->raycastTarget = false;
}

// The gift-code entry at the foot of the screen: a standard button, as the gift-code panel
// belongs to the services.
void BuildGiftRedeem(MenuManager& menu, Transform& root) {
  GameObject* go = Element("giftRedeem", root, {0.5f, 0}, {0, 56}, {230, 60});
  // This entry has a plain Button and no kit button or show view, so it plays neither the punch
  // nor the show preset.
  Picture(go, "Sprite/Menu/coin_plate", true)->raycastTarget = true;
  menu.giftRedeem = go->AddComponent<Button>();
  Caption("txtGiftRedeem", go->transform(), {0.5f, 0.5f}, {0, 4}, {200, 40}, "Gift code", 24);
}

// The quit question over everything else of the menu.
QuitConfirm* BuildQuitConfirm(Transform& canvas) {
  const PopupKit kit;
  // The holder stays active while the question is away, as its Esc answer is read from it.
  GameObject* holder = GameObject::CreateWith<RectTransform>("quitConfirm", &canvas);
  Rt(holder).StretchToParent();
  auto* confirm = holder->AddComponent<QuitConfirm>();
  // The popup hangs under the holder, so hiding the popup's root leaves the QuitConfirm component
  // on the holder active.
  PopupRoot popup = BuildPopupRoot("quitPopup", holder->transform());
  PopupPanel panel = BuildPanel("panel", *popup.content, {0, 0}, {440, 300}, "Quit", kit);
  BuildLabel("txtQuestion", panel.transform(), {0, 40}, {400, 60}, QuitConfirm::Question, 32);
  confirm->btnStay = BuildWideButton("btnStay", panel.transform(), {-100, -70}, 180, "Stay",
                                     ButtonColour::Green, kit);
  confirm->btnQuit = BuildWideButton("btnQuit", panel.transform(), {100, -70}, 180, "Quit",
                                     ButtonColour::Orange, kit);
  // Here panel means the popup's whole root, including whatever surrounds the inner panel, while
  // view is the inner panel's own view. Mixing them up would leave part of the popup on screen or
  // address the wrong view.
  confirm->panel = popup.root;
  confirm->view = panel.view;
  return confirm;
}

void BuildMenu() {
  OrchardBackdrop();
  // Loaded once and passed to each helper. The struct ends with this function, but the animation
  // data lives on through the shared pointers that the views and buttons hold.
  const MenuPresets presets;
  Transform& root = MenuCanvas("Canvas", 0);
  auto* menu = GameObject::Create("MenuManager")->AddComponent<MenuManager>();
  menu->safeArea = &Rt(&root.gameObject());
  // MenuCanvas returned the safe area, so the scaler is looked up on its parent, the canvas. An
  // extra level between the two would break this lookup.
  menu->canvasScaler = root.parent()->gameObject().GetComponent<CanvasScaler>();

  menu->btnSetting =
      RoundButton("btnSetting", root, {0, 1}, {66, -62}, "Sprite/Menu/icon_setting", presets);
  BuildCoinGroup(*menu, root, presets);
  // The left column steps down by 118: -62, -180, -298. Round buttons are 102 high, which leaves
  // 16 between neighbours; a new button in the column should keep that step.
  menu->btnShop =
      RoundButton("btnShop", root, {0, 1}, {66, -180}, "Sprite/Menu/icon_shop", presets);
  menu->btnGift = RoundButton("btnGift", root, {0, 1}, {66, -298}, "Sprite/Menu/gift", presets);
  BuildChestButton(*menu, root, presets);

  GameObject* logo = GameLogo(root, {0, 170});
  AddShowView(logo, presets);
  // The manager gets the picture alone; the title is a child of the same object and moves along
  // with it.
  menu->logo = logo->GetComponent<Image>();

  GameObject* caption = Element("levelCaption", root, {0.5f, 0}, {0, 392}, {260, 60});
  Picture(caption, "Sprite/HUD/level_caption", true);
  menu->txtLevel = Label("txtLevel", caption->transform(), "Level: 1", 30, Color::White());
  menu->btnPlay = WideButton("btnPlay", root, {0.5f, 0}, {0, 290}, {330, 116},
                             "Sprite/Menu/btn_green", "Play", 48, presets);
  menu->btnLevel = WideButton("btnLevel", root, {0.5f, 0}, {0, 168}, {260, 90},
                              "Sprite/Menu/btn_orange", "Levels", 32, presets);
  BuildGiftRedeem(*menu, root);
  // The tester switch: a small button in the lower left corner, hidden by the menu's start.
  menu->btnParty =
      RoundButton("btnParty", root, {0, 0}, {50, 56}, "Sprite/Menu/icon_level", presets);

  // Built after the menu's buttons under the same root, so it lies over them. It is fully
  // transparent yet takes raycasts, so while active it stops taps on the menu without changing its
  // look. Content added to this root later would sit above it and stay tappable.
  GameObject* lock = GameObject::CreateWith<RectTransform>("lockGroup", &root);
  Rt(lock).StretchToParent();
  auto* blocker = lock->AddComponent<Image>();
  blocker->color = {0, 0, 0, 0};
  blocker->raycastTarget = true;
  menu->lockGroup = lock;

  // A canvas of its own keeps the popups outside the menu's lock and above its content.
  Canvas* popups = CameraCanvas("PopupCanvas", "Popup", 0, {540, 960});
  BuildMenuPopups(*menu, popups->transform());
  auto* escape = popups->gameObject().AddComponent<EscapeKey>();
  escape->popupCanvas = &popups->transform();
  // Built after the popups on the same canvas, so the question covers any of them that is open.
  // The Esc handler holds both the canvas and the question.
  escape->quitConfirm = BuildQuitConfirm(popups->transform());
}

}  // namespace

void RegisterMenuScene() {
  RegisterGameScene(kMenuScene, BuildMenu);
  // Registered along with the scene, so the template is known before the menu can ask for a copy.
  RegisterGiftCodeTemplate();
}

}  // namespace game::menu
