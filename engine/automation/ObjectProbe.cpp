/*
 * Finds scene objects by path and describes them as a screen rectangle or a text. FindActive
 * compares the paths that PathOf builds by climbing the parents. ScreenRect picks the first shape
 * that applies, projects its corners through the main camera and encloses them; ScreenCenter is
 * the middle of that rectangle.
 */
#include "engine/automation/ObjectProbe.h"

#include <algorithm>

#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

std::vector<GameObject*> ObjectProbe::FindActive(std::string_view nameOrPath) {
  std::vector<GameObject*> found;
  // The leading slash makes matches start at a whole name: "Button" finds "Menu/Button" but not
  // "Menu/BigButton". A root object has no slash before it, so the equality test below covers it.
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
  // UI elements are answered before the camera is looked up, so they have a rectangle even without
  // one.
  if (const auto* rect = dynamic_cast<const RectTransform*>(&object.transform()))
    return rect->GetScreenRect();
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  const Transform& transform = object.transform();
  // The fallback is a single point, which yields a rectangle of zero size. An enabled collider
  // replaces it, else an enabled renderer that has a sprite; a disabled collider does not hide the
  // sprite.
  std::vector<Vec3> corners{transform.position()};
  if (const auto* collider = object.GetComponent<Collider2D>(); collider && collider->enabled()) {
    Aabb2D box = collider->bounds();
    const float z = corners.front().z;
    corners = {{box.min.x, box.min.y, z}, {box.max.x, box.max.y, z}};
  } else if (const auto* sprite = object.GetComponent<SpriteRenderer>();
             sprite && sprite->enabled() && sprite->sprite) {
    Rect local = sprite->localBounds();
    corners.clear();
    // All four corners are transformed, because under rotation any of them can be the outermost.
    for (float x : {local.x, local.xMax()})
      for (float y : {local.y, local.yMax()})
        corners.push_back(transform.TransformPoint({x, y, 0}));
  }
  // Starting from a real corner, and not from zero, keeps the screen origin out of the bounds.
  Vec2 low = camera->WorldToScreenPoint(corners.front()).xy(), high = low;
  for (const Vec3& corner : corners) {
    Vec2 p = camera->WorldToScreenPoint(corner).xy();
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Vec2> ObjectProbe::ScreenCenter(const GameObject& object) {
  auto rect = ScreenRect(object);
  if (!rect) return std::nullopt;
  return rect->center();
}

// The first component found decides, in this order. An empty string is still a result, distinct
// from nullopt for an object with no text component.
std::optional<std::string> ObjectProbe::DisplayedText(const GameObject& object) {
  if (const auto* text = object.GetComponent<TextMesh>()) return text->text;
  if (const auto* text = object.GetComponent<Text>()) return text->text();
  if (const auto* input = object.GetComponent<InputField>()) return input->text();
  return std::nullopt;
}

}  // namespace engine
