#pragma once
// Draws laid-out text through a DrawContext: each line's cached texture, aligned in a box of
// the model's local space. World text, the overlay and UI texts share it.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextGenerator.h"

namespace engine {

class DrawContext;

class TextPainter {
 public:
  /// Draws `utf8` in `box` (local units, y up) at `unitsPerPixel` local units per text pixel,
  /// placed by `anchor`; a zero-size box makes its position the anchor point. Line positions
  /// are rounded to whole text pixels so that unscaled text stays sharp.
  static void Draw(DrawContext& context, const Mat4& model, Rect box, float unitsPerPixel,
                   std::string_view utf8, const TextSettings& settings, TextAnchor anchor,
                   Color color);
  /// The same for an already computed layout.
  static void Draw(DrawContext& context, const Mat4& model, Rect box, float unitsPerPixel,
                   const TextLayout& layout, const TextSettings& settings, TextAnchor anchor,
                   Color color);
};

}  // namespace engine
