#pragma once
// Sets how many screen pixels one canvas unit covers: a constant, or scaled with the screen
// size from a reference resolution. The scale factor is computed when read, so a change of the
// match or of the screen takes effect at the next read.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  bool operator==(const CanvasScaler&) const = default;
  enum class ScaleMode {
    ConstantPixelSize,    ///< constantScaleFactor, whatever the screen
    ScaleWithScreenSize,  ///< from referenceResolution and the screen match mode
  };
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  ///< blend of the width (0) and height (1) factors, in log space
    Shrink,  ///< the smaller factor: the reference area shrinks to fit, all of it visible
    Expand,  ///< the larger factor: the reference area expands to fill the screen
  };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  float constantScaleFactor = 1;  ///< ConstantPixelSize: pixels per canvas unit
  Vec2 referenceResolution{800, 600};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  ///< 0 follows the width, 1 the height

  /// Canvas units to screen pixels, for the current screen size.
  float scaleFactor() const;
};

}  // namespace engine
