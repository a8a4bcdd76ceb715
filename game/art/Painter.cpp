/*
 * A software rasteriser that composes a picture in a buffer of premultiplied float colours. Fill
 * measures coverage from a shape's distance and Draw samples another texture, and both pass
 * straight colours to Blend, which puts them over what is there. Span clips the pixel ranges
 * beforehand, so Blend relies on its callers for valid coordinates. At and ToTexture divide the
 * alpha out again when the result is read.
 */
#include "game/art/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Texture.h"

namespace game::art {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

Color Mix(Color a, Color b, float t) {
  return {engine::Lerp(a.r, b.r, t), engine::Lerp(a.g, b.g, t), engine::Lerp(a.b, b.b, t),
          engine::Lerp(a.a, b.a, t)};
}

// The pixel columns (or rows) from `from` to `to` clamped to [0, size).
std::pair<int, int> Span(float from, float to, int size) {
  // Rounding outwards includes partly covered pixels: -3.2 to 5.1 becomes 0 to 6. A range wholly
  // off the picture collapses to two equal ends, so the callers' loops do nothing.
  return {std::clamp(static_cast<int>(std::floor(from)), 0, size),
          std::clamp(static_cast<int>(std::ceil(to)), 0, size)};
}

}  // namespace

Color Paint::At(float y) const {
  // Equal ends would divide by zero below, so the top colour wins there. Outside the ends the
  // clamp holds the nearer colour.
  if (top == bottom || toY == fromY) return top;
  return Mix(top, bottom, engine::Clamp01((y - fromY) / (toY - fromY)));
}

Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, Color::Clear()) {}

// `colour` has straight alpha and is premultiplied here. Red at a = 0.5 over opaque white gives
// (1, 0.5, 0.5) and alpha 1.
void Painter::Blend(int x, int y, Color colour, float coverage) {
  const float a = colour.a * coverage;
  if (a <= 0) return;
  Color& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  p = {colour.r * a + p.r * (1 - a), colour.g * a + p.g * (1 - a), colour.b * a + p.b * (1 - a),
       a + p.a * (1 - a)};
}

void Painter::Fill(const Shape& shape, const Paint& paint, float softness) {
  // Distances change by at most one pixel per pixel, so one distance at the middle of a block
  // tells whether the whole block lies inside or outside the edge's soft band: only blocks on
  // the edge are measured pixel by pixel.
  constexpr int kBlock = 8;
  // Half the diagonal of an 8-pixel block is 8 × 0.7071, rounded up, plus half the soft band. This
  // holds only while a shape's distance grows no faster than one per pixel; a steeper one would
  // lose pixels at its edge.
  const float blockReach = kBlock * 0.7072f + softness / 2;
  // The bounds are widened by the outer half of the soft band plus a pixel, or a blurred edge
  // would be cut off square.
  const float reach = softness / 2 + 1;
  const auto [x0, x1] = Span(shape.bounds.x - reach, shape.bounds.xMax() + reach, width_);
  const auto [y0, y1] = Span(shape.bounds.y - reach, shape.bounds.yMax() + reach, height_);
  for (int by = y0; by < y1; by += kBlock)
    for (int bx = x0; bx < x1; bx += kBlock) {
      const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
      const float d = shape.distance({(bx + ex) / 2.0f, (by + ey) / 2.0f});
      if (d > blockReach) continue;
      const bool solid = d < -blockReach;
      for (int y = by; y < ey; ++y) {
        // A paint varies only with y, so one colour serves the whole row.
        const Color colour = paint.At(y + 0.5f);
        for (int x = bx; x < ex; ++x) {
          // Coverage is one half on the outline and reaches 0 or 1 half a softness away: at
          // softness 3, a distance of 0.75 gives 0.25. Softness must be above zero.
          const float coverage =
              solid ? 1 : engine::Clamp01(0.5f - shape.distance({x + 0.5f, y + 0.5f}) / softness);
          Blend(x, y, colour, coverage);
        }
      }
    }
}

void Painter::Draw(const engine::Texture& texture, Rect target, Color tint) {
  // The texels premultiplied once, so that bilinear mixing lends transparent texels no colour.
  const int tw = texture.width(), th = texture.height();
  std::vector<Color> texels(static_cast<std::size_t>(tw) * th);
  for (int y = 0; y < th; ++y)
    for (int x = 0; x < tw; ++x) {
      const Color t = texture.GetPixel(x, y);
      texels[static_cast<std::size_t>(y) * tw + x] = {t.r * t.a, t.g * t.a, t.b * t.a, t.a};
    }
  // Clamping repeats the border texels, so bilinear samples at the edge stay inside the vector.
  const auto texel = [&](int x, int y) -> const Color& {
    return texels[static_cast<std::size_t>(std::clamp(y, 0, th - 1)) * tw +
                  std::clamp(x, 0, tw - 1)];
  };
  const auto [x0, x1] = Span(target.x, target.xMax(), width_);
  const auto [y0, y1] = Span(target.y, target.yMax(), height_);
  // Needs an unscaled target at whole coordinates; the labels in the test item pictures are placed
  // to meet this.
  if (target.width == tw && target.height == th && target.x == std::floor(target.x) &&
      target.y == std::floor(target.y)) {
    // Texel for pixel: no mixing needed.
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color& t = texel(x - static_cast<int>(target.x), y - static_cast<int>(target.y));
        // The texel's alpha goes in as coverage and the tint's as colour alpha; Blend multiplies
        // the two.
        if (t.a > 0)
          Blend(x, y, {t.r / t.a * tint.r, t.g / t.a * tint.g, t.b / t.a * tint.b, tint.a}, t.a);
      }
    return;
  }
  const float sx = tw / target.width, sy = th / target.height;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // The halves map pixel centres to texel centres. Stretching 4 texels over 8 pixels, pixel 0
      // gives u = -0.25, so iu is -1 and both columns clamp to texel 0.
      const float u = (x + 0.5f - target.x) * sx - 0.5f, v = (y + 0.5f - target.y) * sy - 0.5f;
      const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      const float fu = u - iu, fv = v - iv;
      Color sum = Color::Clear();
      for (int k = 0; k < 4; ++k) {
        // The low bit of k picks the column and the high bit the row; the four weights sum to 1.
        const float w = (k % 2 ? fu : 1 - fu) * (k / 2 ? fv : 1 - fv);
        const Color& t = texel(iu + k % 2, iv + k / 2);
        sum = {sum.r + t.r * w, sum.g + t.g * w, sum.b + t.b * w, sum.a + t.a * w};
      }
      if (sum.a <= 0) continue;
      const Color straight{sum.r / sum.a * tint.r, sum.g / sum.a * tint.g, sum.b / sum.a * tint.b,
                           tint.a};
      Blend(x, y, straight, sum.a);
    }
}

Color Painter::At(int x, int y) const {
  const Color& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  // A fully transparent pixel has no colour to recover, and dividing by its alpha would fail.
  if (p.a <= 0) return Color::Clear();
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::shared_ptr<engine::Texture> Painter::ToTexture() const {
  std::vector<std::uint8_t> rgba(pixels_.size() * 4);
  std::uint8_t* out = rgba.data();
  for (const Color& p : pixels_) {
    const float unpremultiply = p.a > 0 ? 1 / p.a : 0;
    // Adding 0.5 rounds to the nearest byte: 0.5 becomes 128.
    for (float channel : {p.r * unpremultiply, p.g * unpremultiply, p.b * unpremultiply, p.a})
      *out++ = static_cast<std::uint8_t>(engine::Clamp01(channel) * 255 + 0.5f);
  }
  return engine::Texture::FromPixels(width_, height_, rgba);
}

}  // namespace game::art
