#pragma once
// Line breaking for every text the engine lays out: lines end at '\n' (a '\r' right before it
// is not part of the line) and, with a width to wrap at, greedily at spaces; a word wider than
// a line is broken between code points. Widths come from the caller's measure, so the module
// knows nothing of fonts.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

/// One line of a broken text: the byte range [start, end) of the text, without the characters
/// that broke it.
struct LineSpan {
  std::size_t start = 0;
  std::size_t end = 0;
};

class LineBreaker {
 public:
  /// The advance width of a piece of the text, in the caller's units.
  using Measure = std::function<float(std::string_view)>;

  /// Breaks `text` into lines, wrapping at `wrapWidth` (in the measure's units; 0 or less: only
  /// '\n' breaks lines). Empty text gives one empty line. A wrapped line measures at most
  /// `wrapWidth` (within 1e-3, for widths that went through a scale) unless it is a single code
  /// point; the spaces at a wrap are dropped, other spaces stay.
  static std::vector<LineSpan> Break(std::string_view text, float wrapWidth,
                                     const Measure& measure);
};

}  // namespace engine
