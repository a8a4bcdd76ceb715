#pragma once
// PremultipliedImage: a picture ready for the software renderer — premultiplied pixels (see
// PixelMath.h), rows from the top, and for every row the columns that are not fully transparent
// and its longest fully opaque run, so drawing can skip the first and copy the second.
//
// A border one texel wide repeats the edge texels around the picture, so samplers may read one
// texel beyond any side and get what clamping at the edge would give.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PremultipliedImage {
 public:
  /// Columns [begin, end) hold every pixel of a row that is not fully transparent (empty when
  /// begin == end); [opaqueBegin, opaqueEnd) is its longest run of opaque pixels.
  struct RowSpan {
    int begin = 0, end = 0;
    int opaqueBegin = 0, opaqueEnd = 0;
    bool operator==(const RowSpan&) const = default;
  };

  /// Copies width × height premultiplied pixels (rows from the top) and measures the rows.
  /// Throws std::invalid_argument if the sizes do not match.
  PremultipliedImage(int width, int height, const std::vector<std::uint32_t>& pixels);
  /// Premultiplies width × height straight RGBA pixels (4 bytes each, rows from the top).
  static PremultipliedImage FromRgba(int width, int height, const std::uint8_t* rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  /// Pixels from one row to the next, border included.
  std::ptrdiff_t stride() const { return stride_; }
  /// Row y (−1 to height, the outer two being the border) from column 0; columns −1 to width
  /// may be read.
  const std::uint32_t* row(int y) const { return pixels_.data() + (y + 1) * stride_ + 1; }
  std::uint32_t at(int x, int y) const { return row(y)[x]; }
  const RowSpan& span(int y) const { return spans_[y]; }
  /// Memory held, in bytes.
  std::size_t bytes() const {
    return pixels_.size() * sizeof(std::uint32_t) + spans_.size() * sizeof(RowSpan);
  }

 private:
  int width_;
  int height_;
  std::ptrdiff_t stride_;
  std::vector<std::uint32_t> pixels_;
  std::vector<RowSpan> spans_;
};

}  // namespace engine
