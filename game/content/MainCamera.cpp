/*
 * Creates the tagged main camera object at z = -10, taking its initial half-height from the
 * width-fitting component added beside it and its clear colour from the caller.
 */
#include "game/content/MainCamera.h"

#include "engine/core/GameObject.h"
#include "game/display/CameraFitWidth.h"

namespace game {

engine::Camera* CreateMainCamera(engine::Color background) {
  engine::GameObject* go = engine::GameObject::Create("Main Camera");
  go->SetTag("MainCamera");
  go->transform().SetLocalPosition({0, 0, -10});
  auto* camera = go->AddComponent<engine::Camera>();
  auto* fit = go->AddComponent<CameraFitWidth>();
  camera->orthographicSize = fit->initialSize;
  camera->backgroundColor = background;
  return camera;
}

}  // namespace game
