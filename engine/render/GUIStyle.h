#pragma once
// How the immediate-mode overlay draws a label or button: font size, style, colour,
// alignment in its rectangle, wrapping, and the button's background.

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/TextAnchor.h"

namespace engine {

struct GUIStyleState {
  Color textColor = Color::Black();
  /// Filled behind the content; clear draws nothing.
  Color background = Color::Clear();
};

struct GUIStyle {
  /// Em size in screen pixels; 0 means the overlay's default (14).
  int fontSize = 0;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  /// Wrap at the rectangle's width.
  bool wordWrap = false;
  /// Space kept free inside the rectangle on every side, pixels.
  float padding = 0;
  /// The look normally, and while a button is held down.
  GUIStyleState normal;
  GUIStyleState active;

  static constexpr int kDefaultFontSize = 14;
  int resolvedFontSize() const { return fontSize > 0 ? fontSize : kDefaultFontSize; }
};

/// The styles that GUI calls without a style use.
struct GUISkin {
  GUIStyle label;
  GUIStyle button;
  GUIStyle box;
  /// Vertical gap between elements of a layout area, pixels.
  float spacing = 4;

  static GUISkin Default();
};

}  // namespace engine
