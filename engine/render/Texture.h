#pragma once
// Texture: an RGBA picture in memory that render devices upload when they first draw it (and
// again after Apply). Rows run from the top; (0, 0) is the top-left pixel. Sampling clamps at
// the edges and there are no mipmaps.

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RenderDevice;

/// A picture file that is missing or cannot be decoded; the message names the path.
class TextureLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class FilterMode { Point, Bilinear };

class Texture {
 public:
  /// A transparent width × height texture.
  Texture(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// Decodes a PNG or SVG file (SVGs at their own size). Throws TextureLoadError.
  static std::shared_ptr<Texture> Load(const std::string& path);
  /// A texture from width × height RGBA pixels (4 bytes each, rows from the top).
  static std::shared_ptr<Texture> FromPixels(int width, int height,
                                             std::span<const std::uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  /// The file it came from, or empty.
  const std::string& name() const { return name_; }

  /// Pixel (x, y) from the top left, channels in [0, 1]; out-of-range coordinates clamp.
  Color GetPixel(int x, int y) const;
  /// Changes the CPU copy; devices see it after Apply().
  void SetPixel(int x, int y, Color color);
  /// Replaces every pixel (width × height × 4 bytes, rows from the top) and applies.
  void SetPixels(std::span<const std::uint8_t> rgba);
  /// Makes the changes since the last Apply visible to every device.
  void Apply();

  FilterMode filterMode() const { return filterMode_; }
  void SetFilterMode(FilterMode mode);

  const std::uint8_t* data() const { return rgba_.data(); }
  /// Grows on every Apply (and filter change); devices re-upload when it differs.
  std::uint64_t version() const { return version_; }

 private:
  friend class RenderDevice;
  // Lets the devices that may still draw the old pixels draw them first.
  void WillChange();
  int width_;
  int height_;
  std::string name_;
  std::vector<std::uint8_t> rgba_;
  std::uint64_t version_ = 1;
  FilterMode filterMode_ = FilterMode::Bilinear;
  std::vector<RenderDevice*> devices_;  // where it is uploaded; they forget it when it dies
};

}  // namespace engine
