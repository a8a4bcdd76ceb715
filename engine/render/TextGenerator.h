#pragma once
// Text measuring and line layout, in pixels: the preferred size of a text and the top, height
// and width of each of its lines, with optional word wrapping and line spacing. Text
// components (world text, the overlay, UI texts) lay out and draw through it; lines break as
// engine/text/LineBreaker says.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Font.h"

namespace engine {

struct TextSettings {
  /// Null: the default font in `fontStyle`.
  std::shared_ptr<Font> font;
  int fontSize = 14;  ///< em size, pixels
  FontStyle fontStyle = FontStyle::Normal;
  /// Wrap at spaces (or inside a word longer than a line) to this width, pixels; 0: no wrap.
  float wrapWidth = 0;
  /// Multiplies the font's distance between lines; below 0 counts as 0.
  float lineSpacing = 1;
};

struct TextLine {
  std::size_t start = 0;  ///< byte offset of the line's first character in the text
  std::string text;       ///< the line as drawn (no break characters)
  float width = 0;        ///< advance width, pixels
  float top = 0;          ///< from the top of the text, pixels (y down)
  float height = 0;       ///< glyph box height, pixels
};

struct TextLayout {
  std::vector<TextLine> lines;  ///< empty for empty text
  float width = 0;              ///< the widest line
  float height = 0;             ///< top of the last line plus its height
};

class TextGenerator {
 public:
  /// Lays out `utf8` ("\n" or "\r\n" breaks lines). Throws FontError if the default font
  /// is missing.
  static TextLayout Layout(std::string_view utf8, const TextSettings& settings);
  /// Width of the widest line without wrapping, pixels.
  static float PreferredWidth(std::string_view utf8, const TextSettings& settings);
  /// Height of the laid-out text, pixels.
  static float PreferredHeight(std::string_view utf8, const TextSettings& settings);
  /// The font the settings use (their own, or the default in their style).
  static std::shared_ptr<Font> FontOf(const TextSettings& settings);
};

}  // namespace engine
