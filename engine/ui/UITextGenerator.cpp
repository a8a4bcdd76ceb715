#include "engine/ui/UITextGenerator.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t NextCodePoint(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

struct Piece {
  std::size_t start;
  std::size_t end;
};

// Greedy wrapping of one paragraph [begin, end) of `text`: pieces are byte ranges of the text.
void Wrap(std::string_view text, std::size_t begin, std::size_t end, const Font& font, int size,
          float width, std::vector<Piece>& out) {
  auto fits = [&](std::size_t a, std::size_t b) {
    return font.Width(text.substr(a, b - a), size) <= width + 1e-3f;
  };
  std::size_t lineStart = begin, lineEnd = begin;  // the accepted line so far
  bool empty = true;
  std::size_t i = begin;
  while (true) {
    std::size_t space = text.find(' ', i);
    std::size_t wordEnd = space == std::string_view::npos || space > end ? end : space;
    if (empty ? fits(i, wordEnd) : fits(lineStart, wordEnd)) {
      if (empty) lineStart = i;
      lineEnd = wordEnd;
      empty = false;
    } else {
      if (!empty) out.push_back({lineStart, lineEnd});
      // A word wider than a line is broken between code points.
      std::size_t start = i;
      while (start < wordEnd && !fits(start, wordEnd)) {
        std::size_t cut = NextCodePoint(text, start);
        while (cut < wordEnd && fits(start, NextCodePoint(text, cut))) cut = NextCodePoint(text, cut);
        out.push_back({start, cut});
        start = cut;
      }
      lineStart = start;
      lineEnd = wordEnd;
      empty = false;
    }
    if (wordEnd >= end) break;
    i = wordEnd + 1;
  }
  out.push_back({lineStart, lineEnd});
}

}  // namespace

std::shared_ptr<Font> UITextGenerator::FontOf(const UITextSettings& settings) {
  return settings.font ? settings.font : Font::Default(settings.fontStyle);
}

UITextLayout UITextGenerator::Layout(std::string_view utf8, const UITextSettings& settings) {
  UITextLayout layout;
  if (utf8.empty()) return layout;
  std::shared_ptr<Font> font = FontOf(settings);
  int size = std::max(settings.fontSize, 1);
  float height = static_cast<float>(font->LineHeight(size));
  float skip = font->LineSkip(size) * std::max(settings.lineSpacing, 0.0f);
  std::vector<Piece> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = std::min(utf8.find('\n', start), utf8.size());
    std::size_t paragraphEnd = end;
    if (paragraphEnd > start && utf8[paragraphEnd - 1] == '\r') --paragraphEnd;
    if (settings.wrapWidth > 0)
      Wrap(utf8, start, paragraphEnd, *font, size, settings.wrapWidth, pieces);
    else
      pieces.push_back({start, paragraphEnd});
    if (end >= utf8.size()) break;
    start = end + 1;
  }
  for (const Piece& p : pieces) {
    UILineInfo line;
    line.startCharIdx = p.start;
    line.text = std::string(utf8.substr(p.start, p.end - p.start));
    line.width = line.text.empty() ? 0 : font->Width(line.text, size);
    line.topY = -static_cast<float>(layout.lines.size()) * skip;
    line.height = height;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
  }
  const UILineInfo& last = layout.lines.back();
  layout.height = -last.topY + last.height;
  return layout;
}

float UITextGenerator::PreferredWidth(std::string_view utf8, const UITextSettings& settings) {
  UITextSettings unwrapped = settings;
  unwrapped.wrapWidth = 0;
  return Layout(utf8, unwrapped).width;
}

}  // namespace engine
