/*
 * Refills a half's working animation from its shared preset, dropping any earlier copy.
 */
#include "game/ui/kit/VelaUIViewBehavior.h"

namespace game {

void VelaUIViewBehavior::Init() {
  if (uIAnimationData)
    Animation = uIAnimationData->animation;
  else
    Animation.reset();
}

}  // namespace game
