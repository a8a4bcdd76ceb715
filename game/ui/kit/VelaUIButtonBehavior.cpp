/*
 * Plays a button's click animation from a preset and tells how long it lasts. WorkingCopy picks
 * the slot for the chosen animation type, and FreshCopy refills it from the preset both when the
 * length is read and when the animation is played, so each use sees the preset's current values.
 * The overload with callbacks plays first, then passes the copy just played to a sequence that
 * times the two events.
 */
#include "game/ui/kit/VelaUIButtonBehavior.h"

#include <charconv>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/ui/animation/UIAnimator.h"
#include "game/ui/kit/VelaUIButton.h"

namespace game {

using engine::UIAnimator;

namespace {

// Raises the start event after the animation's delay and the complete event 0.1 s past its total
// length: with a delay of 0.2 and a total of 0.5 the second wait is 0.4, so completion comes at
// 0.6 s. The arguments are taken by value because the coroutine outlives the call that starts it,
// and the button is checked after the waits because it may be gone by then.
engine::Coroutine InvokeCallbacksSequence(engine::UIAnimation animation, bool resetAfter,
                                          engine::Ref<VelaUIButton> button, engine::Event<> onStart,
                                          engine::Event<> onComplete) {
  co_await UIAnimator::Wait(animation.startDelay());
  onStart.Emit();
  float rest = animation.totalDuration() - animation.startDelay() + 0.1f;
  co_await UIAnimator::Wait(rest);
  char number[32];
  auto end = std::to_chars(number, number + sizeof number, rest).ptr;
  engine::Debug::Log("InvokeCallbacks:" + std::string(number, end));
  if (resetAfter)
    if (VelaUIButton* b = button.get()) b->ResetToStartValues();
  onComplete.Emit();
}

}  // namespace

bool VelaUIButtonBehavior::FreshCopy(std::optional<engine::UIAnimation>& copy) {
  if (!uiAnimationData) {
    copy.reset();
    return false;
  }
  copy = uiAnimationData->animation;
  return true;
}

std::optional<engine::UIAnimation>* VelaUIButtonBehavior::WorkingCopy() {
  switch (ButtonAnimationType) {
    case AnimationType::Punch:
      return &PunchAnimation;
    case AnimationType::State:
      return &StateAnimation;
    case AnimationType::Animator:
      break;
  }
  return nullptr;
}

// Gives 0 for the Animator type or without a preset; the click's lockouts and its completed event
// then wait 0 seconds.
float VelaUIButtonBehavior::GetTotalDuration() {
  std::optional<engine::UIAnimation>* working = WorkingCopy();
  return working && FreshCopy(*working) ? (*working)->totalDuration() : 0;
}

void VelaUIButtonBehavior::PlayAnimation(VelaUIButton& button) {
  button_ = &button;
  std::optional<engine::UIAnimation>* working = WorkingCopy();
  if (!working) return;  // an animator of the element's own, which the kit does not drive
  const bool punch = ButtonAnimationType == AnimationType::Punch;
  if (!FreshCopy(*working)) {
    engine::Debug::LogError("VelaUIButton '" + button.name() + "' has no " +
                            (punch ? "punch" : "state") + " preset.");
    return;
  }
  const engine::UIAnimation& a = **working;
  if (punch) {
    UIAnimator::StopAnimations(button, engine::UIAnimationKind::Punch);
    // Puts back the values this punch will change, so a click during an earlier punch does not
    // start from a half-moved pose.
    if (a.move.enabled) button.ResetPosition();
    if (a.rotate.enabled) button.ResetRotation();
    if (a.scale.enabled) button.ResetScale();
    UIAnimator::PunchMove(button, a, button.startPosition);
    UIAnimator::PunchRotate(button, a, button.startRotation);
    UIAnimator::PunchScale(button, a, button.startScale);
  } else {
    UIAnimator::StopAnimations(button, engine::UIAnimationKind::State);
    UIAnimator::StateMove(button, a, button.startPosition);
    UIAnimator::StateRotate(button, a, button.startRotation);
    UIAnimator::StateScale(button, a, button.startScale);
    UIAnimator::StateFade(button, a, button.startAlpha);
  }
}

void VelaUIButtonBehavior::PlayAnimation(VelaUIButton& button,
                                         const engine::Event<>& onStartCallback,
                                         const engine::Event<>& onCompleteCallback) {
  PlayAnimation(button);
  static const std::optional<engine::UIAnimation> kNone;
  // PlayAnimation has just refilled or emptied this copy; an empty one, like the Animator type's
  // missing slot, makes InvokeCallbacks raise neither event.
  const std::optional<engine::UIAnimation>* played = WorkingCopy();
  InvokeCallbacks(played ? *played : kNone, onStartCallback, onCompleteCallback);
}

void VelaUIButtonBehavior::InvokeCallbacks(const std::optional<engine::UIAnimation>& animation,
                                           const engine::Event<>& onStartCallback,
                                           const engine::Event<>& onCompleteCallback) {
  if (!animation || !animation->isEnabled()) return;
  bool resetAfter = ButtonAnimationType == AnimationType::State && isType_State_Reset;
  // The persistent runner keeps the sequence going when the button is deactivated. PlayAnimation
  // must run first, as it sets button_.
  engine::Engine::Current().persistentRunner().StartCoroutine(InvokeCallbacksSequence(
      *animation, resetAfter, button_, onStartCallback, onCompleteCallback));
}

}  // namespace game
