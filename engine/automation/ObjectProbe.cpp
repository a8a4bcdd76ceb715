#include "engine/automation/ObjectProbe.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::optional<Vec2> ObjectProbe::ScreenCenter(const GameObject& object) {
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform()))
    return rect->GetScreenRect().center();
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
  if (const auto* text = object.GetComponent<Text>()) return text->text();
  if (const auto* input = object.GetComponent<InputField>()) return input->text();
  return std::nullopt;
}

}  // namespace engine
