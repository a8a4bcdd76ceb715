/*
 * Runs each transition as a coroutine that steps once per frame, then sets the exact end scale,
 * since the last step can pass it.
 */
#include "game/ui/kit/ScaleTransision.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

namespace {
constexpr float kSpeed = 5;
}

void ScaleTransision::OnEnable() {
  if (scaleInWhenEnabled) StartCoroutine(ScaleUp(1.0f));
}

void ScaleTransision::Disable() { StartCoroutine(ScaleDown(1.0f)); }

engine::Coroutine ScaleTransision::ScaleUp(float duration) {
  float elapsed = 0;
  while (elapsed < duration) {
    // At 60 frames a second each step adds 5/60, about 0.083, so a duration of 1 takes about 12
    // frames.
    elapsed += engine::Time::deltaTime() * kSpeed;
    transform().SetLocalScale(engine::Vec3::One() * elapsed);
    co_await engine::NextFrame();
  }
  transform().SetLocalScale(engine::Vec3::One());
}

engine::Coroutine ScaleTransision::ScaleDown(float duration) {
  float elapsed = duration;
  while (elapsed > 0) {
    elapsed -= engine::Time::deltaTime() * kSpeed;
    transform().SetLocalScale(engine::Vec3::One() * elapsed);
    co_await engine::NextFrame();
  }
  transform().SetLocalScale({0, 0, 0});
  // Deactivation comes last because it stops this object's coroutines, this one included.
  gameObject().SetActive(false);
}

}  // namespace game
