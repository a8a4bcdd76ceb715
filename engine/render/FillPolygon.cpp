#include "engine/render/FillPolygon.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/PixelMath.h"
#include "engine/render/PixelRows.h"

namespace engine {
namespace {

constexpr float kLimit = 1 << 20;   // pixels from the origin
constexpr std::int64_t kSub = 256;  // corners snap to 1/256 pixel

std::int64_t FloorDiv(std::int64_t n, std::int64_t d) {  // d > 0
  std::int64_t q = n / d;
  return (n % d != 0 && n < 0) ? q - 1 : q;
}

// The edge from p to q as e(x, y) = a·(x − px) + b·(y − py), positive inside (1/256 pixels).
// Centres exactly on a top or left edge belong to the polygon, on others to their neighbour.
struct Edge {
  std::int64_t a, b, px, py;
  std::int64_t bias;  // 0 on top and left edges, 1 elsewhere: inside means e − bias ≥ 0

  // Narrows [begin, end) to the columns of row `row` that are inside.
  void Clip(int row, std::int64_t& begin, std::int64_t& end) const {
    std::int64_t k = b * (row * kSub + kSub / 2 - py) + a * (kSub / 2 - px) - bias;
    if (a > 0)
      begin = std::max(begin, -FloorDiv(k, a * kSub));
    else if (a < 0)
      end = std::min(end, FloorDiv(k, -a * kSub) + 1);
    else if (k < 0)
      end = begin;
  }
};

// f(x, y) = at + dx·(x − x0) + dy·(y − y0) over the canvas, from three corners' values.
struct Plane {
  double at = 0, dx = 0, dy = 0;
};

// Fixed point with 16 fraction bits, rounded half away from zero. Values are kept within
// ±2⁴⁰ so that stepping along a row of up to 2²¹ pixels cannot overflow.
std::int64_t Fixed(double value) {
  constexpr double kMax = 1099511627776.0;  // 2⁴⁰
  double scaled = value * 65536.0;
  if (!(std::abs(scaled) < kMax)) scaled = scaled > 0 ? kMax : -kMax;  // also NaN
  return static_cast<std::int64_t>(scaled + (scaled < 0 ? -0.5 : 0.5));
}

enum class Sampling { None, Nearest, Bilinear };

struct Mapping {
  double x0, y0;
  Plane u, v;
  std::array<Plane, 4> channel;  // premultiplied red, green, blue, alpha
  bool gradient;
  std::uint32_t color;  // every corner's colour, when there is no gradient

  double At(const Plane& p, double x, double y) const {
    return p.at + p.dx * (x - x0) + p.dy * (y - y0);
  }
};

// Where a row's span starts and how it steps: texel coordinates (bilinear ones measured from
// texel centres) and colour channels, all in 16.16 fixed point.
struct Steps {
  std::int64_t u = 0, v = 0, du = 0, dv = 0;
  std::array<std::int64_t, 4> c{}, dc{};
};

// The texels a span samples: the image's top-left texel, its stride and the last column and
// row a sample may start from (the border makes −1 valid too).
struct Source {
  const std::uint32_t* texels = nullptr;
  std::ptrdiff_t stride = 0;
  std::int64_t lastX = 0, lastY = 0;
};

template <Sampling kSampling>
Source SourceOf(const PremultipliedImage& image) {
  const int reach = kSampling == Sampling::Bilinear ? 1 : 0;
  return {image.row(0), image.stride(), image.width() - reach, image.height() - reach};
}

// The texel a sample at 16.16 coordinates (u, v) starts from, clamped to the image if kClamp.
template <bool kClamp>
const std::uint32_t* TexelAt(const Source& source, std::int64_t u, std::int64_t v) {
  auto whole = [](std::int64_t fixed, std::int64_t last) {
    std::int64_t w = fixed >> 16;
    if constexpr (kClamp) w = std::clamp<std::int64_t>(w, -1, last);
    return static_cast<std::ptrdiff_t>(w);
  };
  return source.texels + whole(v, source.lastY) * source.stride + whole(u, source.lastX);
}

// A span of one colour in groups of pixels: each one's texels found, then sampled and blended
// together. Coordinates step in 32 bits, which keeps their fractions (the bilinear weights)
// exact and, when kClamp is false, their whole parts too (the row check keeps those within the
// texture). A short last group repeats its last pixel's texels in the lanes past the span and
// keeps only its own pixels.
template <Sampling kSampling, bool kTinted, bool kClamp>
void DrawGroups(std::uint32_t* out, int begin, int end, Steps s, const Source& source,
                std::uint32_t tint) {
  constexpr int kGroup = pixel::kRowGroup;
  using Coordinates = pixel::GroupCoordinates;
  const auto du = static_cast<std::uint32_t>(s.du), dv = static_cast<std::uint32_t>(s.dv);
  Coordinates u = static_cast<std::uint32_t>(s.u) + Coordinates{0, 1, 2, 3} * du;
  Coordinates v = static_cast<std::uint32_t>(s.v) + Coordinates{0, 1, 2, 3} * dv;
  // The group's texels, the first `count` of them from its own coordinates and the others
  // repeating the last of those.
  auto find = [&](const std::uint32_t*(&t)[kGroup], int count) __attribute__((always_inline)) {
    if constexpr (kClamp) {
      for (int k = 0; k < kGroup; ++k) {
        t[k] = k < count ? TexelAt<true>(source, s.u, s.v) : t[k - 1];
        s.u += s.du;
        s.v += s.dv;
      }
    } else {
      pixel::GroupOffsets offsets = pixel::Offsets(u, v, source.stride);
      for (int k = count; k < kGroup; ++k) offsets[k] = offsets[count - 1];
      t[0] = source.texels + offsets[0];
      t[1] = source.texels + offsets[1];
      t[2] = source.texels + offsets[2];
      t[3] = source.texels + offsets[3];
    }
  };
  auto draw = [&](std::uint32_t * dst, const std::uint32_t* const(&t)[kGroup])
      __attribute__((always_inline)) {
    if constexpr (kSampling == Sampling::Bilinear)
      pixel::BilinearOverGroup<kTinted>(dst, t, source.stride, (u >> 8) & 255, (v >> 8) & 255,
                                        tint);
    else
      pixel::NearestOverGroup<kTinted>(dst, t, tint);
    u += kGroup * du;
    v += kGroup * dv;
  };
  int x = begin;
  for (; x + kGroup <= end; x += kGroup) {
    const std::uint32_t* t[kGroup];
    find(t, kGroup);
    draw(out + x, t);
  }
  if (x == end) return;
  const int n = end - x;
  const std::uint32_t* t[kGroup];
  find(t, n);
  std::uint32_t partial[kGroup];
  for (int k = 0; k < kGroup; ++k) partial[k] = k < n ? out[x + k] : 0;
  draw(partial, t);
  for (int k = 0; k < n; ++k) out[x + k] = partial[k];
}

template <Sampling kSampling, bool kGradient, bool kClamp>
void DrawSpan(std::uint32_t* out, int begin, int end, Steps s, const Mapping& m,
              const PremultipliedImage* texture) {
  Source source;
  if constexpr (kSampling != Sampling::None) source = SourceOf<kSampling>(*texture);
  bool tinted = m.color != pixel::kOpaqueWhite;
  if constexpr (kSampling != Sampling::None && !kGradient) {
    if (tinted)
      DrawGroups<kSampling, true, kClamp>(out, begin, end, s, source, m.color);
    else
      DrawGroups<kSampling, false, kClamp>(out, begin, end, s, source, m.color);
    return;
  }
  for (int x = begin; x < end; ++x) {
    std::uint32_t p = m.color;
    if constexpr (kGradient) {
      auto channel = [&](int k, std::int64_t limit) {
        return static_cast<std::uint32_t>(std::clamp<std::int64_t>(s.c[k] >> 16, 0, limit));
      };
      std::uint32_t a = channel(3, 255);
      p = pixel::Pack(channel(0, a), channel(1, a), channel(2, a), a);
      for (int k = 0; k < 4; ++k) s.c[k] += s.dc[k];
    }
    if constexpr (kSampling != Sampling::None) {
      const std::uint32_t* t = TexelAt<kClamp>(source, s.u, s.v);
      const std::ptrdiff_t stride = source.stride;
      std::uint32_t sample = t[0];
      if constexpr (kSampling == Sampling::Bilinear)
        sample = pixel::Bilinear(t[0], t[1], t[stride], t[stride + 1],
                                 static_cast<std::uint32_t>((s.u >> 8) & 255),
                                 static_cast<std::uint32_t>((s.v >> 8) & 255));
      p = kGradient || tinted ? pixel::Modulate(sample, p) : sample;
      s.u += s.du;
      s.v += s.dv;
    }
    std::uint32_t alpha = pixel::Alpha(p);
    if (alpha == 255)
      out[x] = p;
    else if (alpha != 0)
      out[x] = pixel::Over(out[x], p);
  }
}

template <Sampling kSampling, bool kGradient>
void DrawRow(std::uint32_t* out, int begin, int end, int row, const Mapping& m,
             const PremultipliedImage* texture) {
  double cx = begin + 0.5, cy = row + 0.5;
  Steps s;
  if constexpr (kGradient)
    for (int k = 0; k < 4; ++k) {
      s.c[k] = Fixed(m.At(m.channel[k], cx, cy) + 0.5);  // channels round to nearest
      s.dc[k] = Fixed(m.channel[k].dx);
    }
  if constexpr (kSampling == Sampling::None) {
    DrawSpan<kSampling, kGradient, false>(out, begin, end, s, m, texture);
  } else {
    std::int64_t half = kSampling == Sampling::Bilinear ? 32768 : 0;
    s.u = Fixed(m.At(m.u, cx, cy)) - half;
    s.v = Fixed(m.At(m.v, cx, cy)) - half;
    s.du = Fixed(m.u.dx);
    s.dv = Fixed(m.v.dx);
    // Coordinates change linearly along the row, so its ends bound them.
    int reach = kSampling == Sampling::Bilinear ? 1 : 0;
    auto inside = [&](std::int64_t first, std::int64_t step, int size) {
      std::int64_t last = first + step * (end - 1 - begin);
      return (std::min(first, last) >> 16) >= -1 && (std::max(first, last) >> 16) <= size - reach;
    };
    // Whole parts and the stride within 16 bits let groups find texels with 16-bit products.
    const bool small = texture->stride() < 32768 && texture->height() < 32768;
    if (small && inside(s.u, s.du, texture->width()) && inside(s.v, s.dv, texture->height()))
      DrawSpan<kSampling, kGradient, false>(out, begin, end, s, m, texture);
    else
      DrawSpan<kSampling, kGradient, true>(out, begin, end, s, m, texture);
  }
}

template <Sampling kSampling>
auto RowDrawer(bool gradient) {
  return gradient ? &DrawRow<kSampling, true> : &DrawRow<kSampling, false>;
}

}  // namespace

void FillPolygon(SoftwareCanvas& canvas, const RasterVertex* corners, int count,
                 const PremultipliedImage* texture, FilterMode filter) {
  if (count < 3 || count > 4) return;
  std::array<std::int64_t, 4> xs{}, ys{};
  for (int i = 0; i < count; ++i) {
    float x = corners[i].x, y = corners[i].y;
    if (!(std::abs(x) <= kLimit && std::abs(y) <= kLimit)) return;  // also NaN
    xs[i] = std::llround(x * kSub);
    ys[i] = std::llround(y * kSub);
  }
  std::int64_t area = 0;
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    area += xs[i] * ys[j] - xs[j] * ys[i];
  }
  if (area == 0) return;
  std::int64_t sign = area > 0 ? 1 : -1;
  std::array<Edge, 4> edges{};
  for (int i = 0; i < count; ++i) {
    int j = (i + 1) % count;
    Edge& e = edges[i];
    e = {-sign * (ys[j] - ys[i]), sign * (xs[j] - xs[i]), xs[i], ys[i], 1};
    if (e.a > 0 || (e.a == 0 && e.b > 0)) e.bias = 0;
  }

  const RasterVertex &p0 = corners[0], &p1 = corners[1], &p2 = corners[count - 1];
  double d1x = p1.x - p0.x, d1y = p1.y - p0.y, d2x = p2.x - p0.x, d2y = p2.y - p0.y;
  double det = d1x * d2y - d1y * d2x;
  if (det == 0) return;
  auto plane = [&](float f0, float f1, float f2) {
    return Plane{f0, ((f1 - f0) * d2y - (f2 - f0) * d1y) / det,
                 ((f2 - f0) * d1x - (f1 - f0) * d2x) / det};
  };
  Mapping m{p0.x, p0.y, plane(p0.u, p1.u, p2.u), plane(p0.v, p1.v, p2.v), {}, false, p0.color};
  for (int i = 1; i < count; ++i) m.gradient |= corners[i].color != p0.color;
  if (m.gradient) {
    const std::uint32_t colors[3] = {p0.color, p1.color, p2.color};
    for (int k = 0; k < 4; ++k) {
      auto channel = [&](int i) { return static_cast<float>((colors[i] >> (8 * k)) & 0xFF); };
      m.channel[k] = plane(channel(0), channel(1), channel(2));
    }
  }

  auto draw = !texture                      ? RowDrawer<Sampling::None>(m.gradient)
              : filter == FilterMode::Point ? RowDrawer<Sampling::Nearest>(m.gradient)
                                            : RowDrawer<Sampling::Bilinear>(m.gradient);
  PixelRect clip = canvas.clip();
  auto [minY, maxY] = std::minmax_element(ys.begin(), ys.begin() + count);
  // Rows whose centre lies within the corners' vertical extent.
  int top = static_cast<int>(std::max<std::int64_t>(clip.y0, -FloorDiv(kSub / 2 - *minY, kSub)));
  int bottom =
      static_cast<int>(std::min<std::int64_t>(clip.y1, FloorDiv(*maxY - kSub / 2, kSub) + 1));
  for (int row = top; row < bottom; ++row) {
    std::int64_t begin = clip.x0, end = clip.x1;
    for (int i = 0; i < count && begin < end; ++i) edges[i].Clip(row, begin, end);
    if (begin < end)
      draw(canvas.row(row), static_cast<int>(begin), static_cast<int>(end), row, m, texture);
  }
}

}  // namespace engine
