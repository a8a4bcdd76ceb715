/*
 * Passes a text component's fields to TextPainter as layout settings, with the object's matrix.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/render/TextPainter.h"

namespace engine {

void TextMesh::Draw(DrawContext& context) {
  if (text.empty() || pixelsPerUnit <= 0) return;
  TextSettings settings;
  settings.font = font;
  settings.fontSize = fontSize;
  settings.fontStyle = fontStyle;
  settings.lineSpacing = lineSpacing;
  // Layout works in text pixels: a width of 3 at 100 pixels per unit wraps at 300.
  settings.wrapWidth = wrapWidth * pixelsPerUnit;
  TextPainter::Draw(context, transform().localToWorldMatrix(), {}, 1 / pixelsPerUnit, text,
                    settings, alignment, color);
}

}  // namespace engine
