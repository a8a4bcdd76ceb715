/*
 * Enters cameras in the render system's list while they are enabled, and converts between screen
 * pixels and world units around the camera's position. Both conversions take their scale from
 * WorldUnitsPerPixel and ignore the camera's rotation.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/RenderSystem.h"

namespace engine {

void Camera::OnEngineEnable() { RenderSystem::Require().AddCamera(this); }
void Camera::OnEngineDisable() { RenderSystem::Require().RemoveCamera(this); }

std::vector<Camera*> Camera::allCameras() {
  // Sorts a copy, so the render system's own order stays as it is; cameras of equal depth keep
  // that order.
  std::vector<Camera*> cameras = RenderSystem::Require().cameras();
  std::stable_sort(cameras.begin(), cameras.end(),
                   [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return cameras;
}

Camera* Camera::main() {
  // The first tagged camera in the render system's order wins, whatever its depth; without a
  // tagged one the first listed stands in.
  const std::vector<Camera*>& cameras = RenderSystem::Require().cameras();
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

float Camera::aspect() const {
  return Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::height() : 1.0f;
}

float Camera::WorldUnitsPerPixel() const {
  // orthographicSize is half the view's height: 5 on a 1000 pixel high screen gives 0.01 units per
  // pixel.
  return Screen::height() > 0 ? 2 * orthographicSize / Screen::height() : 1.0f;
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
  Vec3 center = transform().position();
  float unit = WorldUnitsPerPixel();
  return {center.x + (screen.x - Screen::width() / 2.0f) * unit,
          center.y + (screen.y - Screen::height() / 2.0f) * unit, 0};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  Vec3 center = transform().position();
  float unit = WorldUnitsPerPixel();
  // Undoes ScreenToWorldPoint in x and y; z passes through unchanged, whereas the other direction
  // always returns 0.
  return {(world.x - center.x) / unit + Screen::width() / 2.0f,
          (world.y - center.y) / unit + Screen::height() / 2.0f, world.z};
}

}  // namespace engine
