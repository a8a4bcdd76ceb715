/*
 * Adapts the engine's text generator to the UI: each call converts the UI settings into render
 * settings, and Layout then rewrites the generated lines in the UI's own line type.
 */
#include "engine/ui/UITextGenerator.h"

#include "engine/render/TextGenerator.h"

namespace engine {
namespace {

TextSettings RenderSettings(const UITextSettings& settings) {
  TextSettings s;
  s.font = settings.font;
  s.fontSize = settings.fontSize;
  s.fontStyle = settings.fontStyle;
  s.wrapWidth = settings.wrapWidth;
  s.lineSpacing = settings.lineSpacing;
  return s;
}

}  // namespace

std::shared_ptr<Font> UITextGenerator::FontOf(const UITextSettings& settings) {
  return TextGenerator::FontOf(RenderSettings(settings));
}

UITextLayout UITextGenerator::Layout(std::string_view utf8, const UITextSettings& settings) {
  TextLayout generated = TextGenerator::Layout(utf8, RenderSettings(settings));
  UITextLayout layout;
  layout.width = generated.width;
  layout.height = generated.height;
  layout.lines.reserve(generated.lines.size());
  // The generator measures line tops as depths, so they are negated to run y up: a depth of 20
  // becomes topY -20. Moving the strings out is fine because generated is local.
  for (TextLine& line : generated.lines)
    layout.lines.push_back({line.start, std::move(line.text), line.width, -line.top, line.height});
  return layout;
}

float UITextGenerator::PreferredWidth(std::string_view utf8, const UITextSettings& settings) {
  return TextGenerator::PreferredWidth(utf8, RenderSettings(settings));
}

}  // namespace engine
