#include "game/ui/popups/rewards/RewardPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/session/GamePlayManager.h"
#include "game/ui/kit/VelaUIButton.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/kit/WiredElements.h"
#include "game/ui/popups/rewards/RewardGrants.h"
#include "game/ui/popups/rewards/RewardItem.h"
#include "game/ui/popups/rewards/RewardTiles.h"

namespace game {

using engine::Ease;
using engine::Tweens;

namespace {
/// The light rays turn this many degrees a second.
constexpr float kLightTurn = -90;
}  // namespace

void RewardPopup::Awake() {
  instance.Claim(this);
  if (btnClose) btnClose->OnPointerClickCallBack_Completed.Add([this] { Close(); }, this);
  if (popup) popup->HideBehavior.onCallback_Completed.Add([this] { OnPopupHidden(); }, this);
  // Built open so that this runs at once; the popup starts closed.
  gameObject().SetActive(false);
}

void RewardPopup::OnDestroy() {
  instance.Release(this);
  if (btnClose) btnClose->OnPointerClickCallBack_Completed.RemoveAll(this);
  if (popup) popup->HideBehavior.onCallback_Completed.RemoveAll(this);
}

void RewardPopup::OpenRewardPopup(const std::vector<ConfigItemShopData>& entries) {
  listDatas = entries;
  gameObject().SetActive(true);
  PlaySound(&SoundManager::PlaySound_Reward);
  Deactivate({ObjectOf(lockGroup), ObjectOf(popup), ObjectOf(btnClose)});
  if (objLight) {
    Tweens::Kill(&objLight->transform());
    objLight->transform().SetLocalScale({0, 0, 0});
  }
  tiles_ = MakeRewardTiles(*this);

  engine::Sequence timeline = Tweens::Sequence(this).SetTarget(this);
  timeline.InsertCallback(0.1f, [this] {
    if (popup) popup->ShowView();
  });
  if (objLight)
    timeline.Insert(0.2f, Tweens::Scale(objLight->transform(), 1, 0.3f).SetEase(Ease::OutBack));
  timeline.InsertCallback(0.6f, [this] {
    if (objLight) StartLightRotation(objLight->transform(), kLightTurn);
    for (const auto& tile : tiles_) {
      if (!tile) continue;
      tile->ShowView();
      PlaySound(&SoundManager::PlaySound_WinStarPop);
    }
  });
  timeline.InsertCallback(1.0f, [this] { ShowElementAfresh(btnClose); });
}

void RewardPopup::Close() {
  PlaySound(&SoundManager::PlaySound_Cash);
  GrantRewards(listDatas);
  if (lockGroup) lockGroup->SetActive(true);
  if (GamePlayManager* controller = GamePlayManager::instance.get())
    controller->SetUpdate_CountItem();
  Tweens::Sequence(this).InsertCallback(0.1f, [this] {
    if (popup) popup->HideView();
  });
}

void RewardPopup::OnPopupHidden() {
  // The game-scene controller lives only while the game scene is loaded, and scenes load one
  // at a time, so its presence also means that no menu is there to take the popup back.
  if (GamePlayManager* controller = GamePlayManager::instance.get())
    controller->SetRewardPpopup_Finished();
  gameObject().SetActive(false);
}

}  // namespace game
