/*
 * Lays a string out as lines, renders them into one texture and hands that out as a single quad.
 * The setters only mark the cache dirty; the work waits until cachedLayout finds the flag set, or
 * a changed rectangle size or scale, and runs Rebuild. GetMesh and the height and line-count
 * queries go through cachedLayout first, while the preferred width is measured separately,
 * unwrapped and uncached. Layout numbers are generator pixels and are divided by the scale to
 * return to canvas units.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  MarkDirty();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  font_ = std::move(font);
  MarkDirty();
}

void Text::SetFontStyle(FontStyle style) { Change(fontStyle_, style); }
void Text::SetFontSize(int size) { Change(fontSize_, size); }
void Text::SetAlignment(TextAnchor alignment) { Change(alignment_, alignment); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { Change(horizontalOverflow_, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { Change(verticalOverflow_, mode); }
void Text::SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }

float Text::pixelsPerUnit() const {
  Canvas* c = canvas();
  return c ? c->rootCanvas().scaleFactor() : 1.0f;
}

UITextSettings Text::GenerationSettings(float width) const {
  float ppu = pixelsPerUnit();
  UITextSettings s;
  s.font = font_;
  s.fontStyle = fontStyle_;
  // Whole pixels, at least 1: size 14 at scale 1.5 gives 21, at scale 0.01 it gives 1.
  s.fontSize = std::max(1, static_cast<int>(std::lround(fontSize_ * ppu)));
  s.lineSpacing = lineSpacing_;
  s.wrapWidth = width > 0 ? width * ppu : 0;
  return s;
}

const UITextLayout& Text::cachedLayout() {
  Vec2 size = rectTransform().size();
  float scale = pixelsPerUnit();
  // Size and scale have no setter here that could mark the layout dirty, so they are compared on
  // each call.
  if (layoutDirty_ || size != layoutSize_ || scale != layoutScale_) Rebuild();
  return layout_;
}

int Text::visibleLineCount() {
  cachedLayout();
  return visibleLines_;
}

float Text::preferredWidth() const {
  return UITextGenerator::PreferredWidth(text_, GenerationSettings(0)) / pixelsPerUnit();
}

float Text::preferredHeight() { return cachedLayout().height / pixelsPerUnit(); }

void Text::Rebuild() {
  layoutDirty_ = false;
  layoutSize_ = rectTransform().size();
  layoutScale_ = pixelsPerUnit();
  bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  // A width of 0 would switch wrapping off, so a collapsed rectangle wraps at a tiny positive
  // width instead.
  UITextSettings settings = GenerationSettings(wrap ? std::max(layoutSize_.x, 1e-3f) : 0);
  layout_ = UITextGenerator::Layout(text_, settings);
  visibleLines_ = static_cast<int>(layout_.lines.size());
  if (verticalOverflow_ == VerticalWrapMode::Truncate) {
    // The small slack keeps a line that fits exactly from being lost to rounding. With a limit of
    // 30.01, a line with topY -20 and height 16 ends at 36, so it and the lines after it are
    // hidden.
    float limit = layoutSize_.y * layoutScale_ + 0.01f;
    for (int i = 1; i < visibleLines_; ++i) {
      const UILineInfo& line = layout_.lines[i];
      if (-line.topY + line.height > limit) {
        visibleLines_ = i;
        break;
      }
    }
  }
  // Cleared before the early returns below, so that they leave no texture and GetMesh returns an
  // empty mesh.
  texture_.reset();
  if (visibleLines_ == 0) return;

  auto font = UITextGenerator::FontOf(settings);
  TextCache& cache = RenderSystem::Require().textCache();
  if (visibleLines_ == 1) {
    texture_ = cache.Line(*font, settings.fontSize, layout_.lines[0].text);
    return;
  }
  // Several lines: one texture for the block, each line placed by the alignment.
  const UILineInfo& last = layout_.lines[visibleLines_ - 1];
  float blockWidth = 0;
  for (int i = 0; i < visibleLines_; ++i) blockWidth = std::max(blockWidth, layout_.lines[i].width);
  std::vector<std::shared_ptr<Texture>> lines;
  int width = static_cast<int>(std::ceil(blockWidth));
  for (int i = 0; i < visibleLines_; ++i) {
    lines.push_back(cache.Line(*font, settings.fontSize, layout_.lines[i].text));
    // A line's bitmap may be wider than its measured width, so the block grows to hold it;
    // blockWidth stays the measured width used for alignment.
    if (lines.back()) width = std::max(width, lines.back()->width());
  }
  int height = static_cast<int>(std::ceil(-last.topY + last.height));
  if (width <= 0 || height <= 0) return;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4, 0);
  float h = HorizontalFraction(alignment_);
  for (int i = 0; i < visibleLines_; ++i) {
    const Texture* line = lines[i].get();
    if (!line) continue;
    // A 60 pixel line in a 100 pixel block starts at 20 when the fraction is 0.5.
    int x0 = static_cast<int>(std::lround((blockWidth - layout_.lines[i].width) * h));
    int y0 = static_cast<int>(std::lround(-layout_.lines[i].topY));
    for (int y = 0; y < line->height() && y0 + y < height; ++y)
      for (int x = 0; x < line->width() && x0 + x < width; ++x) {
        if (x0 + x < 0) continue;
        const std::uint8_t* src =
            line->data() + (static_cast<std::size_t>(y) * line->width() + x) * 4;
        std::uint8_t* dst = pixels.data() + (static_cast<std::size_t>(y0 + y) * width + x0 + x) * 4;
        // Lines may overlap with tight spacing: keep the stronger coverage.
        if (src[3] >= dst[3]) std::copy_n(src, 4, dst);
      }
  }
  texture_ = Texture::FromPixels(width, height, pixels);
}

const UIMesh& Text::GetMesh() {
  cachedLayout();
  mesh_.Clear();
  if (!texture_) return mesh_;
  float ppu = layoutScale_;
  Rect r = rectTransform().rect();
  float w = texture_->width() / ppu, h = texture_->height() / ppu;
  // The free space is shared out by the alignment; it is negative when the texture exceeds the
  // rectangle, which then overflows by the same fractions.
  float x = r.x + (r.width - w) * HorizontalFraction(alignment_);
  float top = r.yMax() - (r.height - h) * VerticalFraction(alignment_);
  mesh_.AddQuad({x, top - h, w, h}, {0, 0, 1, 1});
  return mesh_;
}

}  // namespace engine
