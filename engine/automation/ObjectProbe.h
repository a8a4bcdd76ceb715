#pragma once
// What automation scripts need to know about a scene object: where to tap it and what text it
// shows. Knows the engine's kinds of things (UI rectangles, colliders, world and UI texts, text
// inputs); any other object is tapped at its transform's position.

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

class ObjectProbe {
 public:
  /// The object's centre in screen pixels (origin bottom left), or nullopt without a camera.
  static std::optional<Vec2> ScreenCenter(const GameObject& object);
  /// The text it shows (a text component's string), or nullopt when it shows none.
  static std::optional<std::string> DisplayedText(const GameObject& object);
};

}  // namespace engine
