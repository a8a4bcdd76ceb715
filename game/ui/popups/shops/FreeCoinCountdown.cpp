/*
 * Routes the count's end, a claim and the return from the background into Refresh, which updates
 * the button, the count and the countdown's visibility together.
 */
#include "game/ui/popups/shops/FreeCoinCountdown.h"

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "game/profile/Config.h"
#include "game/ui/popups/shops/CountDownTimeGroup.h"
#include "game/ui/popups/shops/ItemShop_FreeCoin.h"
#include "game/ui/popups/shops/ShopRules.h"

namespace game {

void FreeCoinCountdown::Start() {
  // Refresh may restart the count from inside this call, because the group has already stopped
  // itself.
  if (countDown) countDown->InitCallBack([this](ConfigTypes::COUNTDOWN_TIME_TYPE) { Refresh(); });
  if (freeCoin) claimedToken_ = freeCoin->OnClaimed.Add([this] { Refresh(); });
}

void FreeCoinCountdown::OnDestroy() {
  if (freeCoin) freeCoin->OnClaimed.Remove(claimedToken_);
}

void FreeCoinCountdown::OnApplicationPause(bool paused) {
  // A hidden entry is skipped, as OnEnable refreshes it when it shows.
  if (!paused && isActiveAndEnabled()) Refresh();
}

void FreeCoinCountdown::Refresh() {
  if (freeCoin) freeCoin->Init_ItemShop();
  if (countDown) {
    countDown->InitCountDownTimeGroup(
        static_cast<float>(shops::SecondsToLocalMidnight(engine::Clock::UtcNowMilliseconds())));
    countDown->StartCountDownTime();
  }
  if (objCountDown) objCountDown->SetActive(!Config::CheckDaily_FreeCoin());
}

}  // namespace game
