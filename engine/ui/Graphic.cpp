/*
 * Finds a graphic's canvas by a cached search through its parents and hit-tests screen points.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// The cast is unchecked: the object's transform must be a RectTransform.
RectTransform& Graphic::rectTransform() const { return static_cast<RectTransform&>(transform()); }

Canvas* Graphic::canvas() const {
  return canvas_.Get([this] { return gameObject().GetComponentInParent<Canvas>(); });
}

bool Graphic::ContainsScreenPoint(Vec2 screen) const {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  Canvas* c = canvas();
  if (!rt || !c) return false;
  // Comparing in local space keeps the test exact for a rotated or scaled rectangle.
  Vec3 local = rt->InverseTransformPoint(c->ScreenToWorldPoint(screen));
  Rect r = rt->rect();
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

}  // namespace engine
