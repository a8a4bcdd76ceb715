/*
 * Answers questions about a whole animation by visiting its enabled parts through one helper, so
 * the three queries agree on which parts count.
 */
#include "engine/ui/animation/UIAnimation.h"

#include <algorithm>

namespace engine {
namespace {

template <class F>
void ForEnabledParts(const UIAnimation& a, F&& f) {
  if (a.move.enabled) f(a.move.startDelay, a.move.end());
  if (a.rotate.enabled) f(a.rotate.startDelay, a.rotate.end());
  if (a.scale.enabled) f(a.scale.startDelay, a.scale.end());
  // An enabled fade in a punch neither enables the animation nor lengthens it.
  if (a.fade.enabled && a.kind != UIAnimationKind::Punch) f(a.fade.startDelay, a.fade.end());
}

}  // namespace

bool UIAnimation::isEnabled() const {
  bool any = false;
  ForEnabledParts(*this, [&](float, float) { any = true; });
  return any;
}

float UIAnimation::startDelay() const {
  float delay = 0;
  // Without this flag the initial 0 would win every min: delays 0.3 and 0.2 must give 0.2.
  bool first = true;
  ForEnabledParts(*this, [&](float start, float) {
    delay = first ? start : std::min(delay, start);
    first = false;
  });
  return delay;
}

float UIAnimation::totalDuration() const {
  float total = 0;
  ForEnabledParts(*this, [&](float, float end) { total = std::max(total, end); });
  return total;
}

}  // namespace engine
