#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

RenderSystem::RenderSystem(RenderDevice* device) : device_(device) {}

// Sprites and cached text own textures that forget the device as they die.
RenderSystem::~RenderSystem() = default;

RenderSystem& RenderSystem::Require() {
  Engine& engine = Engine::Current();
  if (auto* system = engine.GetSystem<RenderSystem>()) return *system;
  return *engine.AddSystem(std::make_unique<RenderSystem>());
}

int RenderSystem::SortingLayerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < sortingLayers_.size(); ++i)
    if (sortingLayers_[i] == name) return static_cast<int>(i);
  return -1;
}

void RenderSystem::RemoveCamera(Camera* camera) { std::erase(cameras_, camera); }

void RenderSystem::CollectRenderers() {
  const std::uint64_t version = Engine::Current().hierarchyVersion() + 1;
  if (knownAt_ != version) {
    knownAt_ = version;
    known_.clear();
    detail::ForEachObject([this](GameObject& go) {
      for (const auto& component : go.components()) {
        // A cast that fails walks the class's bases; the answer is the same for every
        // component of a class.
        Component& c = *component;
        auto [kind, added] = rendererKinds_.try_emplace(std::type_index(typeid(c)), false);
        if (added) kind->second = dynamic_cast<Renderer*>(&c) != nullptr;
        if (kind->second) known_.push_back({static_cast<Renderer*>(&c), {}, -1, 0});
      }
    });
  }
  std::swap(entries_, lastEntries_);
  entries_.clear();
  // Known renderers are in hierarchy order; the stable sort keeps it as the last tie-break.
  for (Known& known : known_) {
    Renderer* renderer = known.renderer;
    if (!renderer->isActiveAndEnabled()) continue;
    const int layer = LayerOf(known);
    if (layer < 0) continue;
    entries_.push_back(
        {renderer, layer, renderer->sortingOrder, renderer->transform().position().z});
  }
  // The same renderers with the same keys in the same order as last frame sort as they did.
  if (entries_ == lastEntries_) return;
  sorted_ = entries_;
  std::stable_sort(sorted_.begin(), sorted_.end(), [](const Entry& a, const Entry& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.order != b.order) return a.order < b.order;
    return a.z > b.z;  // farther first
  });
}

int RenderSystem::LayerOf(Known& known) {
  const Renderer& renderer = *known.renderer;
  if (known.layerFoundAt == layersVersion_ + 1 && known.layerName == renderer.sortingLayerName)
    return known.layer;
  known.layerName = renderer.sortingLayerName;
  known.layer = SortingLayerIndex(known.layerName);
  known.layerFoundAt = layersVersion_ + 1;
  if (known.layer < 0 && reportedLayers_.insert(known.layerName).second)
    Debug::LogError("Sorting layer '" + known.layerName + "' of '" + renderer.gameObject().name() +
                    "' is not registered, so its renderers are not drawn. Register it "
                    "with SortingLayer::Register or SortingLayer::SetLayers.");
  return known.layer;
}

void RenderSystem::Render() {
  stats_ = {};
  textCache_.NextFrame();
  if (!device_) return;
  device_->MatchScreen(Screen::width(), Screen::height());
  // Nobody reads the image: visiting the renderers would only build calls to drop.
  if (device_->discardsFrames()) return;
  device_->BeginFrame();
  std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) return device_->Clear(Color::Black());
  CollectRenderers();
  stats_.renderers = static_cast<int>(sorted_.size());
  for (Camera* camera : cameras) {
    if (camera->clearsBackground) device_->Clear(camera->backgroundColor);
    DrawContext context = DrawContext::ForCamera(*device_, *camera);
    float cameraZ = camera->transform().position().z;
    for (const Entry& e : sorted_) {
      if (!(camera->cullingMask & (1u << (e.renderer->gameObject().layer() & 31)))) continue;
      if (e.z < cameraZ + camera->nearClipPlane || e.z > cameraZ + camera->farClipPlane) continue;
      ComponentEvents::Guard(*e.renderer, "Draw", [&] { e.renderer->Draw(context); });
    }
    stats_.quads += context.quadCount();
  }
}

}  // namespace engine
