/*
 * Gives the rectangle's shape in local units, before any transform applies.
 */
#include "engine/physics2d/BoxCollider2D.h"

namespace engine {

LocalShape2D BoxCollider2D::localShape() const { return {LocalShape2D::Kind::Box, offset, size}; }

}  // namespace engine
