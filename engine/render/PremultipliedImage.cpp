/*
 * Copies a picture into storage that has a border one texel wide on each side, then measures each
 * finished row for its visible and opaque columns. FromRgba premultiplies straight bytes first and
 * hands the result to the constructor, so both ways in share the same size check, border and
 * measuring.
 */
#include "engine/render/PremultipliedImage.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/render/PixelMath.h"

namespace engine {
namespace {

// Trims transparent pixels from both ends, then scans what remains for opaque runs. Alphas 0, 255,
// 255, 9, 0 give [1, 4) with the opaque run [1, 3). A fully transparent row gives empty spans at
// `width`.
PremultipliedImage::RowSpan Measure(const std::uint32_t* row, int width) {
  PremultipliedImage::RowSpan span;
  int begin = 0, end = width;
  while (begin < end && pixel::Alpha(row[begin]) == 0) ++begin;
  while (end > begin && pixel::Alpha(row[end - 1]) == 0) --end;
  span.begin = span.opaqueBegin = span.opaqueEnd = begin;
  span.end = end;
  for (int x = begin; x < end;) {
    if (pixel::Alpha(row[x]) != 255) {
      ++x;
      continue;
    }
    int run = x;
    while (x < end && pixel::Alpha(row[x]) == 255) ++x;
    // Strictly longer, so the leftmost of equally long runs is kept.
    if (x - run > span.opaqueEnd - span.opaqueBegin) {
      span.opaqueBegin = run;
      span.opaqueEnd = x;
    }
  }
  return span;
}

}  // namespace

PremultipliedImage::PremultipliedImage(int width, int height,
                                       const std::vector<std::uint32_t>& pixels)
    : width_(width), height_(height), stride_(static_cast<std::ptrdiff_t>(width) + 2) {
  if (width <= 0 || height <= 0 ||
      pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
    throw std::invalid_argument("PremultipliedImage needs width × height pixels (" +
                                std::to_string(width) + "×" + std::to_string(height) + "), got " +
                                std::to_string(pixels.size()) + ".");
  pixels_.resize(static_cast<std::size_t>(stride_) * (height + 2));
  auto line = [this](int y) { return pixels_.data() + (y + 1) * stride_; };
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = line(y);
    std::copy_n(pixels.data() + static_cast<std::size_t>(y) * width, width, out + 1);
    out[0] = out[1];
    out[width + 1] = out[width];
  }
  // Whole lines are copied, side borders included, which also fills the four corners; the loop
  // above must therefore have run first.
  std::copy_n(line(0), stride_, line(-1));
  std::copy_n(line(height - 1), stride_, line(height));
  spans_.reserve(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) spans_.push_back(Measure(row(y), width));
}

PremultipliedImage PremultipliedImage::FromRgba(int width, int height, const std::uint8_t* rgba) {
  std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
  for (std::uint32_t& p : pixels) {
    p = pixel::Premultiply(rgba[0], rgba[1], rgba[2], rgba[3]);
    rgba += 4;
  }
  return PremultipliedImage(width, height, pixels);
}

}  // namespace engine
