/*
 * Breaks text into lines, measures them with one font and stacks them downwards. Both preferred
 * sizes come from a full Layout, so they agree with what is drawn.
 */
#include "engine/render/TextGenerator.h"

#include <algorithm>

#include "engine/text/LineBreaker.h"

namespace engine {

std::shared_ptr<Font> TextGenerator::FontOf(const TextSettings& settings) {
  return settings.font ? settings.font : Font::Default(settings.fontStyle);
}

TextLayout TextGenerator::Layout(std::string_view utf8, const TextSettings& settings) {
  TextLayout layout;
  if (utf8.empty()) return layout;
  std::shared_ptr<Font> font = FontOf(settings);
  int size = std::max(settings.fontSize, 1);
  float height = static_cast<float>(font->LineHeight(size));
  float skip = font->LineSkip(size) * std::max(settings.lineSpacing, 0.0f);
  // Breaking and the final line widths use the same font and size, so wrapping matches the
  // measured result.
  auto measure = [&](std::string_view piece) { return font->Width(piece, size); };
  for (const LineSpan& span : LineBreaker::Break(utf8, settings.wrapWidth, measure)) {
    TextLine line;
    line.start = span.start;
    // Copied, so the layout can outlive the caller's text.
    line.text = std::string(utf8.substr(span.start, span.end - span.start));
    line.width = font->Width(line.text, size);
    // The number of lines already stored is this line's index, so `top` has to be set before the
    // push_back.
    line.top = static_cast<float>(layout.lines.size()) * skip;
    line.height = height;
    layout.width = std::max(layout.width, line.width);
    layout.lines.push_back(std::move(line));
  }
  // With a skip of 20 and a height of 18, three lines have tops 0, 20 and 40 and a total of 58.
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
