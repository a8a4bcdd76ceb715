#include "engine/automation/ObjectProbe.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"

namespace engine {

std::optional<Vec2> ObjectProbe::ScreenCenter(const GameObject& object) {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  Vec3 world = object.transform().position();
  if (const auto* collider = object.GetComponent<Collider2D>(); collider && collider->enabled()) {
    Aabb2D box = collider->bounds();
    world = {(box.min.x + box.max.x) / 2, (box.min.y + box.max.y) / 2, world.z};
  }
  return camera->WorldToScreenPoint(world).xy();
}

std::optional<std::string> ObjectProbe::DisplayedText(const GameObject& object) {
  if (const auto* text = object.GetComponent<TextMesh>()) return text->text;
  return std::nullopt;
}

}  // namespace engine
