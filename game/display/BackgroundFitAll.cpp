/*
 * Scales the object evenly when the camera's aspect exceeds targetAspect, and otherwise leaves it
 * at scale one.
 */
#include "game/display/BackgroundFitAll.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"

namespace game {

void BackgroundFitAll::Start() {
  transform().SetLocalScale(engine::Vec3::One());
  float aspect = cameraBG->aspect();
  if (targetAspect >= aspect) return;
  // At 3:4 this gives 0.75 / 0.5625 + 0.05 = 1.383.
  float s = aspect / targetAspect + 0.05f;
  transform().SetLocalScale({s, s, s});
  engine::Debug::Log("BackgroundFitAll scale " + std::to_string(s));
}

}  // namespace game
