#pragma once
// Font: a TrueType (or bitmap colour) font file, opened through SDL2_ttf at each pixel size
// it is used at. Sizes are the em size in pixels. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/FontLocator.h"

namespace engine {

class Texture;

enum class FontStyle { Normal, Bold };

class Font {
 public:
  /// Opens a font file. Throws FontError if it cannot be opened.
  static std::shared_ptr<Font> Load(const std::string& path);
  /// The current engine's default font: DejaVu Sans (Bold for FontStyle::Bold) from the
  /// fonts-dejavu-core package. Throws FontError when it is not installed.
  static std::shared_ptr<Font> Default(FontStyle style = FontStyle::Normal);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& path() const { return path_; }

  /// Height of a line's glyph box (ascent + descent), pixels.
  int LineHeight(int size) const;
  /// Recommended distance between the tops of two lines, pixels.
  int LineSkip(int size) const;
  /// Distance from a line's top to its baseline, pixels.
  int Ascent(int size) const;
  /// Advance width of one line of UTF-8 text, pixels (no line breaks considered).
  float Width(std::string_view utf8, int size) const;
  /// Whether the font has a glyph for the code point.
  bool HasGlyph(char32_t codePoint, int size) const;
  /// One line rendered white on transparent at `size` (colour fonts keep their colours);
  /// null for empty text. The caller owns the texture.
  std::shared_ptr<Texture> RenderLine(std::string_view utf8, int size) const;

 private:
  struct Handle;
  explicit Font(std::string path);
  Handle& At(int size) const;

  std::string path_;
  mutable std::map<int, std::unique_ptr<Handle>> sizes_;
};

}  // namespace engine
