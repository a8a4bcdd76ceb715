#pragma once
// The immediate-mode overlay, for Component::OnGUI(): labels, buttons and boxes drawn above
// everything else, after the frame is rendered. Rectangles are screen pixels with the origin
// at the top left and y down (unlike the rest of the engine). Inside GUILayout::BeginArea,
// rectangles are relative to the area.
//
// A button reports a click once per press and release inside it: true from the one call that
// sees the release, false for every other call (OnGUI may run several times a frame). The
// pointer is read from Input once a frame, so a press and its release must fall in frames of
// their own to count (the SDL back end and the script driver's taps see to that).

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/GUIStyle.h"

namespace engine {

class GUI {
 public:
  /// Draws text in `rect`.
  static void Label(Rect rect, std::string_view text);
  static void Label(Rect rect, std::string_view text, const GUIStyle& style);
  /// Draws a button; true once when a press and its release both land inside it.
  static bool Button(Rect rect, std::string_view text);
  static bool Button(Rect rect, std::string_view text, const GUIStyle& style);
  /// Draws a filled box with optional text.
  static void Box(Rect rect, std::string_view text = {});

  /// The current engine's default styles (editable).
  static GUISkin& skin();
};

}  // namespace engine
