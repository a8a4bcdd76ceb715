/*
 * Lays out the loading scene and registers its builder under the scene's name. The builder makes
 * the backdrop and canvas first, then hangs a spinner, a bar and a status line under one indicator
 * object and stores them in its fields. The scene's controller is added last and is not passed to
 * the indicator, which looks it up through a shared instance each frame.
 */
#include "game/content/menu/LoadScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/UiElements.h"
#include "game/content/WallClockPacer.h"
#include "game/content/menu/LoadingIndicator.h"
#include "game/content/menu/MenuLogo.h"
#include "game/content/menu/MenuParts.h"
#include "game/session/LoadSceneManager.h"
#include "game/session/SceneNames.h"

namespace game::menu {

using namespace engine;

namespace {

void BuildLoadScene() {
  OrchardBackdrop();
  // The SDK answers on its own threads in wall-clock time.
  GameObject::Create("pacer")->AddComponent<WallClockPacer>();
  Transform& root = MenuCanvas("Canvas", 0);
  GameLogo(root, {0, 190});

  auto* indicator =
      Element("loading", root, {0.5f, 0}, {0, 200}, {400, 200})->AddComponent<LoadingIndicator>();
  Transform& view = indicator->transform();
  GameObject* spinner = Element("spinner", view, {0.5f, 1}, {0, -40}, {72, 72});
  Picture(spinner, "Sprite/Menu/spinner");
  indicator->spinner = spinner;

  GameObject* bar = Element("progress", view, {0.5f, 0.5f}, {0, -10}, {320, 34});
  // The bar starts empty and the status below starts with the sign-in text, matching what the
  // indicator shows while it waits for the services.
  indicator->imgProgress = ProgressBar(bar, "imgProgress", 0);

  GameObject* status = Element("status", view, {0.5f, 0}, {0, 30}, {480, 40});
  indicator->txtStatus = Label("txtStatus", status->transform(), LoadingIndicator::SigningIn, 24);

  GameObject::Create("LoadSceneManager")->AddComponent<LoadSceneManager>();
}

}  // namespace

void RegisterLoadScene() { engine::SceneManager::RegisterScene(kLoadScene, BuildLoadScene); }

}  // namespace game::menu
