#include "engine/ui/CanvasWalker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

Rect WorldBounds(const RectTransform& rt) {
  Vec3 c[4];
  rt.GetWorldCorners(c);
  float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, c[i].x);
    maxX = std::max(maxX, c[i].x);
    minY = std::min(minY, c[i].y);
    maxY = std::max(maxY, c[i].y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

Rect Intersect(Rect a, Rect b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void WalkNode(GameObject& go, GraphicState state, const CanvasWalker::Visit& visit) {
  if (!go.activeInHierarchy()) return;
  for (const auto& owned : go.components()) {
    Component* c = owned.get();
    if (!c->enabled()) continue;
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      if (group->ignoreParentGroups) state = {1, true, state.clipped, state.clipWorld};
      state.alpha *= Clamp01(group->alpha);
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else if (dynamic_cast<RectMask2D*>(c)) {
      if (auto* rt = dynamic_cast<RectTransform*>(&go.transform())) {
        Rect bounds = WorldBounds(*rt);
        state.clipWorld = state.clipped ? Intersect(state.clipWorld, bounds) : bounds;
        state.clipped = true;
      }
    }
  }
  for (const auto& owned : go.components())
    if (auto* g = dynamic_cast<Graphic*>(owned.get()); g && g->isActiveAndEnabled()) visit(*g, state);
  Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) WalkNode(t.GetChild(i)->gameObject(), state, visit);
}

}  // namespace

void CanvasWalker::Walk(Canvas& canvas, const Visit& visit) {
  WalkNode(canvas.gameObject(), GraphicState{}, visit);
}

bool CanvasWalker::InsideClip(const GraphicState& state, Vec2 world) {
  if (!state.clipped) return true;
  const Rect& c = state.clipWorld;
  return world.x >= c.x && world.x <= c.xMax() && world.y >= c.y && world.y <= c.yMax();
}

}  // namespace engine
