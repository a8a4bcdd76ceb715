#include "engine/render/TextGenerator.h"

#include <algorithm>

namespace engine {
namespace {

std::size_t NextCodePoint(std::string_view s, std::size_t i) {
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  return i;
}

// Greedy wrapping of one paragraph: breaks at spaces, and inside words wider than a line.
std::vector<std::string> Wrap(std::string_view paragraph, const Font& font, int size,
                              float width) {
  std::vector<std::string> lines;
  std::string line;
  auto fits = [&](std::string_view s) { return font.Width(s, size) <= width; };
  std::size_t i = 0;
  while (i < paragraph.size()) {
    std::size_t space = paragraph.find(' ', i);
    std::string_view word = paragraph.substr(i, space == std::string_view::npos ? space : space - i);
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (fits(candidate)) {
      line = std::move(candidate);
    } else {
      if (!line.empty()) lines.push_back(std::move(line));
      line.clear();
      // A word wider than a line is broken between code points.
      std::size_t start = 0;
      while (!fits(word.substr(start))) {
        std::size_t end = NextCodePoint(word, start);
        while (end < word.size() && fits(word.substr(start, NextCodePoint(word, end) - start)))
          end = NextCodePoint(word, end);
        lines.emplace_back(word.substr(start, end - start));
        start = end;
      }
      line = std::string(word.substr(start));
    }
    if (space == std::string_view::npos) break;
    i = space + 1;
  }
  lines.push_back(std::move(line));
  return lines;
}

}  // namespace

std::shared_ptr<Font> TextGenerator::FontOf(const TextSettings& settings) {
  return settings.font ? settings.font : Font::Default(settings.fontStyle);
}

TextLayout TextGenerator::Layout(std::string_view utf8, const TextSettings& settings) {
  TextLayout layout;
  if (utf8.empty()) return layout;
  std::shared_ptr<Font> font = FontOf(settings);
  int size = std::max(settings.fontSize, 1);
  float height = static_cast<float>(font->LineHeight(size));
  float skip = font->LineSkip(size) * settings.lineSpacing;
  std::size_t start = 0;
  while (true) {
    std::size_t end = utf8.find('\n', start);
    std::string_view paragraph =
        utf8.substr(start, end == std::string_view::npos ? end : end - start);
    std::vector<std::string> lines = settings.wrapWidth > 0
                                         ? Wrap(paragraph, *font, size, settings.wrapWidth)
                                         : std::vector<std::string>{std::string(paragraph)};
    for (std::string& text : lines) {
      TextLine line;
      line.width = font->Width(text, size);
      line.top = layout.lines.size() * skip;
      line.height = height;
      line.text = std::move(text);
      layout.width = std::max(layout.width, line.width);
      layout.lines.push_back(std::move(line));
    }
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  layout.height = layout.lines.back().top + height;
  return layout;
}

float TextGenerator::PreferredWidth(std::string_view utf8, const TextSettings& settings) {
  TextSettings unwrapped = settings;
  unwrapped.wrapWidth = 0;
  return Layout(utf8, unwrapped).width;
}

float TextGenerator::PreferredHeight(std::string_view utf8, const TextSettings& settings) {
  return Layout(utf8, settings).height;
}

}  // namespace engine
