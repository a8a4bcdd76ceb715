#include "game/ui/popups/rewards/BackLightRotateEffect.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/rewards/RewardTiles.h"

namespace game {

namespace {
/// Degrees a second.
constexpr float kTurn = 90;
}  // namespace

void BackLightRotateEffect::Awake() {
  if (view) view->ShowBehavior.onCallback_Completed.Add([this] { Turn(); }, this);
}

void BackLightRotateEffect::OnDestroy() {
  if (view) view->ShowBehavior.onCallback_Completed.RemoveAll(this);
}

void BackLightRotateEffect::Turn() {
  if (!objBackLight) return;
  // A view shown again must not stack a second turn on the first.
  engine::Tweens::Kill(&objBackLight->transform());
  StartLightRotation(objBackLight->transform(), kTurn);
}

}  // namespace game
