#pragma once
// Canvas: the root of a UI tree. Its object must be created with a RectTransform
// (GameObject::CreateWith<RectTransform>); the canvas drives that rectangle to cover the
// screen, in canvas units of 1 / scaleFactor() pixels.
//
// Two kinds:
//   ScreenSpaceOverlay  drawn above the world after every camera, ordered by sortingOrder;
//                       world positions of its elements are screen pixels.
//   ScreenSpaceCamera   drawn in the world pass of its camera (worldCamera, or the main camera),
//                       sorted with sprites by sortingLayerName and sortingOrder; world
//                       positions of its elements are that camera's world units.
// A canvas under another canvas is part of its parent's tree and does not drive its rectangle.

#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/ui/CanvasWalker.h"
#include "engine/ui/HierarchyCache.h"

namespace engine {

class Camera;
class CanvasScaler;
class RectTransform;

class Canvas : public Renderer {
 public:
  bool operator==(const Canvas&) const = default;
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  /// Camera space: the camera that shows the canvas; none means the main camera.
  Ref<Camera> worldCamera;
  /// Camera space: how far in front of the camera (world z) the canvas lies.
  float planeDistance = 100;

  /// True when no ancestor has a Canvas.
  bool isRootCanvas() const;
  /// The outermost canvas of this tree (itself when it is the root).
  Canvas& rootCanvas();
  const Canvas& rootCanvas() const;
  /// Screen pixels per canvas unit: from a CanvasScaler on the same object, otherwise 1.
  float scaleFactor() const;
  /// The camera of a camera-space canvas (null for overlays, or when there is no camera).
  Camera* camera() const;
  RectTransform& rectTransform() const;

  /// Fits the root rectangle to the current screen, scaler and camera. The UI system does this
  /// at the start of every frame and before drawing; call it to read positions at once.
  void UpdateRootRect();
  /// Every enabled root canvas, fitted now.
  static void ForceUpdateCanvases();

  /// A world point of this canvas' tree in screen pixels (origin bottom left).
  Vec2 WorldToScreenPoint(Vec3 world) const;
  /// A screen pixel as a world point on the canvas plane.
  Vec3 ScreenToWorldPoint(Vec2 screen) const;

  void Draw(DrawContext& context) override;

 protected:
  void Awake() override;
  void OnEngineEnable() override;
  void OnEngineDisable() override;

 private:
  friend class CanvasWalker;
  HierarchyCache<const Canvas*> root_;
  HierarchyCache<CanvasScaler*> scaler_;
  HierarchyCache<std::shared_ptr<const CanvasWalker::Plan>> walkPlan_;
};

}  // namespace engine
