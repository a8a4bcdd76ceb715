#pragma once
// Graphic: the base of everything a canvas draws (images, texts, effects). A graphic fills a
// mesh in its RectTransform's local space; the canvas draws it tinted by `color` and by the
// alpha of the canvas groups above, clipped by the RectMask2D areas above. Graphics with
// raycastTarget on take pointer hits inside their rectangle and block what lies below.

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/HierarchyCache.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Canvas;
class RectTransform;
class Texture;

class Graphic : public Component {
 public:
  Graphic() = default;
  bool operator==(const Graphic&) const = default;
  Color color = Color::White();
  /// Whether pointer hits stop at this graphic.
  bool raycastTarget = true;
  /// Multiplies `color` while drawing; buttons set it to show their state.
  Runtime<Color> stateTint{Color::White()};

  RectTransform& rectTransform() const;
  /// The canvas that draws this graphic, or null when it is not under one.
  Canvas* canvas() const;

  /// Whether the screen pixel lies inside the graphic's rectangle.
  virtual bool ContainsScreenPoint(Vec2 screen) const;
  /// The mesh for the current settings, rebuilt when they changed since the last call.
  virtual const UIMesh& GetMesh() = 0;
  /// The texture the mesh samples; null for solid colour.
  virtual const Texture* mainTexture() const = 0;

 private:
  HierarchyCache<Canvas*> canvas_;
};

}  // namespace engine
