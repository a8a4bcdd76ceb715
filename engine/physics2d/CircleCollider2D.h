#pragma once
// A circle collider: `radius` in local units, centred on `offset`. Under uneven scale the
// world radius uses the larger of the x and y scales.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  bool operator==(const CircleCollider2D&) const = default;
  /// Radius in local units (before the transform's scale).
  ColliderSetting<float> radius{this, 0.5f};

  LocalShape2D localShape() const override;
};

}  // namespace engine
