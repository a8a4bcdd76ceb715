/*
 * Renders a line on first request and returns the same texture until the line goes unused for too
 * long.
 */
#include "engine/render/TextCache.h"

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

std::shared_ptr<Texture> TextCache::Line(const Font& font, int size, std::string_view text) {
  if (text.empty()) return nullptr;
  std::string key = font.path();
  // Separators keep keys apart: without them size 1 with "23" and size 12 with "3" would both end
  // in "123".
  key += '\x1f';
  key += std::to_string(size);
  key += '\x1f';
  key += text;
  Entry& entry = lines_[key];
  if (!entry.texture) entry.texture = font.RenderLine(text, size);
  entry.lastUsed = frame_;
  return entry.texture;
}

void TextCache::NextFrame() {
  ++frame_;
  if (frame_ % 30 != 0) return;
  std::erase_if(lines_, [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; });
}

}  // namespace engine
