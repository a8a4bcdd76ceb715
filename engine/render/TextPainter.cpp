/*
 * Places text as one textured quad per line. The string overload runs the layout and passes it to
 * the other, which measures in text pixels down from the box's top and converts to local units
 * when it builds a quad. The settings must match the layout's, since they pick the font and size
 * again.
 */
#include "engine/render/TextPainter.h"

#include <cmath>

#include "engine/render/DrawContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {

void TextPainter::Draw(DrawContext& context, const Mat4& model, Rect box, float unitsPerPixel,
                       std::string_view utf8, const TextSettings& settings, TextAnchor anchor,
                       Color color) {
  if (utf8.empty() || color.a <= 0) return;
  Draw(context, model, box, unitsPerPixel, TextGenerator::Layout(utf8, settings), settings,
       anchor, color);
}

void TextPainter::Draw(DrawContext& context, const Mat4& model, Rect box, float unitsPerPixel,
                       const TextLayout& layout, const TextSettings& settings, TextAnchor anchor,
                       Color color) {
  if (layout.lines.empty() || color.a <= 0 || unitsPerPixel <= 0) return;
  std::shared_ptr<Font> font = TextGenerator::FontOf(settings);
  TextCache& cache = RenderSystem::Require().textCache();
  float boxWidth = box.width / unitsPerPixel, boxHeight = box.height / unitsPerPixel;
  // With a zero-size box, a 40-pixel block and a fraction of 0.5 give -20: the block starts 20
  // pixels above the anchor.
  float blockTop = std::round((boxHeight - layout.height) * VerticalFraction(anchor));
  for (const TextLine& line : layout.lines) {
    std::shared_ptr<Texture> texture = cache.Line(*font, settings.fontSize, line.text);
    if (!texture) continue;
    float left = std::round((boxWidth - line.width) * HorizontalFraction(anchor));
    float top = blockTop + std::round(line.top);
    // Local y points up while top counts down, so the lower edge lies top plus the texture height
    // below yMax.
    Rect local{box.x + left * unitsPerPixel,
               box.yMax() - (top + static_cast<float>(texture->height())) * unitsPerPixel,
               static_cast<float>(texture->width()) * unitsPerPixel,
               static_cast<float>(texture->height()) * unitsPerPixel};
    context.DrawQuad(texture.get(), model, local, {0, 0, 1, 1}, color);
  }
}

}  // namespace engine
