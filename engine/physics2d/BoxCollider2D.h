#pragma once
// A rectangle collider: `size` in local units, centred on `offset`.

#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  bool operator==(const BoxCollider2D&) const = default;
  /// Width and height in local units (before the transform's scale).
  ColliderSetting<Vec2> size{this, {1, 1}};

  LocalShape2D localShape() const override;
};

}  // namespace engine
