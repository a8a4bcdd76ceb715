#pragma once
// The UI text generator: lays a text out in text-generator pixels and reports what layout code
// needs before anything is drawn — the preferred width, and each line's first character, top,
// height and width. A UI text's pixels per canvas unit are its canvas' scale factor, so texts
// are rendered at the screen's resolution.
//
// It is the engine's text generator seen from the UI: lines break as engine/text/LineBreaker
// says, at '\n' ("\r\n" too) and, with wrapping, at spaces (inside a word wider than a line,
// between code points). Line tops run downwards from 0 as negative numbers (y up), so the depth of
// line i's bottom below the text's top is lines[0].topY − lines[i].topY + lines[i].height.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

struct UITextSettings {
  /// Null: the engine's default font in `fontStyle`.
  std::shared_ptr<Font> font;
  FontStyle fontStyle = FontStyle::Normal;
  int fontSize = 14;  ///< generator pixels
  /// Multiplies the font's distance between lines; below 0 counts as 0.
  float lineSpacing = 1;
  /// Wrap at this width in generator pixels; 0 or less: only '\n' breaks lines.
  float wrapWidth = 0;
};

struct UILineInfo {
  std::size_t startCharIdx = 0;  ///< byte offset of the line's first character in the text
  std::string text;              ///< the line as drawn (no break characters)
  float width = 0;
  float topY = 0;  ///< y up: 0 for the first line, negative below
  float height = 0;
};

struct UITextLayout {
  std::vector<UILineInfo> lines;  ///< empty for an empty text
  float width = 0;                ///< the widest line
  float height = 0;               ///< from the first line's top to the last line's bottom
};

class UITextGenerator {
 public:
  /// Lays `utf8` out. Throws FontError when the default font is not installed.
  static UITextLayout Layout(std::string_view utf8, const UITextSettings& settings);
  /// The widest line when only '\n' breaks lines, generator pixels.
  static float PreferredWidth(std::string_view utf8, const UITextSettings& settings);
  static std::shared_ptr<Font> FontOf(const UITextSettings& settings);
};

}  // namespace engine
