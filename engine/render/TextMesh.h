#pragma once
// TextMesh: text drawn in the world, sorted with sprites. The object's position is the anchor
// point; the text's pixels are 1 / pixelsPerUnit world units at scale 1.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Font.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextAnchor.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  bool operator==(const TextMesh&) const = default;
  std::string text;
  /// Em size in text pixels.
  int fontSize = 32;
  FontStyle fontStyle = FontStyle::Normal;
  /// Null: the default font in fontStyle.
  std::shared_ptr<Font> font;
  Color color = Color::White();
  /// Which point of the text block sits at the object's position; also aligns the lines.
  TextAnchor alignment = TextAnchor::MiddleCenter;
  float lineSpacing = 1;
  /// Text pixels per world unit.
  float pixelsPerUnit = 100;
  /// Wraps lines at spaces to this width, world units at scale 1; 0: lines break only at '\n'.
  float wrapWidth = 0;

  void Draw(DrawContext& context) override;
};

}  // namespace engine
