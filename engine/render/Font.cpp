/*
 * Measures and renders text with one TTF_Font per pixel size, opened on first use. The measuring
 * and rendering methods get their handle from At, which keeps it in the mutable map sizes_, so
 * even a const call may open a file and throw FontError. Load has to start SDL2_ttf before its
 * first At, because no font can be opened until then. Default goes to the current engine's font
 * cache instead.
 */
#include "engine/render/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kMaxSize = 1024;

void InitTtf() {
  // SDL2_ttf keeps its own count; the library stays open for the life of the process.
  static const bool ok = TTF_Init() == 0;
  // The result is static, so a failed start is remembered and later calls throw too, without a
  // second TTF_Init.
  if (!ok) throw FontError(std::string("SDL2_ttf could not start: ") + TTF_GetError());
}

}  // namespace

// Owns one open TTF_Font; dropping its map entry closes it.
struct Font::Handle {
  TTF_Font* font = nullptr;
  ~Handle() { TTF_CloseFont(font); }
};

Font::Font(std::string path) : path_(std::move(path)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::string& path) {
  InitTtf();
  std::shared_ptr<Font> font(new Font(path));
  font->At(16);  // fails here, with the path, if the file cannot be opened
  return font;
}

std::shared_ptr<Font> Font::Default(FontStyle style) {
  return RenderSystem::Require().fonts().Default(style);
}

Font::Handle& Font::At(int size) const {
  // Out-of-range sizes share the handle at the nearest limit: 0 opens at 1, 5000 at 1024.
  size = std::clamp(size, 1, kMaxSize);
  auto& slot = sizes_[size];
  if (!slot) {
    TTF_Font* font = TTF_OpenFont(path_.c_str(), size);
    if (!font) {
      // The lookup above already inserted an empty slot, so it is removed before throwing; slot is
      // dangling from here on.
      sizes_.erase(size);
      throw FontError("Font '" + path_ + "' could not be opened at size " +
                      std::to_string(size) + ": " + TTF_GetError());
    }
    slot = std::make_unique<Handle>();
    slot->font = font;
  }
  return *slot;
}

int Font::LineHeight(int size) const { return TTF_FontHeight(At(size).font); }
int Font::LineSkip(int size) const { return TTF_FontLineSkip(At(size).font); }
int Font::Ascent(int size) const { return TTF_FontAscent(At(size).font); }

float Font::Width(std::string_view utf8, int size) const {
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(At(size).font, std::string(utf8).c_str(), &w, &h);
  return static_cast<float>(w);
}

bool Font::HasGlyph(char32_t codePoint, int size) const {
  return TTF_GlyphIsProvided32(At(size).font, codePoint) != 0;
}

std::shared_ptr<Texture> Font::RenderLine(std::string_view utf8, int size) const {
  if (utf8.empty()) return nullptr;
  SDL_Surface* rendered =
      TTF_RenderUTF8_Blended(At(size).font, std::string(utf8).c_str(), {255, 255, 255, 255});
  if (!rendered) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(rendered);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
  SDL_LockSurface(rgba);
  // Surface rows may be padded to pitch bytes while the target is packed, so rows are copied
  // singly: at width 3, row 2 starts at byte 24 of pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rgba->w * 4,
                pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->SetPixels(pixels);
  return texture;
}

}  // namespace engine
