#pragma once
// What automation scripts need to know about scene objects: which active objects a name
// matches, where to tap them, the screen rectangle they cover and what text they show. Knows
// the engine's kinds of things (UI rectangles, colliders, sprites, texts, text inputs); any
// other object is a point at its transform's position.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class ObjectProbe {
 public:
  /// Every active object whose name, with its parents' names, ends with the '/'-separated
  /// `nameOrPath` (the rule GameObject::Find applies), in hierarchy order.
  static std::vector<GameObject*> FindActive(std::string_view nameOrPath);
  /// The object's full path from its root, names joined by '/'.
  static std::string PathOf(const GameObject& object);
  /// The object's centre in screen pixels (origin bottom left), or nullopt without a camera.
  static std::optional<Vec2> ScreenCenter(const GameObject& object);
  /// The screen pixels it covers (origin bottom left): a UI element's rectangle, a collider's
  /// bounds, a sprite's drawn rectangle, or an empty rectangle at its position; nullopt for
  /// world objects without a camera.
  static std::optional<Rect> ScreenRect(const GameObject& object);
  /// The text it shows (a text component's string), or nullopt when it shows none.
  static std::optional<std::string> DisplayedText(const GameObject& object);
};

}  // namespace engine
