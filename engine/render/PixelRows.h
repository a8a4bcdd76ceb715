#pragma once
// PixelRows: the software renderer's inner loops over runs of premultiplied pixels (see
// PixelMath.h). They give exactly what pixel::Over and pixel::Scale give pixel by pixel, but
// work on groups of pixels that compilers turn into vector code. Inline, as they run a few
// pixels at a time in the drawing loops.
//
// The sampling groups have two forms that give the same bytes: portable vector code (any
// target GCC or Clang builds for, such as ARM) and SSE2 intrinsics, which every x86-64 has and
// which compile to tighter code there. The build picks the SSE2 form where the target has it.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/render/PixelMath.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define ORCHARD_PIXEL_SSE2 1
#endif

namespace engine::pixel {

/// Pixels per group; runs whose length is a multiple of it have no scalar remainder.
inline constexpr int kRowGroup = 4;

/// Per-pixel weights of a group in [0, 255], for BilinearOverGroup.
using GroupWeights = std::uint32_t __attribute__((vector_size(16)));
/// Per-pixel 16.16 fixed-point coordinates of a group, each as its low 32 bits.
using GroupCoordinates = std::uint32_t __attribute__((vector_size(16)));
/// Per-pixel texel offsets of a group, from Offsets.
using GroupOffsets = std::int32_t __attribute__((vector_size(16)));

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

// Two pixels as eight lanes of 16 bits, one channel each in memory order (the maths is the
// same for every channel). GCC and Clang turn these vector types into SIMD code on any target.
using Channels = std::uint16_t __attribute__((vector_size(16)));
using ChannelBytes = std::uint8_t __attribute__((vector_size(8)));
using PixelPair = std::uint32_t __attribute__((vector_size(8)));

inline Channels Widen(PixelPair pixels) {
  ChannelBytes bytes;
  std::memcpy(&bytes, &pixels, sizeof bytes);
  return __builtin_convertvector(bytes, Channels);
}

inline PixelPair Load(const std::uint32_t* pixels) {
  PixelPair p;
  std::memcpy(&p, pixels, sizeof p);
  return p;
}

// The weights of pixels 2·kHalf and 2·kHalf + 1 of a group, each in all four of its lanes.
template <int kHalf>
[[gnu::always_inline]] inline Channels PerPixel(GroupWeights w) {
  using Weights = std::uint16_t __attribute__((vector_size(8)));
  const Weights narrow = __builtin_convertvector(w, Weights);
  constexpr int i = 2 * kHalf, j = 2 * kHalf + 1;
  return __builtin_shufflevector(narrow, narrow, i, i, i, i, j, j, j, j);
}

// a + (b − a) × w / 256 per channel, rounded as MixLanes does (w in [0, 256]).
inline Channels Mix(Channels a, Channels b, Channels w) {
  return (a * (256 - w) + b * w + 128) >> 8;
}

// round(x / 255) per lane, as Div255 (x in [0, 255 × 255]).
inline Channels Div255(Channels x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// Pixels 2·kHalf and 2·kHalf + 1 of BilinearOverGroup.
template <int kHalf, bool kTinted>
[[gnu::always_inline]] inline void BilinearOverHalf(std::uint32_t* dst,
                                                    const std::uint32_t* const* texels,
                                                    std::ptrdiff_t stride, GroupWeights wx,
                                                    GroupWeights wy, Channels tint) {
  const std::uint32_t* t0 = texels[2 * kHalf];
  const std::uint32_t* t1 = texels[2 * kHalf + 1];
  // Each pixel's two texels of a row are neighbours in memory.
  const PixelPair upper0 = Load(t0), upper1 = Load(t1);
  const PixelPair lower0 = Load(t0 + stride), lower1 = Load(t1 + stride);
  const Channels across = PerPixel<kHalf>(wx);
  const Channels upper = Mix(Widen(__builtin_shufflevector(upper0, upper1, 0, 2)),
                             Widen(__builtin_shufflevector(upper0, upper1, 1, 3)), across);
  const Channels lower = Mix(Widen(__builtin_shufflevector(lower0, lower1, 0, 2)),
                             Widen(__builtin_shufflevector(lower0, lower1, 1, 3)), across);
  Channels p = Mix(upper, lower, PerPixel<kHalf>(wy));
  if constexpr (kTinted) p = Div255(p * tint);
  // Over: the source plus the destination scaled by the source's transparency.
  constexpr int a = std::endian::native == std::endian::little ? 3 : 0;
  const Channels alpha = __builtin_shufflevector(p, p, a, a, a, a, a + 4, a + 4, a + 4, a + 4);
  const bool opaque = alpha[0] == 255 && alpha[4] == 255;  // then the pixels below are hidden
  const ChannelBytes out = __builtin_convertvector(
      opaque ? p : p + Div255(Widen(Load(dst + 2 * kHalf)) * (255 - alpha)), ChannelBytes);
  std::memcpy(dst + 2 * kHalf, &out, sizeof out);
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

namespace portable {

/// The portable form of pixel::BilinearOverGroup.
template <bool kTinted>
[[gnu::always_inline]] inline void BilinearOverGroup(
    std::uint32_t* dst, const std::uint32_t* const (&texels)[kRowGroup], std::ptrdiff_t stride,
    GroupWeights wx, GroupWeights wy, std::uint32_t tint) {
  static_assert(kRowGroup == 4, "a group is two halves of two pixels");
  const rows_detail::Channels tints = rows_detail::Widen(rows_detail::PixelPair{tint, tint});
  rows_detail::BilinearOverHalf<0, kTinted>(dst, texels, stride, wx, wy, tints);
  rows_detail::BilinearOverHalf<1, kTinted>(dst, texels, stride, wx, wy, tints);
}

/// The portable form of pixel::Offsets.
inline GroupOffsets Offsets(GroupCoordinates u, GroupCoordinates v, std::ptrdiff_t stride) {
  GroupOffsets offsets;
  for (int k = 0; k < kRowGroup; ++k)
    offsets[k] = (static_cast<std::int32_t>(v[k]) >> 16) * static_cast<std::int32_t>(stride) +
                 (static_cast<std::int32_t>(u[k]) >> 16);
  return offsets;
}

/// The portable form of pixel::NearestOverGroup.
template <bool kTinted>
[[gnu::always_inline]] inline void NearestOverGroup(std::uint32_t* dst,
                                                    const std::uint32_t* const (&texels)[kRowGroup],
                                                    std::uint32_t tint) {
  std::uint32_t group[kRowGroup];
  for (int k = 0; k < kRowGroup; ++k) group[k] = kTinted ? Modulate(*texels[k], tint) : *texels[k];
  rows_detail::BlendGroup<false>(dst, group, 255);
}

}  // namespace portable

#if ORCHARD_PIXEL_SSE2
namespace sse2 {
namespace detail {

// Two pixels as eight 16-bit lanes, one channel each: red, green, blue, alpha of the first
// pixel, then of the second.

// round(x / 255) per lane, as Div255 (x in [0, 255 × 255]): for y = x + 128 below 2¹⁶,
// (y + y / 256) / 256 equals y × 257 / 2¹⁶, one high-half multiply.
[[gnu::always_inline]] inline __m128i Div255(__m128i x) {
  return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

// (a × (256 − w) + b × w + 128) / 256 per lane, as MixLanes, written as a × 256 + (b − a) × w:
// the products wrap in 16 bits but the sum, which lies in [0, 65408], comes out exact.
[[gnu::always_inline]] inline __m128i Mix(__m128i a, __m128i b, __m128i w) {
  const __m128i sum = _mm_add_epi16(_mm_slli_epi16(a, 8), _mm_mullo_epi16(_mm_sub_epi16(b, a), w));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(128)), 8);
}

// Premultiplied p over d, as Over: an opaque p leaves nothing of d, as Div255(0) is 0.
[[gnu::always_inline]] inline __m128i Over(__m128i d, __m128i p) {
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(p, 0xFF), 0xFF);
  const __m128i clear = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(p, Div255(_mm_mullo_epi16(d, clear)));
}

// Each pixel's weight in all four lanes of its channels: pixels 0 and 1, then 2 and 3.
[[gnu::always_inline]] inline void PerPixel(GroupWeights w, __m128i& first, __m128i& second) {
  __m128i lanes;
  std::memcpy(&lanes, &w, sizeof lanes);
  lanes = _mm_or_si128(lanes, _mm_slli_epi32(lanes, 16));
  first = _mm_unpacklo_epi32(lanes, lanes);
  second = _mm_unpackhi_epi32(lanes, lanes);
}

[[gnu::always_inline]] inline __m128i LoadPair(const std::uint32_t* texels) {
  return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels));
}

// The bilinear samples of two pixels whose top-left texels are t0 and t1.
[[gnu::always_inline]] inline __m128i BilinearPair(const std::uint32_t* t0, const std::uint32_t* t1,
                                                   std::ptrdiff_t stride, __m128i wx, __m128i wy) {
  const __m128i zero = _mm_setzero_si128();
  // Left texels of both pixels in the low half, right texels in the high half.
  const __m128i upper = _mm_unpacklo_epi32(LoadPair(t0), LoadPair(t1));
  const __m128i lower = _mm_unpacklo_epi32(LoadPair(t0 + stride), LoadPair(t1 + stride));
  const __m128i top = Mix(_mm_unpacklo_epi8(upper, zero), _mm_unpackhi_epi8(upper, zero), wx);
  const __m128i bottom = Mix(_mm_unpacklo_epi8(lower, zero), _mm_unpackhi_epi8(lower, zero), wx);
  return Mix(top, bottom, wy);
}

// Four pixels p01, p23 (lanes as above), tinted when kTinted, blended over dst[0..4).
template <bool kTinted>
[[gnu::always_inline]] inline void OverGroup(std::uint32_t* dst, __m128i p01, __m128i p23,
                                             std::uint32_t tint) {
  const __m128i zero = _mm_setzero_si128();
  if constexpr (kTinted) {
    const __m128i tints = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    p01 = Div255(_mm_mullo_epi16(p01, tints));
    p23 = Div255(_mm_mullo_epi16(p23, tints));
  }
  const __m128i below = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
  p01 = Over(_mm_unpacklo_epi8(below, zero), p01);
  p23 = Over(_mm_unpackhi_epi8(below, zero), p23);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), _mm_packus_epi16(p01, p23));
}

}  // namespace detail

/// The SSE2 form of pixel::BilinearOverGroup.
template <bool kTinted>
[[gnu::always_inline]] inline void BilinearOverGroup(
    std::uint32_t* dst, const std::uint32_t* const (&texels)[kRowGroup], std::ptrdiff_t stride,
    GroupWeights wx, GroupWeights wy, std::uint32_t tint) {
  static_assert(kRowGroup == 4, "a group is two pairs of pixels");
  __m128i wx01, wx23, wy01, wy23;
  detail::PerPixel(wx, wx01, wx23);
  detail::PerPixel(wy, wy01, wy23);
  detail::OverGroup<kTinted>(dst, detail::BilinearPair(texels[0], texels[1], stride, wx01, wy01),
                             detail::BilinearPair(texels[2], texels[3], stride, wx23, wy23), tint);
}

/// The SSE2 form of pixel::Offsets: both whole parts in the 16-bit halves of one lane, so
/// that one multiply-add gives v × stride + u.
inline GroupOffsets Offsets(GroupCoordinates u, GroupCoordinates v, std::ptrdiff_t stride) {
  __m128i across, down;
  std::memcpy(&across, &u, sizeof across);
  std::memcpy(&down, &v, sizeof down);
  const __m128i wholes =
      _mm_or_si128(_mm_srli_epi32(across, 16), _mm_and_si128(down, _mm_set1_epi32(-65536)));
  const __m128i offsets =
      _mm_madd_epi16(wholes, _mm_set1_epi32(static_cast<std::int32_t>(stride << 16 | 1)));
  GroupOffsets result;
  std::memcpy(&result, &offsets, sizeof result);
  return result;
}

/// The SSE2 form of pixel::NearestOverGroup.
template <bool kTinted>
[[gnu::always_inline]] inline void NearestOverGroup(std::uint32_t* dst,
                                                    const std::uint32_t* const (&texels)[kRowGroup],
                                                    std::uint32_t tint) {
  const __m128i zero = _mm_setzero_si128();
  auto load = [&](int k) { return _mm_cvtsi32_si128(static_cast<int>(*texels[k])); };
  const __m128i p01 = _mm_unpacklo_epi32(load(0), load(1));
  const __m128i p23 = _mm_unpacklo_epi32(load(2), load(3));
  detail::OverGroup<kTinted>(dst, _mm_unpacklo_epi8(p01, zero), _mm_unpacklo_epi8(p23, zero), tint);
}

}  // namespace sse2
#endif

/// A group of pixels: dst[i] = Over(dst[i], Modulate(Bilinear(t[0], t[1], t[stride],
/// t[stride + 1], wx[i], wy[i]), tint)) with t = texels[i], the Modulate left out when kTinted
/// is false. Gives what those functions give pixel by pixel, in SIMD lanes.
template <bool kTinted>
[[gnu::always_inline]] inline void BilinearOverGroup(
    std::uint32_t* dst, const std::uint32_t* const (&texels)[kRowGroup], std::ptrdiff_t stride,
    GroupWeights wx, GroupWeights wy, std::uint32_t tint) {
#if ORCHARD_PIXEL_SSE2
  sse2::BilinearOverGroup<kTinted>(dst, texels, stride, wx, wy, tint);
#else
  portable::BilinearOverGroup<kTinted>(dst, texels, stride, wx, wy, tint);
#endif
}

/// Whole parts of texel coordinates as offsets v × stride + u, for coordinates in 16.16 fixed
/// point whose whole parts lie in [−32768, 32767], as stride does.
inline GroupOffsets Offsets(GroupCoordinates u, GroupCoordinates v, std::ptrdiff_t stride) {
#if ORCHARD_PIXEL_SSE2
  return sse2::Offsets(u, v, stride);
#else
  return portable::Offsets(u, v, stride);
#endif
}

/// A group of pixels: dst[i] = Over(dst[i], Modulate(*texels[i], tint)), the Modulate left out
/// when kTinted is false.
template <bool kTinted>
[[gnu::always_inline]] inline void NearestOverGroup(std::uint32_t* dst,
                                                    const std::uint32_t* const (&texels)[kRowGroup],
                                                    std::uint32_t tint) {
#if ORCHARD_PIXEL_SSE2
  sse2::NearestOverGroup<kTinted>(dst, texels, tint);
#else
  portable::NearestOverGroup<kTinted>(dst, texels, tint);
#endif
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
