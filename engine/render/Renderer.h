#pragma once
// Renderer: a component drawn in the world pass of every camera. Renderers sort by sorting
// layer (registered order), then sortingOrder, then depth (farther first: larger world z
// first, since cameras look along +z), then hierarchy order. SpriteRenderer and TextMesh are
// renderers; camera-space canvases can be too.

#include <string>

#include "engine/core/Component.h"

namespace engine {

class DrawContext;

class Renderer : public Component {
 public:
  bool operator==(const Renderer&) const = default;
  /// Must name a registered layer (SortingLayer::Register), or the renderer is not drawn.
  std::string sortingLayerName = "Default";
  /// Order within the layer; higher draws above.
  int sortingOrder = 0;

  /// Draws itself through the camera's context. Called once per camera that sees it.
  virtual void Draw(DrawContext& context) = 0;
};

}  // namespace engine
