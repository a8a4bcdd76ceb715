#pragma once
// The profile's coin gains shown as "coin +N" notices. The profile reports gains through its
// coin-gain hook (game/profile/ProfileHooks.h); the game installs this handler at start.

#include "game/ui/notices/NotificationPopup.h"

namespace game {

/// Style of the coin-gain notice: every option at its default but the merge key, so gains
/// close together add up into one "coin +" notice.
inline NotificationPopup::Options CoinGainNotice = [] {
  NotificationPopup::Options options;
  options.MergeKey = "currency.coin.gain";
  return options;
}();

/// Makes every coin gain the profile reports show as a "coin +" notice in CoinGainNotice's
/// style. Main thread; a gain then needs a running engine.
void InstallCoinGainNotices();

}  // namespace game
