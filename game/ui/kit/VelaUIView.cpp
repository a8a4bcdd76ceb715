/*
 * Plays the show and hide halves of a screen element as coroutines. For a half in use, ShowView or
 * HideView activates the element, gets the animation through WorkingCopy and starts RunHalf, which
 * sets the tweens going through StartAnimations and then raises the half's events by elapsed real
 * time. m_visibility ties these together: StartAnimations sets Showing or Hiding, the entry points
 * refuse a half that is already running, and RunHalf sets the final state.
 */
#include "game/ui/kit/VelaUIView.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/animation/UIAnimator.h"

namespace game {

using engine::UIAnimator;

namespace {
/// The show half reports completion this long after its animation's total duration.
constexpr double kShowCompletionMargin = 0.1;
}  // namespace

void VelaUIView::Awake() {
  UIAnimatedComponent::Awake();
  if (UseShowBehavior) ShowBehavior.Init();
  if (UseHideBehavior) HideBehavior.Init();
}

const engine::UIAnimation* VelaUIView::WorkingCopy(VelaUIViewBehavior& half, const char* which) {
  if (!half.Animation) half.Init();
  // Init leaves the copy empty when there is no preset, so this second test tells a missing preset
  // from a copy not made yet.
  if (!half.Animation)
    engine::Debug::LogError("VelaUIView '" + name() + "' uses its " + which +
                            " behaviour but has no animation preset for it.");
  return half.Animation ? &*half.Animation : nullptr;
}

void VelaUIView::ShowView() {
  gameObject().SetActive(true);
  if (!UseShowBehavior) return;
  const engine::UIAnimation* animation = WorkingCopy(ShowBehavior, "show");
  if (!animation || !animation->isEnabled()) return;
  if (IsShowing()) return;
  StartCoroutine(RunHalf(ShowBehavior, true));
}

void VelaUIView::HideView() {
  if (!UseHideBehavior) {
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  const engine::UIAnimation* animation = WorkingCopy(HideBehavior, "hide");
  if (!animation || !animation->isEnabled()) return;
  if (IsHiding()) return;
  StartCoroutine(RunHalf(HideBehavior, false));
}

void VelaUIView::StartAnimations(const engine::UIAnimation& a, VisibilityState state) {
  // Tweens of the same kind must stop first, or they would go on writing the values set below. A
  // part the preset leaves disabled goes back to its start value, so no offset from an earlier
  // animation remains.
  UIAnimator::StopAnimations(*this, a.kind);
  if (!a.move.enabled) ResetPosition();
  UIAnimator::Move(*this, a, UIAnimator::MoveFrom(a, startPosition),
                   UIAnimator::MoveTo(a, startPosition));
  if (!a.rotate.enabled) ResetRotation();
  UIAnimator::Rotate(*this, a, UIAnimator::RotateFrom(a, startRotation),
                     UIAnimator::RotateTo(a, startRotation));
  if (!a.scale.enabled) ResetScale();
  UIAnimator::Scale(*this, a, UIAnimator::ScaleFrom(a, startScale),
                    UIAnimator::ScaleTo(a, startScale));
  if (!a.fade.enabled) ResetAlpha();
  UIAnimator::Fade(*this, a, UIAnimator::FadeFrom(a, startAlpha),
                   UIAnimator::FadeTo(a, startAlpha));
  m_visibility = state;
}

// The show and hide sequences. The end test uses the time measured in the previous frame, so
// completion comes on the first frame after one whose measurement passed the limit.
engine::Coroutine VelaUIView::RunHalf(VelaUIViewBehavior& half, bool showing) {
  // The sequence keeps its own copy, so a later Init on the half cannot change its timing midway.
  const engine::UIAnimation animation = *half.Animation;
  StartAnimations(animation, showing ? VisibilityState::Showing : VisibilityState::Hiding);
  double start = engine::Time::unscaledTime();
  // A total of 0.5 s gives a limit of 0.6 s for show and 0.5 s for hide.
  double limit = animation.totalDuration() + (showing ? kShowCompletionMargin : 0.0);
  double elapsed = start - engine::Time::unscaledTime();
  double delay = animation.startDelay();
  bool startRaised = false;
  while (elapsed <= limit) {
    elapsed = engine::Time::unscaledTime() - start;
    if (!startRaised && elapsed > delay) {
      startRaised = true;
      half.onCallback_Start.Emit();
    }
    co_await engine::NextFrame();
  }
  // Listeners run while the state is still Showing or Hiding, so a listener that asks for the same
  // half again is refused.
  half.onCallback_Completed.Emit();
  if (showing) {
    m_visibility = VisibilityState::Visible;
  } else {
    m_visibility = VisibilityState::NotVisible;
    // Deactivation comes last because it stops the element's sequences, this one included; the
    // state must be set by then.
    gameObject().SetActive(false);
  }
}

}  // namespace game
