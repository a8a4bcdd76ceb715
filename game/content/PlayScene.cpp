/*
 * Builds the play scene from the camera outwards: the background is fitted to that camera, and the
 * controller exists before the HUD and popup builders that are handed it. The builder is
 * registered through RegisterGameScene, so it runs only when a profile is bound; otherwise the
 * same scene name opens the loading gate.
 */
#include "game/content/PlayScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "game/content/MainCamera.h"
#include "game/content/PlayHud.h"
#include "game/content/SessionGate.h"
#include "game/content/popups/PlayPopups.h"
#include "game/display/BackgroundFitAll.h"
#include "game/session/GamePlayManager.h"

namespace game {

using namespace engine;

namespace {

void BuildPlay() {
  Camera* camera = CreateMainCamera({0.98f, 0.93f, 0.8f, 1});

  GameObject* background = GameObject::Create("background");
  auto* picture = background->AddComponent<SpriteRenderer>();
  picture->sprite = Resources::LoadSprite("Sprite/Board/play_bg");
  // Far below zero, so the picture stays behind sprites of the same sorting layer with ordinary
  // orders.
  picture->sortingOrder = -1000;
  background->AddComponent<BackgroundFitAll>()->cameraBG = camera;

  auto* controller = GameObject::Create("GamePlayManager")->AddComponent<GamePlayManager>();
  BuildPlayHud(*controller);
  BuildPlayPopups(*controller);
}

}  // namespace

void RegisterPlayScene() { RegisterGameScene(kPlayScene, BuildPlay); }

}  // namespace game
