/*
 * Runs a chest from roll to payout. OpenChestPopup fixes the rewards in listDatas, Build resets
 * the widgets and makes the tiles, and PlayOpening schedules the whole show on one timeline that
 * ends by offering the claim button. Claim pays out that same list and starts the hide, and the
 * hide callback deactivates the popup. That deactivation is also what lets the next opening
 * through.
 */
#include "game/ui/popups/rewards/ChestPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/ParticleEffect.h"
#include "game/profile/Config.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/popups/rewards/ChestRoll.h"
#include "game/ui/popups/rewards/RewardGrants.h"
#include "game/ui/popups/rewards/RewardItem.h"
#include "game/ui/popups/rewards/RewardTiles.h"

namespace game {

using engine::Ease;
using engine::Tweens;
using engine::Vec3;

namespace {

// Adapts the engine's generator to the interface RollChest draws from.
class EngineDice final : public ChestDice {
 public:
  int RangeInclusive(int lo, int hi) override { return engine::Random::RangeInclusive(lo, hi); }
};

/// Where the closed chest waits before it flies in, and where it lands (canvas units).
constexpr Vec3 kChestStart{390, -173, 0};
constexpr Vec3 kChestLanding{0, -338, 0};
/// The light rays turn this many degrees a second.
constexpr float kLightTurn = -90;

void Play(const engine::Ref<engine::ParticleEffect>& fx) {
  if (!fx) return;
  // OnPopupHidden deactivates the effects, so they must be activated again before playing.
  fx->gameObject().SetActive(true);
  fx->Play();
}

}  // namespace

void ChestPopup::Awake() {
  instance.Claim(this);
  if (btnClaim) btnClaim->OnPointerClickCallBack_Completed.Add([this] { Claim(); }, this);
  if (popup) popup->HideBehavior.onCallback_Completed.Add([this] { OnPopupHidden(); }, this);
  // Built open so that this runs at once; a chest starts closed.
  gameObject().SetActive(false);
}

void ChestPopup::OnDestroy() {
  instance.Release(this);
  if (btnClaim) btnClaim->OnPointerClickCallBack_Completed.RemoveAll(this);
  if (popup) popup->HideBehavior.onCallback_Completed.RemoveAll(this);
}

void ChestPopup::OpenChestPopup(bool isFullStar) {
  // An open popup keeps its roll: a second call must not replace listDatas or clear `claimed`
  // midway.
  if (gameObject().activeSelf()) return;
  claimed = false;
  isFullChest_ = isFullStar;
  EngineDice dice;
  listDatas = RollChest(isFullStar, dice);
  gameObject().SetActive(true);
  Build();
}

void ChestPopup::Build() {
  PlaySound(&SoundManager::PlaySound_Popup);
  Deactivate({ObjectOf(lockGroup), ObjectOf(popup), ObjectOf(btnClaim)});
  for (const auto* decoration : {&objLight, &objChest, &objChest2}) {
    if (!*decoration) continue;
    // The light's endless turn from an earlier opening would otherwise run on under the new one.
    Tweens::Kill(&(*decoration)->transform());
    (*decoration)->transform().SetLocalScale({0, 0, 0});
  }
  if (objChest2) {
    // The last opening left the closed chest at its landing point, shaken, so its pose is set back
    // before it flies in again.
    objChest2->transform().SetLocalPosition(kChestStart);
    objChest2->transform().SetLocalEulerAngles({0, 0, 0});
  }
  tiles_ = MakeRewardTiles(*this);
  PlayOpening();
}

// Times are absolute seconds on the timeline: flight from 0 to 0.3, shaking from 0.5, panel at
// 2.6, burst at 2.7, tiles at 3.1, claim button at 3.5.
void ChestPopup::PlayOpening() {
  engine::Sequence timeline = Tweens::Sequence(this).SetTarget(this);
  if (objChest2) {
    engine::Transform& chest = objChest2->transform();
    timeline
        .InsertCallback(0,
                        [this] {
                          if (!objChest2) return;
                          // The burst step of an earlier opening switched this object off.
                          objChest2->SetActive(true);
                          objChest2->transform().SetLocalScale({0.35f, 0.35f, 0.35f});
                        })
        .Insert(0, Tweens::LocalMove(chest, kChestLanding, 0.3f).SetEase(Ease::OutQuad))
        .Insert(0, Tweens::Scale(chest, 1, 0.3f).SetEase(Ease::OutBack))
        .Insert(0.5f, Tweens::PunchPosition(chest, {10, 10, 10}, 2, 10, 3).SetEase(Ease::InQuart))
        .Insert(0.5f, Tweens::PunchRotation(chest, {0, 0, 20}, 2, 10, 3).SetEase(Ease::InQuart));
  }
  timeline.InsertCallback(2.6f, [this] {
    if (popup) popup->ShowView();
  });
  // The closed chest vanishes in the same step that starts the burst, while the open chest and the
  // light begin to grow from zero.
  timeline.InsertCallback(2.7f, [this] {
    SetActive(objChest2, false);
    Play(fx1);
    Play(fx2);
    PlaySound(&SoundManager::PlaySound_PhaoGiay);
  });
  for (const auto* decoration : {&objLight, &objChest})
    if (*decoration)
      timeline.Insert(2.7f,
                      Tweens::Scale((*decoration)->transform(), 1, 0.3f).SetEase(Ease::OutBack));
  // The light finishes growing at 2.7 + 0.3 = 3.0 s, so its turn starts after that.
  timeline.InsertCallback(3.1f, [this] {
    if (objLight) StartLightRotation(objLight->transform(), kLightTurn);
    Play(fx3);
    for (const auto& tile : tiles_)
      if (tile) tile->ShowView();
  });
  timeline.InsertCallback(3.5f, [this] { ShowElementAfresh(btnClaim); });
}

void ChestPopup::Claim() {
  if (claimed) return;
  // Set before anything is paid, so a repeated click cannot grant the list twice.
  claimed = true;
  SetActive(lockGroup, true);
  PlaySound(&SoundManager::PlaySound_Cash);
  // The full chest is spent only now, before its rewards: a chest closed any earlier (a crash
  // during the opening) is still full at the next start.
  if (isFullChest_) Config::SetChestCountStar(0);
  GrantRewards(listDatas);
  if (popup) popup->HideView();
  // Comes after the grants, so the controller updates its item counts from the new totals.
  if (GamePlayManager* controller = GamePlayManager::instance.get();
      controller && controller->isActiveAndEnabled())
    controller->SetUpdate_CountItem();
}

void ChestPopup::OnPopupHidden() {
  for (const auto* fx : {&fx1, &fx2, &fx3})
    if (*fx) (*fx)->gameObject().SetActive(false);
  // Clears activeSelf, which OpenChestPopup tests before it accepts another chest.
  gameObject().SetActive(false);
}

}  // namespace game
