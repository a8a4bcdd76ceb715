#include "engine/ui/animation/UIAnimator.h"

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/animation/UIAnimatedComponent.h"

namespace engine {
namespace {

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
  return tween.SetDelay(part.startDelay).SetEase(part.ease).SetUpdate(UIAnimator::ignoreTimeScale());
}

void Keep(std::vector<TweenHandle>& running, const TweenHandle& tween) {
  std::erase_if(running, [](const TweenHandle& t) { return !t.IsActive(); });
  running.push_back(tween);
}

Vec3 Mul(Vec3 a, Vec3 b) { return a.Scale(b); }

// The anchored position with local z, read and written through the transform alone, so that a
// tween never outlives what it calls (it dies with its target, the transform).
Vec3 PositionOf(const RectTransform* rt) {
  Vec2 p = rt->anchoredPosition();
  return {p.x, p.y, rt->localPosition().z};
}

void SetPositionOf(RectTransform* rt, Vec3 v) {
  Vec3 local = rt->localPosition();
  if (local.z != v.z) rt->SetLocalPosition({local.x, local.y, v.z});
  rt->SetAnchoredPosition({v.x, v.y});
}

}  // namespace

bool UIAnimator::ignoreTimeScale() {
  UISystem* ui = UISystem::Current();
  return !ui || ui->animationsIgnoreTimeScale;
}

void UIAnimator::SetIgnoreTimeScale(bool ignore) {
  if (UISystem* ui = UISystem::Current()) ui->animationsIgnoreTimeScale = ignore;
}

detail::WaitAwaiter UIAnimator::Wait(float seconds) {
  return ignoreTimeScale() ? WaitForSecondsRealtime(seconds) : WaitForSeconds(seconds);
}

float UIAnimator::deltaTime() {
  return ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime();
}

void UIAnimator::StopAnimations(UIAnimatedComponent& element, UIAnimationKind kind) {
  auto& running = element.running_[GroupOf(kind)];
  for (TweenHandle& t : running) t.Kill();
  running.clear();
  element.ResetToStartValues();
}

Vec3 UIAnimator::MoveFrom(const UIAnimation& a, Vec3 start) { return start + a.move.from; }
Vec3 UIAnimator::MoveTo(const UIAnimation& a, Vec3 start) { return start + a.move.to; }
Vec3 UIAnimator::RotateFrom(const UIAnimation& a, Vec3 start) { return start + a.rotate.from; }
Vec3 UIAnimator::RotateTo(const UIAnimation& a, Vec3 start) { return start + a.rotate.to; }
Vec3 UIAnimator::ScaleFrom(const UIAnimation& a, Vec3 start) { return Mul(start, a.scale.from); }
Vec3 UIAnimator::ScaleTo(const UIAnimation& a, Vec3 start) { return Mul(start, a.scale.to); }
float UIAnimator::FadeFrom(const UIAnimation& a, float start) { return start * a.fade.from; }
float UIAnimator::FadeTo(const UIAnimation& a, float start) { return start * a.fade.to; }

void UIAnimator::Move(UIAnimatedComponent& e, const UIAnimation& a, Vec3 from, Vec3 to) {
  if (!a.move.enabled) return;
  RectTransform* rt = &e.rectTransform();
  SetPositionOf(rt, from);
  Tween t = Tweens::To<Vec3>(
      rt, [rt] { return PositionOf(rt); }, [rt](Vec3 v) { SetPositionOf(rt, v); }, to,
      a.move.duration);
  Keep(e.running_[GroupOf(a.kind)], Configure(t, a.move));
}

void UIAnimator::Rotate(UIAnimatedComponent& e, const UIAnimation& a, Vec3 from, Vec3 to) {
  if (!a.rotate.enabled) return;
  Transform* t = &e.transform();
  t->SetLocalEulerAngles(from);
  Tween tween = Tweens::To<Vec3>(
      t, [t] { return t->localEulerAngles(); }, [t](Vec3 v) { t->SetLocalEulerAngles(v); }, to,
      a.rotate.duration);
  Keep(e.running_[GroupOf(a.kind)], Configure(tween, a.rotate));
}

void UIAnimator::Scale(UIAnimatedComponent& e, const UIAnimation& a, Vec3 from, Vec3 to) {
  if (!a.scale.enabled) return;
  e.transform().SetLocalScale(from);
  Keep(e.running_[GroupOf(a.kind)],
       Configure(Tweens::Scale(e.transform(), to, a.scale.duration), a.scale));
}

void UIAnimator::Fade(UIAnimatedComponent& e, const UIAnimation& a, float from, float to) {
  if (!a.fade.enabled) return;
  CanvasGroup* g = &e.RequireCanvasGroup();
  g->alpha = from;
  Tween t = Tweens::To<float>(
      g, [g] { return g->alpha; }, [g](float v) { g->alpha = v; }, to, a.fade.duration);
  Keep(e.running_[GroupOf(a.kind)], Configure(t, a.fade));
}

void UIAnimator::PunchMove(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  if (!a.move.enabled) return;
  RectTransform* rt = &e.rectTransform();
  SetPositionOf(rt, start);
  Tween t = Tweens::Punch<Vec3>(
      rt, [rt] { return PositionOf(rt); }, [rt](Vec3 v) { SetPositionOf(rt, v); }, a.move.to,
      a.move.duration, a.move.vibrato, a.move.elasticity);
  Keep(e.running_[GroupOf(UIAnimationKind::Punch)], Configure(t, a.move));
}

void UIAnimator::PunchRotate(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  if (!a.rotate.enabled) return;
  e.transform().SetLocalEulerAngles(start);
  Tween t = Tweens::PunchRotation(e.transform(), a.rotate.to, a.rotate.duration, a.rotate.vibrato,
                                  a.rotate.elasticity);
  Keep(e.running_[GroupOf(UIAnimationKind::Punch)], Configure(t, a.rotate));
}

void UIAnimator::PunchScale(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  if (!a.scale.enabled) return;
  e.transform().SetLocalScale(start);
  Tween t = Tweens::PunchScale(e.transform(), a.scale.to, a.scale.duration, a.scale.vibrato,
                               a.scale.elasticity);
  Keep(e.running_[GroupOf(UIAnimationKind::Punch)], Configure(t, a.scale));
}

void UIAnimator::StateMove(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  Move(e, a, start, MoveTo(a, start));
}
void UIAnimator::StateRotate(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  Rotate(e, a, start, RotateTo(a, start));
}
void UIAnimator::StateScale(UIAnimatedComponent& e, const UIAnimation& a, Vec3 start) {
  Scale(e, a, start, ScaleTo(a, start));
}
void UIAnimator::StateFade(UIAnimatedComponent& e, const UIAnimation& a, float start) {
  Fade(e, a, start, FadeTo(a, start));
}

}  // namespace engine
