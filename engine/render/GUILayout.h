#pragma once
// Automatic layout for the immediate-mode overlay: inside an area, each element takes the
// area's width and stands below the previous one (vertical layout). Screen pixels, origin at
// the top left, y down.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/GUIStyle.h"

namespace engine {

class GUILayout {
 public:
  /// Starts an area; until EndArea, GUI rectangles are relative to its top left and layout
  /// elements stack inside it. Areas nest.
  static void BeginArea(Rect screenRect);
  static void EndArea();

  /// A label as tall as its (wrapped) text.
  static void Label(std::string_view text);
  static void Label(std::string_view text, const GUIStyle& style);
  /// A button as tall as its text plus its padding, or `height` pixels when given (> 0).
  static bool Button(std::string_view text, float height = 0);
  static bool Button(std::string_view text, const GUIStyle& style, float height = 0);
  /// Empty space, pixels.
  static void Space(float pixels);
};

}  // namespace engine
