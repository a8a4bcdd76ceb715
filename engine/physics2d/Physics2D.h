#pragma once
// Queries against the current engine's 2D colliders (enabled colliders on active objects).

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics2d/Collider2D.h"

namespace engine {

class Physics2D {
 public:
  /// Every collider whose world shape contains the world point (boundary included), triggers
  /// too, nearest the camera first: ascending world z of the collider's object, and on equal
  /// z the one later in hierarchy order first. The pointers are valid until the end of frame.
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point);
  /// The first collider OverlapPointAll would return, or nullptr.
  static Collider2D* OverlapPoint(Vec2 point);
};

}  // namespace engine
