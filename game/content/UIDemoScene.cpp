/*
 * Builds a scene that puts the UI kit through its paces and connects its parts at run time. The
 * builders create the objects and store references in one DemoUIController, whose Start then hooks
 * up the callbacks, shows the popup and starts a loop of notices. The grid works apart from that:
 * its adapter asks for 1000 items, and its holders fill their cells and answer taps by item index.
 * The controller uses its references unchecked, so the builders must have set them all before
 * Start runs.
 */
#include "game/content/UIDemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/animation/UIAnimationData.h"
#include "game/content/MainCamera.h"
#include "game/content/UiElements.h"
#include "game/ui/notices/IconNotification.h"
#include "game/ui/notices/ItemNotification.h"
#include "game/ui/notices/NotificationPopup.h"

namespace game {

using namespace engine;

namespace {

constexpr Color kPanel{1, 0.98f, 0.93f, 1};

// Stores the input, the accepted mark and the Close button in the controller, but returns the view
// for the caller to store. On a 960-unit-high area the popup's lower edge is at 480 + 175 - 125 =
// 530, which clears the grid's upper edge at 260 + 220 = 480.
VelaUIView* BuildPopup(Transform& root, const UiKit& kit, DemoUIController& controller) {
  GameObject* popup = Element("popup", root, {0.5f, 0.5f}, {0, 175}, {440, 250});
  Panel(popup, kit, kPanel, 24);
  auto* view = popup->AddComponent<VelaUIView>();
  view->UseShowBehavior = view->UseHideBehavior = true;
  view->ShowBehavior.uIAnimationData = kit.popupShow;
  view->HideBehavior.uIAnimationData = kit.popupHide;

  GameObject* title = Element("title", popup->transform(), {0.5f, 1}, {0, -34}, {400, 40});
  Label("txtPopup", title->transform(), "Enter a gift code", 26);

  InputField* input =
      TextInput("inputCode", popup->transform(), {0.5f, 0.5f}, {0, 5}, {360, 60}, "code…", 26, kit);
  input->characterLimit = 12;
  controller.inputCode = input;

  GameObject* accepted = Element("codeAccepted", popup->transform(), {1, 0.5f}, {-26, 5}, {28, 28});
  Panel(accepted, kit, kUiGreen, 14);
  // Stays hidden until the controller's submit handler receives a non-empty code.
  accepted->SetActive(false);
  controller.codeAccepted = accepted;

  controller.btnClose = KitButton("btnClose", popup->transform(), {0.5f, 0}, {0, 48}, {160, 56},
                                  "Close", kUiOrange, kit);
  return view;
}

// Makes a masked scroll area, its content and one cell template, then hands the template and
// layout numbers to the adapter. Of the 500 units of width, 480 remain inside the padding: five
// cells and four gaps take 5 × 84 + 4 × 12 = 468, while a sixth cell would need 564.
DemoLevelGrid* BuildGrid(Transform& root, const UiKit& kit) {
  GameObject* grid = Element("levelGrid", root, {0.5f, 0}, {0, 260}, {500, 440});
  Panel(grid, kit, {0.85f, 0.9f, 0.8f, 1}, 20);
  grid->AddComponent<RectMask2D>();
  auto* scroll = grid->AddComponent<ScrollRect>();
  // Must be created with a RectTransform, because Rt casts the transform without checking its
  // type.
  GameObject* content = GameObject::CreateWith<RectTransform>("content", &grid->transform());
  scroll->content = &Rt(content);

  GameObject* cell = Element("cellTemplate", grid->transform(), {0, 1}, {0, 0}, {84, 84});
  Panel(cell, kit, kUiGreen, 14);
  cell->AddComponent<Button>();
  auto* button = cell->AddComponent<VelaUIButton>();
  button->UseOnPointerClick = true;
  button->BlockAllButtonClicks = false;
  button->OnPointerClick_VelaUIButtonBehavior.uiAnimationData = kit.punch;
  Label("txtLevel", cell->transform(), "", 28, Color::White());
  // The template only serves as a pattern; left active, it would show as an extra, unnumbered
  // cell.
  cell->SetActive(false);

  auto* adapter = grid->AddComponent<DemoLevelGrid>();
  adapter->Parameters.cellTemplate = cell;
  adapter->Parameters.cellSize = {84, 84};
  adapter->Parameters.spacing = {12, 12};
  adapter->Parameters.paddingLeft = adapter->Parameters.paddingRight = 10;
  adapter->Parameters.paddingTop = adapter->Parameters.paddingBottom = 12;
  return adapter;
}

void BuildUIDemo() {
  CreateMainCamera({0.96f, 0.93f, 0.84f, 1});

  UiKit kit;
  Transform& root = TitledScreen("UI demo");
  auto* controller = root.gameObject().AddComponent<DemoUIController>();
  // The four buttons are 110 wide with centres 120 apart, which leaves gaps of 10 and spans -235
  // to 235 around the middle of the 540-unit width.
  controller->btnPopup =
      KitButton("btnPopup", root, {0.5f, 1}, {-180, -118}, {110, 56}, "Popup", kUiGreen, kit);
  controller->btnNotice =
      KitButton("btnNotice", root, {0.5f, 1}, {-60, -118}, {110, 56}, "Notice", kUiGreen, kit);
  controller->btnConfetti =
      KitButton("btnConfetti", root, {0.5f, 1}, {60, -118}, {110, 56}, "Party", kUiGreen, kit);
  controller->btnScroll =
      KitButton("btnScroll", root, {0.5f, 1}, {180, -118}, {110, 56}, "Go 500", kUiGreen, kit);

  GameObject* badge =
      Element("badge", controller->btnNotice->transform(), {1, 1}, {-6, -6}, {22, 22});
  // The badge overlaps the button's corner, so its picture is kept from taking pointer hits there.
  Panel(badge, kit, {0.9f, 0.25f, 0.2f, 1}, 11)->raycastTarget = false;
  badge->AddComponent<IconNotification>();

  controller->levelGrid = BuildGrid(root, kit);
  controller->popup = BuildPopup(root, kit, *controller);

  GameObject* confetti = Element("confetti", root, {0.5f, 0}, {0, 120}, {10, 10});
  controller->confetti = confetti->AddComponent<ParticleEffect>();
}

}  // namespace

void RegisterUIDemoScene() {
  SceneManager::RegisterScene(kUIDemoScene, [] { BuildUIDemo(); });
}

// The callback is added once per holder and reads ItemIndex at the moment of the tap, so a cell
// that has been given another item reports its current level: index 41 shows "Level 42". It
// captures the holder itself, which therefore has to live as long as the button can call back.
void DemoLevelHolder::CollectViews() {
  txtLevel = root->gameObject().GetComponentInChildren<Text>(true);
  btnLevel = root->gameObject().GetComponent<VelaUIButton>();
  btnLevel->OnPointerClickCallBack_Completed.Add(
      [this] { NotificationPopup::Show("Level " + std::to_string(ItemIndex + 1)); });
}

// The base class finishes its own start before the item count is given to it.
void DemoLevelGrid::Start() {
  GridAdapter::Start();
  ResetItems(levelCount);
}

// Indices count from 0 and levels from 1, so index 0 becomes "level1". The object is renamed along
// with its label, which means a name such as "level500" can be found only while a cell shows that
// level.
void DemoLevelGrid::UpdateCellViewsHolder(DemoLevelHolder& holder) {
  std::string number = std::to_string(holder.ItemIndex + 1);
  holder.root->gameObject().SetName("level" + number);
  holder.txtLevel->SetText(number);
}

void DemoUIController::Start() {
  btnPopup->OnPointerClickCallBack_Completed.Add([this] { popup->ShowView(); });
  btnClose->OnPointerClickCallBack_Completed.Add([this] { popup->HideView(); });
  btnNotice->OnPointerClickCallBack_Completed.Add(
      [] { NotificationPopup::AddNotification("Buy Success!"); });
  btnConfetti->OnPointerClickCallBack_Completed.Add([this] { confetti->Play(); });
  // Zero-based index of level 500.
  btnScroll->OnPointerClickCallBack_Completed.Add([this] { levelGrid->ScrollTo(499); });
  inputCode->onSubmit.Add([this](const std::string& code) {
    // An empty submission changes nothing: no notice appears, and the accepted mark keeps its
    // state.
    if (code.empty()) return;
    codeAccepted->SetActive(true);
    NotificationPopup::Show("Code " + code + " accepted");
  });
  popup->ShowView();
  confetti->Play();
  StartCoroutine(KeepNoticesComing());
}

// Repeats until the coroutine is stopped. The amounts 5 and 3 share a MergeKey and come 0.2 s
// apart, well within the 2.5 s duration, so the second arrives while the first is still due to be
// up. A round takes 0.2 + 4 = 4.2 s, longer than that duration, so each round's notices are due to
// end before the next begins.
engine::Coroutine DemoUIController::KeepNoticesComing() {
  NotificationPopup::Options coins;
  coins.MergeKey = "currency.coin.gain";
  coins.Duration = 2.5f;
  NotificationPopup::Options welcome;
  welcome.Duration = 2.5f;
  welcome.Anchor = {0.5f, 0.5f};
  while (true) {
    NotificationPopup::Show("Welcome to the UI demo", welcome);
    NotificationPopup::ShowAmount("coin +", 5, coins);
    co_await WaitForSecondsRealtime(0.2f);
    NotificationPopup::ShowAmount("coin +", 3, coins);
    co_await WaitForSecondsRealtime(4);
  }
}

}  // namespace game
