/*
 * Routes the profile's coin gains to NotificationPopup; CoinGainNotice is read at each gain, so
 * later changes to it take effect.
 */
#include "game/ui/notices/CoinGainNotices.h"

#include "game/profile/ProfileHooks.h"

namespace game {

void InstallCoinGainNotices() {
  SetCoinGainHook(
      [](std::int64_t amount) { NotificationPopup::ShowAmount("coin +", amount, CoinGainNotice); });
}

}  // namespace game
