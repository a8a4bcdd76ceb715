#pragma once
// Picture glyphs from the colour emoji font (fonts-noto-color-emoji), rendered once into a
// texture and shared as a sprite. The font is a bitmap font with one 109-pixel strike, so
// every picture is rendered at that size; pixelsPerUnit sets its world size.

#include <memory>
#include <string_view>

namespace engine {

class Sprite;

class Emoji {
 public:
  static constexpr int kPixelSize = 109;

  /// The sprite of the picture glyph (or glyph sequence) in `utf8`, centred, cached by the
  /// current engine. Throws FontError if the font is not installed or lacks the glyph.
  static std::shared_ptr<Sprite> LoadSprite(std::string_view utf8, float pixelsPerUnit = 100);
};

}  // namespace engine
