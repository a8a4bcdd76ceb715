#pragma once
// SoftwareTextureCache: the pictures the software renderer draws from — each texture
// premultiplied, and resized, mirrored and tinted copies of parts of it for upright sprites.
// Entries are rebuilt when their texture changes (its version) and dropped when unused for a
// while or when the texture dies.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/PixelRect.h"
#include "engine/render/PremultipliedImage.h"
#include "engine/render/ScaleImage.h"

namespace engine {

class Texture;

class SoftwareTextureCache {
 public:
  /// Frames an entry may go unused before NextFrame drops it.
  static constexpr std::int64_t kKeepFrames = 60;
  /// Memory for resized copies by default. Beyond the limit the least recently used ones go at
  /// once: sizes that change every frame, as in a zoom, would otherwise pile up.
  static constexpr std::size_t kDefaultMaxScaledBytes = 64u << 20;

  explicit SoftwareTextureCache(std::size_t maxScaledBytes = kDefaultMaxScaledBytes)
      : maxScaledBytes_(maxScaledBytes) {}

  /// The whole texture, premultiplied. Valid until the next call on this cache.
  const PremultipliedImage& Source(const Texture& texture);
  /// The part `src` of the texture (inside it) resized to width × height as `options` say.
  /// Valid until the next call on this cache.
  const PremultipliedImage& Scaled(const Texture& texture, PixelRect src, int width, int height,
                                   const ScaleOptions& options);

  /// Counts a frame; now and then drops the entries that were not used lately.
  void NextFrame();
  /// Drops everything made from `texture` (it is dying).
  void Forget(const Texture* texture);
  /// Memory held by resized copies, in bytes.
  std::size_t scaledBytes() const { return scaledBytes_; }

 private:
  struct Entry {
    std::unique_ptr<PremultipliedImage> image;
    std::uint64_t version = 0;
    std::int64_t lastUsed = 0;
  };
  struct ScaledKey {
    const Texture* texture;
    PixelRect src;
    int width, height;
    FilterMode filter;
    bool mirrorX, mirrorY;
    std::uint32_t tint;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledKeyHash {
    std::size_t operator()(const ScaledKey& k) const;
  };

  void DropOldestScaled();
  template <typename Predicate>
  void DropScaledIf(Predicate drop);

  std::unordered_map<const Texture*, Entry> sources_;
  std::unordered_map<ScaledKey, Entry, ScaledKeyHash> scaled_;
  std::size_t maxScaledBytes_;
  std::size_t scaledBytes_ = 0;
  std::int64_t frame_ = 0;
};

}  // namespace engine
