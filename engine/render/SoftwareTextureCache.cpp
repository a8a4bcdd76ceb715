/*
 * Keeps two maps of pictures: sources_ by texture, and scaled_ by texture, part, size and options.
 * A request stamps its entry with the current frame and rebuilds it if the texture's version has
 * moved on; Scaled builds its copies from Source. Only the resized copies count towards
 * scaledBytes_, so each change to scaled_ has to adjust that sum.
 */
#include "engine/render/SoftwareTextureCache.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

std::size_t SoftwareTextureCache::ScaledKeyHash::operator()(const ScaledKey& k) const {
  std::size_t h = std::hash<const void*>()(k.texture);
  for (std::uint32_t v :
       {std::uint32_t(k.src.x0), std::uint32_t(k.src.y0), std::uint32_t(k.src.x1),
        std::uint32_t(k.src.y1), std::uint32_t(k.width), std::uint32_t(k.height),
        std::uint32_t(k.filter) | std::uint32_t(k.mirrorX) << 2 | std::uint32_t(k.mirrorY) << 3,
        k.tint})
    h = h * 1000003u ^ v;
  return h;
}

const PremultipliedImage& SoftwareTextureCache::Source(const Texture& texture) {
  Entry& entry = sources_[&texture];
  entry.lastUsed = frame_;
  if (!entry.image || entry.version != texture.version()) {
    entry.image = std::make_unique<PremultipliedImage>(
        PremultipliedImage::FromRgba(texture.width(), texture.height(), texture.data()));
    entry.version = texture.version();
  }
  return *entry.image;
}

const PremultipliedImage& SoftwareTextureCache::Scaled(const Texture& texture, PixelRect src,
                                                       int width, int height,
                                                       const ScaleOptions& options) {
  ScaledKey key{&texture,        src,         width, height, options.filter, options.mirrorX,
                options.mirrorY, options.tint};
  // This reference stays valid while Source runs, since that inserts into the other map.
  Entry& entry = scaled_[key];
  entry.lastUsed = frame_;
  if (!entry.image || entry.version != texture.version()) {
    // The outdated copy's bytes come off before it is replaced, or they would be counted for good.
    if (entry.image) scaledBytes_ -= entry.image->bytes();
    entry.image = std::make_unique<PremultipliedImage>(
        ScaleImage(Source(texture), src, width, height, options));
    entry.version = texture.version();
    scaledBytes_ += entry.image->bytes();
    // The new entry carries the current frame, so this cannot drop the copy about to be returned.
    if (scaledBytes_ > maxScaledBytes_) DropOldestScaled();
  }
  return *entry.image;
}

// The total may stay above the limit if the remaining copies were all used in this frame.
void SoftwareTextureCache::DropOldestScaled() {
  std::vector<decltype(scaled_)::iterator> unused;  // this frame's copies may be drawn again
  for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
    if (it->second.lastUsed < frame_) unused.push_back(it);
  std::sort(unused.begin(), unused.end(),
            [](auto a, auto b) { return a->second.lastUsed < b->second.lastUsed; });
  for (auto it : unused) {
    if (scaledBytes_ <= maxScaledBytes_) break;
    scaledBytes_ -= it->second.image->bytes();
    // Erasing from an unordered_map leaves iterators to other elements valid, so the collected
    // list stays usable.
    scaled_.erase(it);
  }
}

template <typename Predicate>
void SoftwareTextureCache::DropScaledIf(Predicate drop) {
  for (auto it = scaled_.begin(); it != scaled_.end();) {
    if (!drop(*it)) {
      ++it;
      continue;
    }
    scaledBytes_ -= it->second.image->bytes();
    it = scaled_.erase(it);
  }
}

void SoftwareTextureCache::NextFrame() {
  // Sweeping only every 30th frame means an idle entry goes 61 to 90 frames after its last use:
  // one last used in frame 5 survives frame 60 and goes in frame 90.
  if (++frame_ % 30 != 0) return;
  auto stale = [this](const auto& item) { return frame_ - item.second.lastUsed > kKeepFrames; };
  std::erase_if(sources_, stale);
  DropScaledIf(stale);
}

// Keys are addresses, so this has to run before a new texture can reuse the address and match old
// entries.
void SoftwareTextureCache::Forget(const Texture* texture) {
  sources_.erase(texture);
  DropScaledIf([texture](const auto& item) { return item.first.texture == texture; });
}

}  // namespace engine
