/*
 * Turns a pointer click into a fixed sequence: check the filters, start the lockouts, raise the
 * start event, play the animation, schedule the completed event. The lockouts and the completed
 * event all take their length from the click behaviour. The button's own waits are its coroutines
 * and stop when it is deactivated, so OnDisable has to undo a lockout itself, while the global
 * gate's wait runs on ClickGate.
 */
#include "game/ui/kit/VelaUIButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/animation/UIAnimator.h"
#include "game/ui/kit/ClickGate.h"
#include "game/ui/kit/KitSounds.h"
#include "game/ui/kit/SettingVelaUIButton.h"

namespace game {

namespace {
// Looks the service up at each click, so one created after a sign-out is used without hooking the
// button up again.
void PlayClickSound() {
  if (KitSounds* sounds = KitSounds::installed.get()) sounds->PlaySound_Click();
}
}  // namespace

engine::Button* VelaUIButton::Button() {
  if (!m_button) m_button = GetComponent<engine::Button>();
  return m_button.get();
}

bool VelaUIButton::Interactable() {
  engine::Button* b = Button();
  return b && b->interactable;
}

void VelaUIButton::SetInteractable(bool interactable) {
  if (engine::Button* b = Button()) b->interactable = interactable;
}

void VelaUIButton::Start() { OnPointerClickCallBack_Start.Add(&PlayClickSound); }

void VelaUIButton::OnPointerClick(engine::PointerEventData&) { OnPointerClick(); }

void VelaUIButton::OnPointerClick() {
  if (!UseOnPointerClick || !SettingVelaUIButton::isClickAvaiable || !Interactable()) return;
  VelaUIButtonBehavior& behaviour = OnPointerClick_VelaUIButtonBehavior;
  // The lockouts are set before the start event is raised, so a listener that clicks again already
  // meets them.
  if (!AllowMultipleClicks) DisableButton(behaviour.GetTotalDuration());
  if (BlockAllButtonClicks) DisableAllVelaUIButton(behaviour.GetTotalDuration());
  OnPointerClickCallBack_Start.Emit();
  behaviour.PlayAnimation(*this);
  CallBack_OnPointerClick_Completed(behaviour.GetTotalDuration());
}

void VelaUIButton::OnPointerDown(engine::PointerEventData&) {
  if (UseOnPointerDown) OnPointerDownCallBack.Emit();
}

void VelaUIButton::OnPointerUp(engine::PointerEventData&) {
  if (UseOnPointerUp) OnPointerUpCallBack.Emit();
}

void VelaUIButton::DisableButton(float duration) {
  // A button that is already off returns here, so the wait cannot switch on one that other code
  // disabled.
  if (!Interactable()) return;
  SetInteractable(false);
  reEnablePending_ = true;
  StartCoroutine(ReEnable(duration));
}

engine::Coroutine VelaUIButton::ReEnable(float duration) {
  SetInteractable(false);
  co_await engine::UIAnimator::Wait(duration);
  SetInteractable(true);
  reEnablePending_ = false;
}

void VelaUIButton::DisableAllVelaUIButton(float duration) {
  SettingVelaUIButton::isClickAvaiable = false;
  ClickGate::Get().ReopenAfter(duration);
}

void VelaUIButton::CallBack_OnPointerClick_Completed(float duration) {
  StartCoroutine(RaiseCompleted(duration));
}

// If the button is deactivated during the wait, the completed event is not raised.
engine::Coroutine VelaUIButton::RaiseCompleted(float duration) {
  co_await engine::UIAnimator::Wait(duration);
  OnPointerClickCallBack_Completed.Emit();
}

void VelaUIButton::OnDisable() {
  // The animations stop before the reset, or they could move the element off its start values
  // again.
  engine::UIAnimator::StopAnimations(*this, engine::UIAnimationKind::Punch);
  engine::UIAnimator::StopAnimations(*this, engine::UIAnimationKind::State);
  ResetToStartValues();
  // Deactivation has already stopped the re-enable wait; a lockout must not outlive it.
  if (reEnablePending_) {
    reEnablePending_ = false;
    SetInteractable(true);
  }
}

}  // namespace game
