#pragma once
// Pixel arithmetic of the software renderer. A pixel is a 32-bit word of premultiplied RGBA with
// red in the lowest byte and alpha in the highest. Every operation is exact integer maths, so
// the same inputs give the same bytes on every run.

#include <cstdint>

namespace engine::pixel {

inline constexpr std::uint32_t kLanes = 0x00FF00FF;     // red and blue; green and alpha >> 8
inline constexpr std::uint32_t kLaneHalf = 0x00800080;  // 128 in each lane, for rounding
inline constexpr std::uint32_t kOpaqueWhite = 0xFFFFFFFFu;

/// round(x / 255) for x in [0, 255 × 255].
constexpr std::uint32_t Div255(std::uint32_t x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

constexpr std::uint32_t Pack(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
  return r | g << 8 | b << 16 | a << 24;
}
constexpr std::uint32_t Red(std::uint32_t p) { return p & 0xFF; }
constexpr std::uint32_t Green(std::uint32_t p) { return (p >> 8) & 0xFF; }
constexpr std::uint32_t Blue(std::uint32_t p) { return (p >> 16) & 0xFF; }
constexpr std::uint32_t Alpha(std::uint32_t p) { return p >> 24; }

/// A straight-alpha colour as a premultiplied pixel.
constexpr std::uint32_t Premultiply(std::uint32_t r, std::uint32_t g, std::uint32_t b,
                                    std::uint32_t a) {
  return Pack(Div255(r * a), Div255(g * a), Div255(b * a), a);
}

/// Every channel of `p` times k / 255, rounded (k in [0, 255]). Red and blue, then green and
/// alpha, are worked on as two 16-bit lanes of one word, which vectorises well.
constexpr std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
  std::uint32_t rb = (p & kLanes) * k + kLaneHalf;
  std::uint32_t ga = ((p >> 8) & kLanes) * k + kLaneHalf;
  rb = ((rb + ((rb >> 8) & kLanes)) >> 8) & kLanes;
  ga = (ga + ((ga >> 8) & kLanes)) & ~kLanes;
  return rb | ga;
}

/// Premultiplied `src` drawn over `dst`. Never overflows while each colour channel of `src` is
/// at most its alpha, which every premultiplied pixel here keeps. An opaque `src` gives `src`.
constexpr std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
  return src + Scale(dst, 255 - Alpha(src));
}

/// Channel by channel p × t / 255: a premultiplied pixel tinted by a premultiplied colour.
constexpr std::uint32_t Modulate(std::uint32_t p, std::uint32_t t) {
  return Pack(Div255(Red(p) * Red(t)), Div255(Green(p) * Green(t)), Div255(Blue(p) * Blue(t)),
              Div255(Alpha(p) * Alpha(t)));
}

/// The four channels in 16-bit lanes of a 64-bit word (red, blue, green, alpha from the
/// bottom), so that one multiplication weighs all of them.
constexpr std::uint64_t Spread(std::uint32_t p) {
  return (p | static_cast<std::uint64_t>(p) << 24) & 0x00FF00FF00FF00FFull;
}
/// The inverse of Spread; each lane must hold a value below 256.
constexpr std::uint32_t Gather(std::uint64_t lanes) {
  return static_cast<std::uint32_t>(lanes | lanes >> 24);
}
/// Spread lanes of a and b mixed with weight w / 256 of b (w in [0, 256]), rounded.
constexpr std::uint64_t MixLanes(std::uint64_t a, std::uint64_t b, std::uint32_t w) {
  return ((a * (256 - w) + b * w + 0x0080008000800080ull) >> 8) & 0x00FF00FF00FF00FFull;
}

/// Bilinear mix of four premultiplied texels (top left, top right, bottom left, bottom right)
/// with horizontal and vertical weights in [0, 256].
constexpr std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                                 std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
  return Gather(
      MixLanes(MixLanes(Spread(p00), Spread(p10), wx), MixLanes(Spread(p01), Spread(p11), wx), wy));
}

}  // namespace engine::pixel
