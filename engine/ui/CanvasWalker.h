#pragma once
// Walks a canvas' tree in drawing order (depth first, parents before children, siblings in
// order) and reports every active, enabled graphic with the state the tree above gives it:
// the combined canvas-group alpha and raycast blocking, and the clip rectangle of the masks
// above.
// Internal to engine/ui.

#include <functional>

#include "engine/core/Math.h"

namespace engine {

class Canvas;
class Graphic;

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
};

}  // namespace engine
