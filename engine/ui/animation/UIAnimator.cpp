/*
 * Plays animation parts as tweens. Each public call picks the channel for one value (position,
 * rotation, scale or alpha), sets the starting value, creates the tween and keeps its handle in
 * the element's list for that animation group. StopAnimations uses these lists to kill one group
 * and then restores the start values. Starting a part only adds to its list, so a caller replacing
 * an animation must call StopAnimations first.
 */
#include "engine/ui/animation/UIAnimator.h"

#include <functional>
#include <vector>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/animation/UIAnimatedComponent.h"

namespace engine {
namespace {

// The result indexes running_, which holds three lists; a further group needs a larger array
// there.
int GroupOf(UIAnimationKind kind) {
  switch (kind) {
    case UIAnimationKind::Show:
    case UIAnimationKind::Hide:
      return 0;
    case UIAnimationKind::Punch:
      return 1;
    case UIAnimationKind::State:
      return 2;
  }
  return 0;
}

template <class T>
Tween Configure(Tween tween, const UIAnimationPart<T>& part) {
  // The clock is read once, when the tween is made, so SetIgnoreTimeScale affects tweens started
  // after it.
  return tween.SetDelay(part.startDelay)
      .SetEase(part.ease)
      .SetUpdate(UIAnimator::ignoreTimeScale());
}

void Keep(std::vector<TweenHandle>& running, const TweenHandle& tween) {
  // Dropping ended tweens on each addition keeps the list from growing with every animation
  // played.
  std::erase_if(running, [](const TweenHandle& t) { return !t.IsActive(); });
  running.push_back(tween);
}

Vec3 Mul(Vec3 a, Vec3 b) { return a.Scale(b); }

/// One animated value of an element: the object its tweens belong to, and how they read and
/// write the value. Every accessor goes through the target alone, so that a tween never
/// outlives what it calls (it dies with its target).
template <class T>
struct Channel {
  Object* target;
  std::function<T()> get;
  std::function<void(T)> set;
};

/// The anchored position with local z.
Channel<Vec3> PositionOf(UIAnimatedComponent& e) {
  RectTransform* rt = &e.rectTransform();
  return {rt,
          [rt] {
            Vec2 p = rt->anchoredPosition();
            return Vec3{p.x, p.y, rt->localPosition().z};
          },
          [rt](Vec3 v) {
            // Follows the same steps as SetCurrentPosition, but on the transform alone, so the
            // closure does not hold the component.
            Vec3 local = rt->localPosition();
            if (local.z != v.z) rt->SetLocalPosition({local.x, local.y, v.z});
            rt->SetAnchoredPosition({v.x, v.y});
          }};
}

/// The local Euler angles, degrees, tweened straight (not the short way round).
Channel<Vec3> RotationOf(UIAnimatedComponent& e) {
  Transform* t = &e.transform();
  return {t, [t] { return t->localEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); }};
}

Channel<Vec3> ScaleOf(UIAnimatedComponent& e) {
  Transform* t = &e.transform();
  return {t, [t] { return t->localScale(); }, [t](Vec3 v) { t->SetLocalScale(v); }};
}

/// The alpha of the element's canvas group (added when it has none).
Channel<float> AlphaOf(UIAnimatedComponent& e) {
  // The group, not the transform, is the target, so fade tweens end with the group they write to.
  CanvasGroup* g = &e.RequireCanvasGroup();
  return {g, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }};
}

/// Puts the value at `from` and tweens it to `to` as `part` says.
template <class T>
void Play(std::vector<TweenHandle>& running, const Channel<T>& c, const UIAnimationPart<T>& part,
          T from, T to) {
  // The tween is given no start value, so the value is placed first. It also shows during the
  // start delay: a fade from 0 with a delay of 0.2 keeps the element invisible for those 0.2
  // seconds.
  c.set(from);
  Keep(running, Configure(Tweens::To<T>(c.target, c.get, c.set, to, part.duration), part));
}

/// Puts the value at `start` and shakes it about there by the part's `to`.
void Punch(std::vector<TweenHandle>& running, const Channel<Vec3>& c,
           const UIAnimationPart<Vec3>& part, Vec3 start) {
  // Shaking begins from the given start, not from wherever an interrupted animation left the
  // value.
  c.set(start);
  Keep(running, Configure(Tweens::Punch<Vec3>(c.target, c.get, c.set, part.to, part.duration,
                                              part.vibrato, part.elasticity),
                          part));
}

}  // namespace

bool UIAnimator::ignoreTimeScale() {
  UISystem* ui = UISystem::Current();
  // Without a UI system the answer is true, the same as the setting's default.
  return !ui || ui->animationsIgnoreTimeScale;
}

void UIAnimator::SetIgnoreTimeScale(bool ignore) {
  // Without a UI system there is nowhere to store the setting, and the call does nothing.
  if (UISystem* ui = UISystem::Current()) ui->animationsIgnoreTimeScale = ignore;
}

detail::WaitAwaiter UIAnimator::Wait(float seconds) {
  // The clock is chosen when the wait is created; changing the setting later does not switch a
  // wait already made.
  return ignoreTimeScale() ? WaitForSecondsRealtime(seconds) : WaitForSeconds(seconds);
}

float UIAnimator::deltaTime() {
  return ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void UIAnimator::StopAnimations(UIAnimatedComponent& element, UIAnimationKind kind) {
  auto& running = element.running_[GroupOf(kind)];
  // Tweens are killed before the reset so that none of this group writes over the restored values.
  // The reset covers position, rotation, scale and alpha, even those this group never animated,
  // while tweens of the other groups stay alive and may move their values again.
  for (TweenHandle& t : running) t.Kill();
  running.clear();
  element.ResetToStartValues();
}

// Offsets add to the start: a start of (100, 50, 0) with from (0, -300, 0) gives (100, -250, 0).
Vec3 UIAnimator::MoveFrom(const UIAnimation& a, Vec3 start) { return start + a.move.from; }
Vec3 UIAnimator::MoveTo(const UIAnimation& a, Vec3 start) { return start + a.move.to; }
Vec3 UIAnimator::RotateFrom(const UIAnimation& a, Vec3 start) { return start + a.rotate.from; }
Vec3 UIAnimator::RotateTo(const UIAnimation& a, Vec3 start) { return start + a.rotate.to; }
// Factors multiply per axis: a start scale of 2 with a factor of 0.5 gives 1.
Vec3 UIAnimator::ScaleFrom(const UIAnimation& a, Vec3 start) { return Mul(start, a.scale.from); }
Vec3 UIAnimator::ScaleTo(const UIAnimation& a, Vec3 start) { return Mul(start, a.scale.to); }
// Also a factor, so a start alpha of 0.8 with from 0.5 gives 0.4, and a factor of 1 returns to
// 0.8.
float UIAnimator::FadeFrom(const UIAnimation& a, float start) { return start * a.fade.from; }
float UIAnimator::FadeTo(const UIAnimation& a, float start) { return start * a.fade.to; }

void UIAnimator::Move(UIAnimatedComponent& e, const UIAnimation& a, Vec3 from, Vec3 to) {
  // from and to are final values, not offsets; callers usually get them from MoveFrom and MoveTo.
  // The list follows the animation's own kind.
  if (a.move.enabled) Play(e.running_[GroupOf(a.kind)], PositionOf(e), a.move, from, to);
}

void UIAnimator::Rotate(UIAnimatedComponent& e, const UIAnimation& a, Vec3 from, Vec3 to) {
  if (a.rotate.enabled) Play(e.running_[GroupOf(a.kind)], RotationOf(e), a.rotate, from, to);
}

void UIAnimator::Scale(UIAnimatedComponent& e, const UIAnimation& a, Vec3 from, Vec3 to) {
  if (a.scale.enabled) Play(e.running_[GroupOf(a.kind)], ScaleOf(e), a.scale, from, to);
}

void UIAnimator::Fade(UIAnimatedComponent& e, const UIAnimation& a, float from, float to) {
  // The enabled test comes first because AlphaOf adds a canvas group to an element that has none.
  if (a.fade.enabled) Play(e.running_[GroupOf(a.kind)], AlphaOf(e), a.fade, from, to);
}

void UIAnimator::PunchMove(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  // Punches are filed under the punch group whatever a.kind says, so StopAnimations finds them
  // with the Punch kind.
  if (a.move.enabled)
    Punch(e.running_[GroupOf(UIAnimationKind::Punch)], PositionOf(e), a.move, start);
}

void UIAnimator::PunchRotate(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  if (a.rotate.enabled)
    Punch(e.running_[GroupOf(UIAnimationKind::Punch)], RotationOf(e), a.rotate, start);
}

void UIAnimator::PunchScale(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  if (a.scale.enabled)
    Punch(e.running_[GroupOf(UIAnimationKind::Punch)], ScaleOf(e), a.scale, start);
}

void UIAnimator::StateMove(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  // Passing start as from puts the element back there before it moves. The list comes from a.kind,
  // so the animation must be of kind State to land in the state group.
  Move(e, a, start, MoveTo(a, start));
}
void UIAnimator::StateRotate(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  Rotate(e, a, start, RotateTo(a, start));
}
void UIAnimator::StateScale(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  Scale(e, a, start, ScaleTo(a, start));
}
void UIAnimator::StateFade(UIAnimatedComponent& e, const UIAnimation& a, float start) {
  // The target is a share of the start alpha: start 0.5 with to 0.5 ends at 0.25.
  Fade(e, a, start, FadeTo(a, start));
}

}  // namespace engine
