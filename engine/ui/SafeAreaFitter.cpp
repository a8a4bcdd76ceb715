/*
 * Turns the safe area from pixels into anchor fractions: on a screen 1000 wide, an area starting
 * at 50 puts the left anchor at 0.05.
 */
#include "engine/ui/SafeAreaFitter.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void SafeAreaFitter::Apply() {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Also keeps a zero screen size out of the divisions below.
  if (!rt || w < 1 || h < 1) return;
  Rect safe = Screen::safeArea();
  Vec2 min{Clamp01(safe.x / w), Clamp01(safe.y / h)};
  Vec2 max{Clamp01(safe.xMax() / w), Clamp01(safe.yMax() / h)};
  // Values are compared first, so a frame without changes causes no new layout.
  if (rt->anchorMin() != min || rt->anchorMax() != max) rt->SetAnchors(min, max);
  if (rt->sizeDelta() != Vec2{}) rt->SetSizeDelta({});
  if (rt->anchoredPosition() != Vec2{}) rt->SetAnchoredPosition({});
}

}  // namespace engine
