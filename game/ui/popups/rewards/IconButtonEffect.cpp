/*
 * Waits for the view's show callback, then runs one endless tween sequence on the icon's
 * transform.
 */
#include "game/ui/popups/rewards/IconButtonEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

using engine::Ease;
using engine::LoopType;
using engine::Tweens;

void IconButtonEffect::Awake() {
  if (view) view->ShowBehavior.onCallback_Completed.Add([this] { Animate(); }, this);
}

void IconButtonEffect::OnDestroy() {
  if (view) view->ShowBehavior.onCallback_Completed.RemoveAll(this);
}

void IconButtonEffect::Animate() {
  if (!iconEffect) return;
  engine::Transform& icon = iconEffect->transform();
  // A view shown again starts the loop afresh instead of adding a second one.
  Tweens::Kill(&icon);
  // Five scalings of 0.4 s fill the 2 s before the punches. The sequence is targeted at the icon
  // so that the Kill above finds it, and Yoyo plays it backwards on alternate rounds.
  Tweens::Sequence(this)
      .SetTarget(&icon)
      .Insert(0, Tweens::Scale(icon, 1.1f, 0.4f).SetEase(Ease::Linear).SetLoops(5, LoopType::Yoyo))
      .Insert(2, Tweens::PunchRotation(icon, {0, 0, 20}, 1, 6, 2).SetEase(Ease::OutQuart))
      .Insert(2, Tweens::PunchScale(icon, {0.1f, 0.1f, 0.1f}, 1, 2, 1).SetEase(Ease::OutQuart))
      .SetLoops(-1, LoopType::Yoyo);
}

}  // namespace game
