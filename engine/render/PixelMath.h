#pragma once
// Pixel arithmetic of the software renderer. A pixel is a 32-bit word of premultiplied RGBA with
// red in the lowest byte and alpha in the highest. Every operation is exact integer maths, so
// the same inputs give the same bytes on every run.
//
// The word-wide forms spread the four channels into 16-bit lanes of a 64-bit word (red, blue,
// green, alpha from the bottom), which lets one multiplication scale all of them.

#include <cstdint>

namespace engine::pixel {

inline constexpr std::uint64_t kLaneMask = 0x00FF00FF00FF00FFull;
inline constexpr std::uint64_t kLaneHalf = 0x0080008000800080ull;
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

/// The four channels in 16-bit lanes: red, blue, green, alpha from the bottom.
constexpr std::uint64_t Spread(std::uint32_t p) {
  return (p | static_cast<std::uint64_t>(p) << 24) & kLaneMask;
}
/// The inverse of Spread; each lane must hold a value below 256.
constexpr std::uint32_t Gather(std::uint64_t lanes) {
  return static_cast<std::uint32_t>(lanes | lanes >> 24);
}

/// Every channel of `p` times k / 255, rounded (k in [0, 255]).
constexpr std::uint32_t Scale(std::uint32_t p, std::uint32_t k) {
  std::uint64_t t = Spread(p) * k + kLaneHalf;
  return Gather(((t + ((t >> 8) & kLaneMask)) >> 8) & kLaneMask);
}

/// Premultiplied `src` drawn over `dst`. Never overflows while each colour channel of `src` is
/// at most its alpha, which every premultiplied pixel here keeps.
constexpr std::uint32_t Over(std::uint32_t dst, std::uint32_t src) {
  return src + Scale(dst, 255 - Alpha(src));
}

/// Channel by channel p × t / 255: a premultiplied pixel tinted by a premultiplied colour.
constexpr std::uint32_t Modulate(std::uint32_t p, std::uint32_t t) {
  return Pack(Div255(Red(p) * Red(t)), Div255(Green(p) * Green(t)), Div255(Blue(p) * Blue(t)),
              Div255(Alpha(p) * Alpha(t)));
}

/// Lanes of a and b mixed with weight w / 256 of b (w in [0, 256]), rounded; still spread.
constexpr std::uint64_t MixLanes(std::uint64_t a, std::uint64_t b, std::uint32_t w) {
  return ((a * (256 - w) + b * w + kLaneHalf) >> 8) & kLaneMask;
}

/// Bilinear mix of four premultiplied texels (top left, top right, bottom left, bottom right)
/// with horizontal and vertical weights in [0, 256].
constexpr std::uint32_t Bilinear(std::uint32_t p00, std::uint32_t p10, std::uint32_t p01,
                                 std::uint32_t p11, std::uint32_t wx, std::uint32_t wy) {
  std::uint64_t top = MixLanes(Spread(p00), Spread(p10), wx);
  std::uint64_t bottom = MixLanes(Spread(p01), Spread(p11), wx);
  return Gather(MixLanes(top, bottom, wy));
}

}  // namespace engine::pixel
