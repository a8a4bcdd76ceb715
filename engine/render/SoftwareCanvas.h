#pragma once
// SoftwareCanvas: the software renderer's drawing target — a view of width × height
// premultiplied pixels (see PixelMath.h) with a clip rectangle. It fills rectangles and copies
// upright pictures row by row; everything it draws stays inside the clip.

#include <cstdint>

#include "engine/render/PixelRect.h"
#include "engine/render/PremultipliedImage.h"

namespace engine {

class SoftwareCanvas {
 public:
  /// Draws into `pixels` (not owned): rows of `stride` pixels, the first `width` of them shown.
  SoftwareCanvas(std::uint32_t* pixels, int width, int height, int stride);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t* row(int y) { return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_; }
  const std::uint32_t* row(int y) const {
    return pixels_ + static_cast<std::ptrdiff_t>(y) * stride_;
  }

  /// Limits drawing to `area` (within the canvas).
  void SetClip(PixelRect area);
  PixelRect clip() const { return clip_; }

  /// Fills `area` with a premultiplied colour: replaces the pixels when it is opaque, blends
  /// over them otherwise.
  void Fill(PixelRect area, std::uint32_t color);
  /// Draws the part `src` of `image` (inside it) with its top-left corner at (x, y), its alpha
  /// multiplied by alpha / 255. Fully transparent texels are skipped and opaque runs copied.
  void Blit(const PremultipliedImage& image, PixelRect src, int x, int y, std::uint8_t alpha);

 private:
  std::uint32_t* pixels_;
  int width_;
  int height_;
  int stride_;
  PixelRect clip_;
};

}  // namespace engine
