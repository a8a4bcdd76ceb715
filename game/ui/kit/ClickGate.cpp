/*
 * Keeps one gate keeper on the persistent runner, added at the first Get, and counts the waits
 * still running so that OnDestroy can tell whether one was cut short.
 */
#include "game/ui/kit/ClickGate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/animation/UIAnimator.h"
#include "game/ui/kit/SettingVelaUIButton.h"

namespace game {

ClickGate& ClickGate::Get() {
  engine::GameObject& runner = engine::Engine::Current().persistentRunner().gameObject();
  if (auto* gate = runner.GetComponent<ClickGate>()) return *gate;
  return *runner.AddComponent<ClickGate>();
}

void ClickGate::ReopenAfter(float seconds) { StartCoroutine(Reopen(seconds)); }

engine::Coroutine ClickGate::Reopen(float seconds) {
  ++pending_;
  co_await engine::UIAnimator::Wait(seconds);
  --pending_;
  SettingVelaUIButton::isClickAvaiable = true;
}

// With no wait pending, the gate is left as it is.
void ClickGate::OnDestroy() {
  if (pending_ > 0) SettingVelaUIButton::isClickAvaiable = true;
}

}  // namespace game
