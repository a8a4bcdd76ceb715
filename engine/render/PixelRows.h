#pragma once
// PixelRows: the software renderer's inner loops over runs of premultiplied pixels (see
// PixelMath.h). They give exactly what pixel::Over and pixel::Scale give pixel by pixel, but
// work on groups of pixels that compilers turn into vector code. Inline, as they run a few
// pixels at a time in the drawing loops.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelMath.h"

namespace engine::pixel {

/// Pixels per group; runs whose length is a multiple of it have no scalar remainder.
inline constexpr int kRowGroup = 4;

namespace rows_detail {

// A group is worked on as 16-bit lanes, two channels each (red and green, blue and alpha), so
// that every multiplication fits a 16-bit vector lane.
constexpr int kLanes = 2 * kRowGroup;
// The lane of a pixel that holds its alpha (in the high byte).
constexpr int kAlphaLane = std::endian::native == std::endian::little ? 1 : 0;

using Lane = std::uint16_t;

// Both channels of a lane times k / 255, rounded as Div255 does.
inline Lane ScaleLane(Lane v, Lane k) {
  auto div255 = [](Lane x) {
    x = static_cast<Lane>(x + 128);
    return static_cast<Lane>((x + (x >> 8)) >> 8);
  };
  Lane low = div255(static_cast<Lane>((v & 0xFF) * k));
  Lane high = div255(static_cast<Lane>((v >> 8) * k));
  return static_cast<Lane>(low | high << 8);
}

// One group of `src` (faded by alpha / 255 first when kFaded) over `dst`.
template <bool kFaded>
inline void BlendGroup(std::uint32_t* dst, const std::uint32_t* src, Lane alpha) {
  Lane d[kLanes], s[kLanes];
  std::memcpy(d, dst, sizeof d);
  std::memcpy(s, src, sizeof s);
  if constexpr (kFaded)
    for (int i = 0; i < kLanes; ++i) s[i] = ScaleLane(s[i], alpha);
  for (int p = 0; p < kRowGroup; ++p) {
    Lane k = static_cast<Lane>(255 - (s[2 * p + kAlphaLane] >> 8));
    d[2 * p] = static_cast<Lane>(s[2 * p] + ScaleLane(d[2 * p], k));
    d[2 * p + 1] = static_cast<Lane>(s[2 * p + 1] + ScaleLane(d[2 * p + 1], k));
  }
  std::memcpy(dst, d, sizeof d);
}

}  // namespace rows_detail

/// dst[i] = Over(dst[i], src[i]) for count pixels; the runs do not overlap.
inline void BlendRow(std::uint32_t* dst, const std::uint32_t* src, int count) {
  int i = 0;
  for (; i + kRowGroup <= count; i += kRowGroup)
    rows_detail::BlendGroup<false>(dst + i, src + i, 255);
  for (; i < count; ++i) dst[i] = Over(dst[i], src[i]);
}

/// dst[i] = Over(dst[i], Scale(src[i], alpha)) for count pixels (alpha in [0, 255]).
inline void BlendRowFaded(std::uint32_t* dst, const std::uint32_t* src, int count,
                          std::uint32_t alpha) {
  int i = 0;
  for (; i + kRowGroup <= count; i += kRowGroup)
    rows_detail::BlendGroup<true>(dst + i, src + i, static_cast<rows_detail::Lane>(alpha));
  for (; i < count; ++i) dst[i] = Over(dst[i], Scale(src[i], alpha));
}

/// dst[i] = Over(dst[i], color) for count pixels.
inline void BlendColorRow(std::uint32_t* dst, std::uint32_t color, int count) {
  std::uint32_t group[kRowGroup];
  std::fill_n(group, kRowGroup, color);
  int i = 0;
  for (; i + kRowGroup <= count; i += kRowGroup)
    rows_detail::BlendGroup<false>(dst + i, group, 255);
  for (; i < count; ++i) dst[i] = Over(dst[i], color);
}

/// dst[i] = color for count pixels, a block of stores per step (fast whatever the alignment
/// of the code and the pixels).
inline void FillRow(std::uint32_t* dst, std::uint32_t color, std::ptrdiff_t count) {
  constexpr int kBlock = 16;
  std::uint32_t block[kBlock];
  std::fill_n(block, kBlock, color);
  std::ptrdiff_t i = 0;
  for (; i + kBlock <= count; i += kBlock) std::memcpy(dst + i, block, sizeof block);
  std::fill_n(dst + i, count - i, color);
}

}  // namespace engine::pixel
