#include "engine/render/Emoji.h"

#include <cstdio>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

// The code point at the start of `utf8`, or 0 if it is not well formed.
char32_t FirstCodePoint(std::string_view utf8) {
  if (utf8.empty()) return 0;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  unsigned char lead = byte(0);
  int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
  if (length == 0 || utf8.size() < static_cast<std::size_t>(length)) return 0;
  char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i) cp = (cp << 6) | (byte(i) & 0x3F);
  return cp;
}

std::string Describe(std::string_view utf8) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(FirstCodePoint(utf8)));
  return "'" + std::string(utf8) + "' (" + code + ")";
}

}  // namespace

std::shared_ptr<Sprite> Emoji::LoadSprite(std::string_view utf8, float pixelsPerUnit) {
  RenderSystem& system = RenderSystem::Require();
  std::string key = std::string(utf8) + '\x1f' + std::to_string(pixelsPerUnit);
  auto& slot = system.emojiSprites()[key];
  if (slot) return slot;
  std::shared_ptr<Font> font = system.fonts().Emoji();
  char32_t first = FirstCodePoint(utf8);
  std::shared_ptr<Texture> texture =
      first && font->HasGlyph(first, kPixelSize) ? font->RenderLine(utf8, kPixelSize) : nullptr;
  if (!texture) {
    system.emojiSprites().erase(key);
    throw FontError("The colour emoji font has no picture for " + Describe(utf8) + ".");
  }
  slot = Sprite::Create(std::move(texture), {0.5f, 0.5f}, pixelsPerUnit);
  slot->SetName("emoji " + Describe(utf8));
  return slot;
}

}  // namespace engine
