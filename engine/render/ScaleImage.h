#pragma once
// ScaleImage: a resized, mirrored and tinted copy of part of a picture, prepared once so that
// the software renderer can draw an upright sprite by copying rows.

#include <cstdint>

#include "engine/render/PixelRect.h"
#include "engine/render/PremultipliedImage.h"
#include "engine/render/Texture.h"

namespace engine {

/// How a copy is taken: `filter` samples, the mirrors flip the result, and every pixel is
/// tinted by the premultiplied colour `tint` (pixel::kOpaqueWhite keeps it as it is).
struct ScaleOptions {
  FilterMode filter = FilterMode::Bilinear;
  bool mirrorX = false;
  bool mirrorY = false;
  std::uint32_t tint = 0xFFFFFFFFu;
};

/// The part `src` of `source` (inside it, not empty) resized to width × height (both > 0).
/// Pixel centres map onto `src` proportionally; bilinear sampling repeats the edge texels of
/// `src` instead of reading beyond it. At the same size both filters copy the texels exactly.
PremultipliedImage ScaleImage(const PremultipliedImage& source, PixelRect src, int width,
                              int height, const ScaleOptions& options);

}  // namespace engine
