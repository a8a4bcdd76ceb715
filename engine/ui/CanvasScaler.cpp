/*
 * Derives one pixel factor from the scaler's settings and the screen size, falling back to 1 when
 * a setting is not positive.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize)
    return constantScaleFactor > 0 ? constantScaleFactor : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float byWidth = Screen::width() / referenceResolution.x;
  float byHeight = Screen::height() / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Shrink:
      return std::min(byWidth, byHeight);
    case ScreenMatchMode::Expand:
      return std::max(byWidth, byHeight);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending the logarithms gives a geometric mean: factors 2 and 0.5 at match 0.5 give 1, where a
  // plain average would give 1.25.
  return std::exp2(Lerp(std::log2(byWidth), std::log2(byHeight), match));
}

}  // namespace engine
