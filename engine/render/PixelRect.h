#pragma once
// PixelRect: a rectangle of whole pixels, [x0, x1) × [y0, y1), for the software renderer.

#include <algorithm>

namespace engine {

struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  int width() const { return x1 - x0; }
  int height() const { return y1 - y0; }
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  /// The pixels in both rectangles (empty when they do not overlap).
  PixelRect Intersect(const PixelRect& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  bool operator==(const PixelRect&) const = default;
};

}  // namespace engine
