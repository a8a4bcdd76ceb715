#include "engine/text/LineBreaker.h"

#include <algorithm>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Greedy wrapping of the paragraph [begin, end) of `text`, appending its lines to `out`.
void Wrap(std::string_view text, std::size_t begin, std::size_t end, float width,
          const LineBreaker::Measure& measure, std::vector<LineSpan>& out) {
  auto fits = [&](std::size_t a, std::size_t b) {
    return measure(text.substr(a, b - a)) <= width + 1e-3f;
  };
  auto next = [&](std::size_t i) { return utf8::NextBoundary(text, i); };
  std::size_t lineStart = begin, lineEnd = begin;  // the accepted line so far
  bool empty = true;
  std::size_t i = begin;
  while (true) {
    std::size_t wordEnd = std::min(text.find(' ', i), end);
    if (fits(empty ? i : lineStart, wordEnd)) {
      if (empty) lineStart = i;
    } else {
      if (!empty) out.push_back({lineStart, lineEnd});
      std::size_t start = i;
      // A word wider than a line: whole lines of it, then its rest starts the new line.
      while (!fits(start, wordEnd)) {
        std::size_t cut = next(start);
        while (cut < wordEnd && fits(start, next(cut))) cut = next(cut);
        if (cut >= wordEnd) break;  // its last code point alone is wider than a line
        out.push_back({start, cut});
        start = cut;
      }
      lineStart = start;
    }
    lineEnd = wordEnd;
    empty = false;
    if (wordEnd >= end) break;
    i = wordEnd + 1;
  }
  out.push_back({lineStart, lineEnd});
}

}  // namespace

std::vector<LineSpan> LineBreaker::Break(std::string_view text, float wrapWidth,
                                         const Measure& measure) {
  std::vector<LineSpan> lines;
  std::size_t start = 0;
  while (true) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::size_t paragraphEnd = end;
    if (paragraphEnd > start && text[paragraphEnd - 1] == '\r') --paragraphEnd;
    if (wrapWidth > 0)
      Wrap(text, start, paragraphEnd, wrapWidth, measure, lines);
    else
      lines.push_back({start, paragraphEnd});
    if (end >= text.size()) break;
    start = end + 1;
  }
  return lines;
}

}  // namespace engine
