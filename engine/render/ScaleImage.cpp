/*
 * Resamples part of a picture by working out the source columns and rows once per axis, then
 * combining them for every output pixel. Mirroring is settled in those per-axis tables, so the
 * pixel loops ignore it. Tinting runs last, over the finished pixels.
 */
#include "engine/render/ScaleImage.h"

#include <algorithm>
#include <vector>

#include "engine/render/PixelMath.h"

namespace engine {
namespace {

// One output column (or row) of a bilinear copy: two source indices and the second's weight.
struct Tap {
  int first, second;
  std::uint32_t weight;  // of `second`, in [0, 256)
};

// Output i of n samples the source at (i + 0.5) · size / n − 0.5 texels, in 1/256 steps.
std::vector<Tap> BilinearTaps(int origin, int size, int n, bool mirror) {
  std::vector<Tap> taps(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    // Mirroring flips the output index before any rounding, so a mirrored copy is the exact
    // reverse of the plain one.
    int from = mirror ? n - 1 - i : i;
    // With size 2 and n 4, output 0 gives 64 − 128 = −64: whole −1, weight 192, and both indices
    // clamp to texel 0. Output 1 gives 64: texels 0 and 1, weight 64. When n equals size, every
    // weight is 0.
    std::int64_t at = (2 * static_cast<std::int64_t>(from) + 1) * size * 256 / (2 * n) - 128;
    std::int64_t whole = at >> 8;
    taps[i] = {origin + static_cast<int>(std::clamp<std::int64_t>(whole, 0, size - 1)),
               origin + static_cast<int>(std::clamp<std::int64_t>(whole + 1, 0, size - 1)),
               static_cast<std::uint32_t>(at & 255)};
  }
  return taps;
}

// Output i of n takes the source texel under its centre.
std::vector<int> NearestTaps(int origin, int size, int n, bool mirror) {
  std::vector<int> taps(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    int from = mirror ? n - 1 - i : i;
    // Needs no clamp: 2 · from + 1 stays below 2 · n, so the quotient stays below size. Size 2 to
    // n 4 gives 0, 0, 1, 1.
    taps[i] = origin + static_cast<int>((2 * static_cast<std::int64_t>(from) + 1) * size / (2 * n));
  }
  return taps;
}

}  // namespace

PremultipliedImage ScaleImage(const PremultipliedImage& source, PixelRect src, int width,
                              int height, const ScaleOptions& options) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  std::uint32_t* out = pixels.data();
  if (options.filter == FilterMode::Point) {
    std::vector<int> columns = NearestTaps(src.x0, src.width(), width, options.mirrorX);
    std::vector<int> rows = NearestTaps(src.y0, src.height(), height, options.mirrorY);
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* in = source.row(rows[y]);
      for (int x = 0; x < width; ++x) *out++ = in[columns[x]];
    }
  } else {
    std::vector<Tap> columns = BilinearTaps(src.x0, src.width(), width, options.mirrorX);
    std::vector<Tap> rows = BilinearTaps(src.y0, src.height(), height, options.mirrorY);
    for (int y = 0; y < height; ++y) {
      const std::uint32_t* top = source.row(rows[y].first);
      const std::uint32_t* bottom = source.row(rows[y].second);
      for (const Tap& c : columns)
        *out++ = pixel::Bilinear(top[c.first], top[c.second], bottom[c.first], bottom[c.second],
                                 c.weight, rows[y].weight);
    }
  }
  // An opaque white tint changes nothing, so the extra pass is skipped.
  if (options.tint != pixel::kOpaqueWhite)
    for (std::uint32_t& p : pixels) p = pixel::Modulate(p, options.tint);
  return PremultipliedImage(width, height, pixels);
}

}  // namespace engine
