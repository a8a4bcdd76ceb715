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
  return {std::clamp(static_cast<int>(std::floor(from)), 0, size),
          std::clamp(static_cast<int>(std::ceil(to)), 0, size)};
}

}  // namespace

Color Paint::At(float y) const {
  if (top == bottom || toY == fromY) return top;
  return Mix(top, bottom, engine::Clamp01((y - fromY) / (toY - fromY)));
}

Painter::Painter(int width, int height)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, Color::Clear()) {}

void Painter::Blend(int x, int y, Color colour, float coverage) {
  const float a = colour.a * coverage;
  if (a <= 0) return;
  Color& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  p = {colour.r * a + p.r * (1 - a), colour.g * a + p.g * (1 - a), colour.b * a + p.b * (1 - a),
       a + p.a * (1 - a)};
}

void Painter::Fill(const Shape& shape, const Paint& paint, float softness) {
  const float reach = softness / 2 + 1;
  const auto [x0, x1] = Span(shape.bounds.x - reach, shape.bounds.xMax() + reach, width_);
  const auto [y0, y1] = Span(shape.bounds.y - reach, shape.bounds.yMax() + reach, height_);
  for (int y = y0; y < y1; ++y) {
    const Color colour = paint.At(y + 0.5f);
    for (int x = x0; x < x1; ++x) {
      const float d = shape.distance({x + 0.5f, y + 0.5f});
      Blend(x, y, colour, engine::Clamp01(0.5f - d / softness));
    }
  }
}

void Painter::Draw(const engine::Texture& texture, Rect target, Color tint) {
  const auto [x0, x1] = Span(target.x, target.xMax(), width_);
  const auto [y0, y1] = Span(target.y, target.yMax(), height_);
  const float sx = texture.width() / target.width, sy = texture.height() / target.height;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      // Bilinear over premultiplied texels, so transparent texels lend no colour.
      const float u = (x + 0.5f - target.x) * sx - 0.5f, v = (y + 0.5f - target.y) * sy - 0.5f;
      const int iu = static_cast<int>(std::floor(u)), iv = static_cast<int>(std::floor(v));
      const float fu = u - iu, fv = v - iv;
      Color sum = Color::Clear();
      for (int k = 0; k < 4; ++k) {
        const int tx = iu + k % 2, ty = iv + k / 2;
        if (tx < 0 || ty < 0 || tx >= texture.width() || ty >= texture.height()) continue;
        const float w = (k % 2 ? fu : 1 - fu) * (k / 2 ? fv : 1 - fv);
        const Color t = texture.GetPixel(tx, ty);
        sum = {sum.r + t.r * t.a * w, sum.g + t.g * t.a * w, sum.b + t.b * t.a * w,
               sum.a + t.a * w};
      }
      if (sum.a <= 0) continue;
      const Color straight{sum.r / sum.a * tint.r, sum.g / sum.a * tint.g, sum.b / sum.a * tint.b,
                           tint.a};
      Blend(x, y, straight, sum.a);
    }
}

Color Painter::At(int x, int y) const {
  const Color& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
  if (p.a <= 0) return Color::Clear();
  return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::shared_ptr<engine::Texture> Painter::ToTexture() const {
  std::vector<std::uint8_t> rgba(pixels_.size() * 4);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Color c = At(x, y);
      std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width_ + x) * 4];
      for (float channel : {c.r, c.g, c.b, c.a})
        *out++ = static_cast<std::uint8_t>(std::lround(engine::Clamp01(channel) * 255));
    }
  return engine::Texture::FromPixels(width_, height_, rgba);
}

}  // namespace game::art
