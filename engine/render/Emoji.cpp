/*
 * Renders a colour emoji to a texture on first request and keeps the resulting sprite in the
 * render system's cache, so later requests with the same text and scale share one sprite.
 */
#include "engine/render/Emoji.h"

#include <cstdio>
#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// The code point at the start of `text`, or 0 if it is not well formed.
char32_t FirstCodePoint(std::string_view text) {
  utf8::Decoded first = utf8::DecodeNext(text);
  return first.valid() ? first.codePoint : 0;
}

std::string Describe(std::string_view utf8) {
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(FirstCodePoint(utf8)));
  return "'" + std::string(utf8) + "' (" + code + ")";
}

}  // namespace

std::shared_ptr<Sprite> Emoji::LoadSprite(std::string_view utf8, float pixelsPerUnit) {
  RenderSystem& system = RenderSystem::Require();
  // The separator keeps the text and the number apart, and each pixelsPerUnit gets its own sprite.
  std::string key = std::string(utf8) + '\x1f' + std::to_string(pixelsPerUnit);
  // A miss inserts an empty slot, which is filled at the end or erased on failure.
  auto& slot = system.emojiSprites()[key];
  if (slot) return slot;
  std::shared_ptr<Font> font = system.fonts().Emoji();
  char32_t first = FirstCodePoint(utf8);
  // Only the first code point is checked against the font; malformed text yields 0 and so no
  // texture.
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
