#include "engine/render/SoftwareCanvas.h"

#include <algorithm>
#include <cstring>

#include "engine/render/PixelMath.h"

namespace engine {
namespace {

void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count) {
  for (int i = 0; i < count; ++i) dst[i] = pixel::Over(dst[i], src[i]);
}

void BlendRowFaded(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t alpha) {
  for (int i = 0; i < count; ++i) dst[i] = pixel::Over(dst[i], pixel::Scale(src[i], alpha));
}

void BlendColor(std::uint32_t* dst, std::uint32_t color, int count) {
  for (int i = 0; i < count; ++i) dst[i] = pixel::Over(dst[i], color);
}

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
    std::fill_n(row(area.y0), static_cast<std::ptrdiff_t>(area.height()) * stride_, color);
    return;
  }
  for (int y = area.y0; y < area.y1; ++y) {
    if (opaque)
      std::fill_n(row(y) + area.x0, area.width(), color);
    else
      BlendColor(row(y) + area.x0, color, area.width());
  }
}

void SoftwareCanvas::Blit(const PremultipliedImage& image, PixelRect src, int x, int y,
                          std::uint8_t alpha) {
  if (alpha == 0) return;
  PixelRect area = PixelRect{x, y, x + src.width(), y + src.height()}.Intersect(clip_);
  if (area.empty()) return;
  // Destination column d shows source column d − shift.
  int shift = x - src.x0;
  for (int dy = area.y0; dy < area.y1; ++dy) {
    int sy = src.y0 + (dy - y);
    const PremultipliedImage::RowSpan& span = image.span(sy);
    int begin = std::max(span.begin + shift, area.x0), end = std::min(span.end + shift, area.x1);
    if (begin >= end) continue;
    std::uint32_t* out = row(dy);
    const std::uint32_t* in = image.row(sy);
    if (alpha < 255) {
      BlendRowFaded(out + begin, in + (begin - shift), end - begin, alpha);
      continue;
    }
    int opaqueBegin = std::clamp(span.opaqueBegin + shift, begin, end);
    int opaqueEnd = std::clamp(span.opaqueEnd + shift, opaqueBegin, end);
    BlendRow(out + begin, in + (begin - shift), opaqueBegin - begin);
    std::memcpy(out + opaqueBegin, in + (opaqueBegin - shift),
                static_cast<std::size_t>(opaqueEnd - opaqueBegin) * sizeof(std::uint32_t));
    BlendRow(out + opaqueEnd, in + (opaqueEnd - shift), end - opaqueEnd);
  }
}

}  // namespace engine
