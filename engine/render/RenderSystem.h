#pragma once
// RenderSystem: the engine module that draws the world each frame (the Render phase). It owns
// the per-engine render state: sorting layers, the enabled cameras, fonts, the cache of
// rendered text and picture glyphs. The back end hands it the device to draw on; without one
// nothing is drawn (cameras and measuring still work).

#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextCache.h"

namespace engine {

class Camera;
class Renderer;
class RenderDevice;
class Sprite;

class RenderSystem final : public EngineSystem {
 public:
  /// `device` is not owned and may be null (nothing is drawn).
  explicit RenderSystem(RenderDevice* device = nullptr);
  ~RenderSystem() override;

  /// The current engine's render system; installs one without a device if there is none.
  static RenderSystem& Require();

  /// Where frames are drawn; null when the engine has no back end.
  RenderDevice* device() const { return device_; }

  /// Draws every camera's view, by ascending camera depth.
  void Render() override;

  // Sorting layers (see SortingLayer.h).
  /// The layer names, bottom first; a caller may change them.
  std::vector<std::string>& sortingLayers() {
    ++layersVersion_;
    return sortingLayers_;
  }
  int SortingLayerIndex(std::string_view name) const;

  // Cameras, in the order they were enabled (see Camera.h).
  void AddCamera(Camera* camera) { cameras_.push_back(camera); }
  void RemoveCamera(Camera* camera);
  const std::vector<Camera*>& cameras() const { return cameras_; }

  FontLibrary& fonts() { return fonts_; }
  TextCache& textCache() { return textCache_; }
  /// Picture glyphs already rendered, by their text and pixels per unit.
  std::unordered_map<std::string, std::shared_ptr<Sprite>>& emojiSprites() { return emoji_; }

  /// What the last frame drew, for tests and benchmarks.
  struct FrameStats {
    int renderers = 0;  ///< sorted renderers
    int quads = 0;      ///< quads sent to the device over all cameras
  };
  FrameStats lastFrame() const { return stats_; }

 private:
  struct Entry {
    Renderer* renderer;
    int layer;
    int order;
    float z;
    bool operator==(const Entry&) const = default;
  };
  // A renderer of the scene graph, in hierarchy order, with the layer place found for its layer
  // name (kept while the name and the layer list stay).
  struct Known {
    Renderer* renderer;
    std::string layerName;
    int layer = -1;
    std::uint64_t layerFoundAt = 0;  // layersVersion_ + 1 when `layer` was found
  };
  void CollectRenderers();
  /// The layer place of a known renderer, or -1 (reported once per name) when not registered.
  int LayerOf(Known& known);

  RenderDevice* device_;
  std::vector<std::string> sortingLayers_{"Default"};
  std::unordered_set<std::string> reportedLayers_;
  std::vector<Camera*> cameras_;
  std::vector<Entry> entries_, lastEntries_;  // this frame's and the last, in hierarchy order
  std::vector<Entry> sorted_;                 // entries_ in drawing order
  // Every renderer, active or not, found again only when the hierarchy's shape changes
  // (activation and enabling are read each frame).
  std::vector<Known> known_;
  std::uint64_t knownAt_ = 0;  // hierarchy version + 1 when known_ was filled
  std::unordered_map<std::type_index, bool> rendererKinds_;  // whether a class is a Renderer
  std::uint64_t layersVersion_ = 0;
  FontLibrary fonts_;
  TextCache textCache_;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> emoji_;
  FrameStats stats_;
};

}  // namespace engine
