/*
 * Sets the main camera's size from its aspect, if there is a main camera.
 */
#include "game/display/CameraFitWidth.h"

#include "engine/render/Camera.h"

namespace game {

void CameraFitWidth::Awake() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Half-width is size times aspect, so it stays at 11.04 × 0.5625 = 6.21.
  camera->orthographicSize = initialSize * (targetAspect / camera->aspect());
}

}  // namespace game
