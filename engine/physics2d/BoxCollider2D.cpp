#include "engine/physics2d/BoxCollider2D.h"

#include "engine/core/Transform.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
  return Shape2D::Box(transform().localToWorldMatrix(), offset, size);
}

}  // namespace engine
