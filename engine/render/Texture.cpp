/*
 * Keeps a picture's RGBA bytes on the CPU and tells the devices holding a copy when they change. A
 * change has a fixed order: WillChange while the old bytes are still there, then the write, then
 * Apply, which raises the version. SetPixel leaves the last step to the caller, so that many
 * pixels can share one Apply.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/render/RenderDevice.h"

namespace engine {

// Sizes below 1 become 1, which keeps GetPixel's clamp range valid; FromPixels with 0 × 0
// therefore expects 4 bytes, not none.
Texture::Texture(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      rgba_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

Texture::~Texture() {
  // Walks a copy of the list, so the loop stays valid if Forget takes the device out of devices_.
  for (RenderDevice* device : std::vector<RenderDevice*>(devices_)) device->Forget(this);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec))
    throw TextureLoadError("Picture '" + path + "' was not found.");
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded)
    throw TextureLoadError("Picture '" + path + "' could not be decoded: " + IMG_GetError());
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba)
    throw TextureLoadError("Picture '" + path + "' could not be converted: " + SDL_GetError());
  auto texture = std::make_shared<Texture>(rgba->w, rgba->h);
  texture->name_ = path;
  SDL_LockSurface(rgba);
  const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
  std::size_t row = static_cast<std::size_t>(rgba->w) * 4;
  // Copied row by row because a surface's pitch can be larger than width × 4, while rgba_ has no
  // gaps between rows.
  for (int y = 0; y < rgba->h; ++y)
    std::copy_n(src + static_cast<std::size_t>(y) * rgba->pitch, row,
                texture->rgba_.begin() + static_cast<std::ptrdiff_t>(y * row));
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return texture;
}

std::shared_ptr<Texture> Texture::FromPixels(int width, int height,
                                             std::span<const std::uint8_t> rgba) {
  auto texture = std::make_shared<Texture>(width, height);
  texture->SetPixels(rgba);
  return texture;
}

Color Texture::GetPixel(int x, int y) const {
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  const std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  WillChange();
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Rounds to the nearest byte after clamping: 0.5 becomes 127.5 and is stored as 128.
  for (float channel : {color.r, color.g, color.b, color.a})
    *p++ = static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255.0f));
}

void Texture::SetPixels(std::span<const std::uint8_t> rgba) {
  if (rgba.size() != rgba_.size())
    throw std::invalid_argument("Texture::SetPixels needs " + std::to_string(rgba_.size()) +
                                " bytes (" + std::to_string(width_) + "×" +
                                std::to_string(height_) + " RGBA), got " +
                                std::to_string(rgba.size()) + ".");
  // Must come before the copy; the call inside Apply happens when the old pixels are already gone.
  WillChange();
  std::copy(rgba.begin(), rgba.end(), rgba_.begin());
  Apply();
}

void Texture::Apply() {
  WillChange();
  ++version_;
}

void Texture::WillChange() {
  // Walks the live list, so BeforeTextureChange must not add or remove entries in devices_.
  for (RenderDevice* device : devices_) device->BeforeTextureChange(this);
}

void Texture::SetFilterMode(FilterMode mode) {
  if (mode == filterMode_) return;
  WillChange();
  filterMode_ = mode;
  Apply();
}

}  // namespace engine
