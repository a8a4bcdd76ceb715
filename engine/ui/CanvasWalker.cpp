/*
 * Splits the walk in two: Flatten turns the object tree into flat arrays linked by index, and
 * WalkNode runs over those arrays, narrowing a GraphicState on the way down. The state is passed
 * by value, so what a node's groups and masks change reaches its subtree but not its siblings.
 * Walk gets the plan from the canvas' cache and starts at the root.
 */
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

// Takes the axis-aligned box round the four corners, so a rotated mask clips to a box larger than
// itself.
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

void Flatten(GameObject& go, CanvasWalker::Plan& plan) {
  // The index outlives the recursion below; the reference `node` may not, since adding children
  // can reallocate plan.nodes.
  std::size_t index = plan.nodes.size();
  plan.nodes.push_back({&go});
  CanvasWalker::Plan::Node& node = plan.nodes.back();
  node.firstEffect = static_cast<std::uint32_t>(plan.effects.size());
  node.firstGraphic = static_cast<std::uint32_t>(plan.graphics.size());
  for (const auto& owned : go.components()) {
    Component* c = owned.get();
    if (auto* group = dynamic_cast<CanvasGroup*>(c)) {
      plan.effects.push_back({c, group, nullptr});
    } else if (dynamic_cast<RectMask2D*>(c)) {
      if (auto* rt = dynamic_cast<RectTransform*>(&go.transform()))
        plan.effects.push_back({c, nullptr, rt});
    }
    if (auto* g = dynamic_cast<Graphic*>(c)) plan.graphics.push_back(g);
  }
  // Counted before the children are flattened, so this node's ranges hold its own entries and none
  // of theirs.
  node.effectCount = static_cast<std::uint32_t>(plan.effects.size()) - node.firstEffect;
  node.graphicCount = static_cast<std::uint32_t>(plan.graphics.size()) - node.firstGraphic;
  Transform& t = go.transform();
  for (int i = 0; i < t.childCount(); ++i) Flatten(t.GetChild(i)->gameObject(), plan);
  plan.nodes[index].end = static_cast<std::uint32_t>(plan.nodes.size());
}

void WalkNode(const CanvasWalker::Plan& plan, std::size_t index, GraphicState state,
              const CanvasWalker::Visit& visit) {
  const CanvasWalker::Plan::Node& node = plan.nodes[index];
  // Returning here skips the whole subtree, not just this node's graphics.
  if (!node.object->activeInHierarchy()) return;
  for (std::uint32_t i = node.firstEffect; i < node.firstEffect + node.effectCount; ++i) {
    const CanvasWalker::Plan::Effect& e = plan.effects[i];
    if (!e.component->enabled()) continue;
    if (CanvasGroup* group = e.group) {
      // Alpha and raycast blocking start afresh, but the clip is carried over: a group cannot
      // escape the masks above it.
      if (group->ignoreParentGroups) state = {1, true, state.clipped, state.clipWorld};
      state.alpha *= Clamp01(group->alpha);
      state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
    } else {
      Rect bounds = WorldBounds(*e.mask);
      state.clipWorld = state.clipped ? Intersect(state.clipWorld, bounds) : bounds;
      state.clipped = true;
    }
  }
  // Runs after the effects loop, so a group or mask also applies to graphics on its own object,
  // whatever the component order.
  for (std::uint32_t i = node.firstGraphic; i < node.firstGraphic + node.graphicCount; ++i)
    if (Graphic* g = plan.graphics[i]; g->isActiveAndEnabled()) visit(*g, state);
  // Each end is the next sibling's index. For a node at 3 with end 7, the first child is 4; if
  // that child ends at 6, the next is 6, and the loop stops at 7.
  for (std::size_t child = index + 1; child < node.end; child = plan.nodes[child].end)
    WalkNode(plan, child, state, visit);
}

}  // namespace

std::shared_ptr<const CanvasWalker::Plan> CanvasWalker::PlanOf(Canvas& canvas) {
  auto plan = std::make_shared<Plan>();
  Flatten(canvas.gameObject(), *plan);
  return plan;
}

void CanvasWalker::Walk(Canvas& canvas, const Visit& visit) {
  // Held for the walk: a visit that changes the hierarchy makes the next walk plan anew.
  std::shared_ptr<const Plan> plan = canvas.walkPlan_.Get([&canvas] { return PlanOf(canvas); });
  WalkNode(*plan, 0, GraphicState{}, visit);
}

bool CanvasWalker::InsideClip(const GraphicState& state, Vec2 world) {
  if (!state.clipped) return true;
  const Rect& c = state.clipWorld;
  return world.x >= c.x && world.x <= c.xMax() && world.y >= c.y && world.y <= c.yMax();
}

}  // namespace engine
