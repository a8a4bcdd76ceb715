#pragma once
// RectMask2D: clips the drawing and the pointer hits of everything below it to its own
// rectangle (the viewport of a scroll area). Clipping is exact for elements that are not
// rotated relative to the mask.

#include "engine/core/Component.h"

namespace engine {

class RectMask2D : public Component {
 public:
  bool operator==(const RectMask2D&) const = default;
};

}  // namespace engine
