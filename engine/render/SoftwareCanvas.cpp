#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/PixelMath.h"
#include "engine/render/PixelRows.h"

namespace engine {
namespace {

// Blending an opaque pixel copies it, so the blended runs on either side of an opaque one may
// take some of its pixels to fill whole groups.
int RoundUpToGroup(int n) { return (n + pixel::kRowGroup - 1) & ~(pixel::kRowGroup - 1); }

}  // namespace

SoftwareCanvas::SoftwareCanvas(std::uint32_t* pixels, int width, int height, int stride)
    : pixels_(pixels),
      width_(width),
      height_(height),
      stride_(stride),
      clip_{0, 0, width, height} {}

void SoftwareCanvas::SetClip(PixelRect area) { clip_ = area.Intersect({0, 0, width_, height_}); }

void SoftwareCanvas::Fill(PixelRect area, std::uint32_t color) {
  area = area.Intersect(clip_);
  if (area.empty() || pixel::Alpha(color) == 0) return;
  bool opaque = pixel::Alpha(color) == 255;
  if (opaque && area.x0 == 0 && area.width() == stride_) {
    pixel::FillRow(row(area.y0), color, static_cast<std::ptrdiff_t>(area.height()) * stride_);
    return;
  }
  for (int y = area.y0; y < area.y1; ++y) {
    if (opaque)
      pixel::FillRow(row(y) + area.x0, color, area.width());
    else
      pixel::BlendColorRow(row(y) + area.x0, color, area.width());
  }
}

void SoftwareCanvas::Blit(const PremultipliedImage& image, PixelRect src, int x, int y,
                          std::uint8_t alpha) {
  if (alpha == 0) return;
  PixelRect area = PixelRect{x, y, x + src.width(), y + src.height()}.Intersect(clip_);
  if (area.empty()) return;
  // Destination column d shows source column d − shift.
  int shift = x - src.x0;
  // Columns to blend, copy and blend again; rows with the same span (most of them) reuse them.
  PremultipliedImage::RowSpan last{-1, -1, -1, -1};
  int begin = 0, opaqueBegin = 0, opaqueEnd = 0, end = 0;
  for (int dy = area.y0; dy < area.y1; ++dy) {
    int sy = src.y0 + (dy - y);
    const PremultipliedImage::RowSpan& span = image.span(sy);
    if (!(span == last)) {
      last = span;
      begin = std::max(span.begin + shift, area.x0);
      end = std::min(span.end + shift, area.x1);
      opaqueBegin = std::clamp(span.opaqueBegin + shift, begin, std::max(begin, end));
      opaqueEnd = std::clamp(span.opaqueEnd + shift, opaqueBegin, std::max(opaqueBegin, end));
      opaqueBegin = std::min(begin + RoundUpToGroup(opaqueBegin - begin), opaqueEnd);
      opaqueEnd = std::max(end - RoundUpToGroup(end - opaqueEnd), opaqueBegin);
    }
    if (begin >= end) continue;
    std::uint32_t* out = row(dy);
    const std::uint32_t* in = image.row(sy);
    if (alpha < 255) {
      pixel::BlendRowFaded(out + begin, in + (begin - shift), end - begin, alpha);
      continue;
    }
    pixel::BlendRow(out + begin, in + (begin - shift), opaqueBegin - begin);
    std::memcpy(out + opaqueBegin, in + (opaqueBegin - shift),
                static_cast<std::size_t>(opaqueEnd - opaqueBegin) * sizeof(std::uint32_t));
    pixel::BlendRow(out + opaqueEnd, in + (opaqueEnd - shift), end - opaqueEnd);
  }
}

}  // namespace engine
