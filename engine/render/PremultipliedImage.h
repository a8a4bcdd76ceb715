#pragma once
// PremultipliedImage: a picture ready for the software renderer — premultiplied pixels (see
// PixelMath.h), rows from the top, and for every row the columns that are not fully transparent
// and its longest fully opaque run, so drawing can skip the first and copy the second.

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
  };

  /// Takes width × height premultiplied pixels, rows from the top, and measures the rows.
  PremultipliedImage(int width, int height, std::vector<std::uint32_t> pixels);
  /// Premultiplies width × height straight RGBA pixels (4 bytes each, rows from the top).
  static PremultipliedImage FromRgba(int width, int height, const std::uint8_t* rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::uint32_t* row(int y) const {
    return pixels_.data() + static_cast<std::size_t>(y) * width_;
  }
  std::uint32_t at(int x, int y) const { return row(y)[x]; }
  const RowSpan& span(int y) const { return spans_[y]; }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
  std::vector<RowSpan> spans_;
};

}  // namespace engine
