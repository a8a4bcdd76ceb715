#include "engine/physics2d/CircleCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
  return Shape2D::Circle(transform().localToWorldMatrix(), offset, radius);
}

}  // namespace engine
