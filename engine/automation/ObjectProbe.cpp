#include "engine/automation/ObjectProbe.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::vector<GameObject*> ObjectProbe::FindActive(std::string_view nameOrPath) {
  std::vector<GameObject*> found;
  const std::string tail = "/" + std::string(nameOrPath);
  detail::ForEachActiveObject([&](GameObject& object) {
    std::string path = PathOf(object);
    if (path == nameOrPath || path.ends_with(tail)) found.push_back(&object);
    return true;
  });
  return found;
}

std::string ObjectProbe::PathOf(const GameObject& object) {
  std::string path = object.name();
  for (const Transform* t = object.transform().parent(); t; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

std::optional<Rect> ObjectProbe::ScreenRect(const GameObject& object) {
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform()))
    return rect->GetScreenRect();
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  const Vec3 position = object.transform().position();
  Vec2 low = camera->WorldToScreenPoint(position).xy(), high = low;
  if (const auto* collider = object.GetComponent<Collider2D>(); collider && collider->enabled()) {
    Aabb2D box = collider->bounds();
    Vec2 a = camera->WorldToScreenPoint({box.min.x, box.min.y, position.z}).xy();
    Vec2 b = camera->WorldToScreenPoint({box.max.x, box.max.y, position.z}).xy();
    low = {std::min(a.x, b.x), std::min(a.y, b.y)};
    high = {std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vec2> ObjectProbe::ScreenCenter(const GameObject& object) {
  auto rect = ScreenRect(object);
  if (!rect) return std::nullopt;
  return rect->center();
}

std::optional<std::string> ObjectProbe::DisplayedText(const GameObject& object) {
  if (const auto* text = object.GetComponent<TextMesh>()) return text->text;
  if (const auto* text = object.GetComponent<Text>()) return text->text();
  if (const auto* input = object.GetComponent<InputField>()) return input->text();
  return std::nullopt;
}

}  // namespace engine
