/*
 * Assembles the scene in code: a camera, a canvas, a manager object that fills it and a win pop-up
 * next to the manager. The link between the last two is the controller's winPopUp field, set as
 * soon as the pop-up is built. Registering the scene registers the level templates first, so they
 * are known before the builder can run.
 */
#include "game/content/prototype/PrototypeScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "game/content/MainCamera.h"
#include "game/content/SessionGate.h"
#include "game/content/UiElements.h"
#include "game/content/prototype/PrototypeLevels.h"
#include "game/display/VelaCanvasScaler.h"
#include "game/prototype/GameManager.h"
#include "game/prototype/WinPopUp.h"

namespace game {

namespace {
using namespace engine;

constexpr Vec2 kCentre{0.5f, 0.5f};

GameObject* BuildWinPopUp(Transform& root, const UiKit& kit) {
  GameObject* popup = Element("winPopUp", root, kCentre, {0, 100}, {800, 520});
  Panel(popup, kit, {1, 0.98f, 0.93f, 1}, 40);
  GameObject* title = Element("title", popup->transform(), {0.5f, 1}, {0, -130}, {760, 120});
  Label("txtWin", title->transform(), "Level cleared!", 72);
  VelaUIButton* next = KitButton("btnNext", popup->transform(), {0.5f, 0}, {0, 130}, {360, 130},
                                 "Next", kUiGreen, kit);
  // Without a child named "txtNext" the caption keeps the size KitButton gave it.
  if (Transform* caption = next->transform().Find("txtNext"))
    caption->gameObject().GetComponent<Text>()->SetFontSize(48);
  auto* win = popup->AddComponent<prototype::WinPopUp>();
  win->btnNext = next;
  // Hidden only after its button is wired, so whoever shows it needs no further set-up.
  popup->SetActive(false);
  return popup;
}

}  // namespace

void BuildPrototypeScene() {
  CreateMainCamera({0.98f, 0.93f, 0.8f, 1});
  GameObject* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>()->referenceResolution = {1080, 1920};
  // Needs the CanvasScaler on the same object, because its Awake looks that component up there.
  canvas->AddComponent<VelaCanvasScaler>();

  UiKit kit;
  GameObject* manager = Element("GameManager", canvas->transform(), kCentre, {0, 0}, {1080, 1920});
  auto* controller = manager->AddComponent<prototype::GameManager>();
  controller->winPopUp = BuildWinPopUp(canvas->transform(), kit);
}

void RegisterPrototypeScene() {
  RegisterPrototypeLevels();
  RegisterGameScene(kPrototypeScene, BuildPrototypeScene);
}

}  // namespace game
