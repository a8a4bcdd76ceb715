/*
 * Packs the circle's radius into the size's x; y stays zero.
 */
#include "engine/physics2d/CircleCollider2D.h"

namespace engine {

LocalShape2D CircleCollider2D::localShape() const {
  return {LocalShape2D::Kind::Circle, offset, {radius, 0}};
}

}  // namespace engine
