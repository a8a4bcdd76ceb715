#pragma once
// Walks a canvas' tree in drawing order (depth first, parents before children, siblings in
// order) and reports every active, enabled graphic with the state the tree above gives it:
// the combined canvas-group alpha and raycast blocking, and the clip rectangle of the masks
// above. The tree's shape (its objects and their groups, masks and graphics) is kept in a plan
// while the hierarchy stays; activity, enabling and the groups' settings are read on each walk.
// Internal to engine/ui.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class RectTransform;

struct GraphicState {
  float alpha = 1;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clipWorld;  ///< world-space (xy) bounds of the masks above, when clipped
};

class CanvasWalker {
 public:
  using Visit = std::function<void(Graphic&, const GraphicState&)>;
  /// Visits the graphics of `canvas`' tree in drawing order.
  static void Walk(Canvas& canvas, const Visit& visit);
  /// Whether a world point lies inside the clip of `state` (always, when not clipped).
  static bool InsideClip(const GraphicState& state, Vec2 world);

  /// A canvas' tree flattened depth first; each node's subtree follows it.
  struct Plan {
    /// A canvas group or a mask of a node, in the order of its components.
    struct Effect {
      const Component* component = nullptr;  // the group or the mask
      CanvasGroup* group = nullptr;          // a group, or
      RectTransform* mask = nullptr;         // the rectangle a mask clips to
    };
    struct Node {
      GameObject* object = nullptr;
      std::uint32_t end = 0;  // the index after its subtree
      std::uint32_t firstEffect = 0, effectCount = 0;
      std::uint32_t firstGraphic = 0, graphicCount = 0;
    };
    std::vector<Node> nodes;
    std::vector<Effect> effects;
    std::vector<Graphic*> graphics;
  };

 private:
  static std::shared_ptr<const Plan> PlanOf(Canvas& canvas);
};

}  // namespace engine
