#pragma once
// FillPolygon: the software renderer's general path — a triangle or a parallelogram at any
// angle, textured and tinted, drawn by scanlines. Each row covers the pixel centres inside every
// edge (exact integer edge tests on corners snapped to 1/256 pixel, shared edges drawn once);
// texture coordinates and colours are mapped back from each pixel centre and stepped in fixed
// point along the row.

#include <cstdint>

#include "engine/render/PremultipliedImage.h"
#include "engine/render/SoftwareCanvas.h"
#include "engine/render/Texture.h"

namespace engine {

/// A corner: position in canvas pixels (y down), texture coordinates in texels of the image
/// ((0, 0) is the top-left corner of the top-left texel) and a premultiplied colour that
/// multiplies the texture.
struct RasterVertex {
  float x = 0, y = 0;
  float u = 0, v = 0;
  std::uint32_t color = 0xFFFFFFFFu;
};

/// Blends the convex polygon `corners[0..count)` over the canvas, inside its clip. `count` is 3,
/// or 4 for a parallelogram (either winding); texture coordinates and colours follow the plane
/// through corners 0, 1 and count − 1. `texture` null draws the colours alone; otherwise it is
/// sampled with `filter`, clamped at its edges. Polygons with a corner that is not finite or
/// lies more than 2²⁰ pixels away draw nothing.
void FillPolygon(SoftwareCanvas& canvas, const RasterVertex* corners, int count,
                 const PremultipliedImage* texture, FilterMode filter);

}  // namespace engine
