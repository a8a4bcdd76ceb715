#pragma once
// A headless engine with the notice templates registered and the coin-gain notices installed,
// as the game does at start, for profile tests whose coin gains show notices. Reads back what
// the notice overlay holds.

#include <string>
#include <vector>

#include "engine/app/HeadlessApp.h"
#include "game/profile/ProfileHooks.h"
#include "game/ui/notices/CoinGainNotices.h"
#include "game/ui/notices/NoticeTemplates.h"
#include "game/ui/notices/NotificationOverlay.h"

namespace game {

class NoticeScreen {
 public:
  NoticeScreen() {
    RegisterNoticeTemplates();
    NotificationOverlay::Install();
    InstallCoinGainNotices();
  }
  ~NoticeScreen() { SetCoinGainHook(nullptr); }

  /// The texts of the overlay's notices, shown ones first, then waiting ones; empty when no
  /// overlay was made.
  static std::vector<std::string> Notices() {
    std::vector<std::string> texts;
    NotificationOverlay* overlay = NotificationOverlay::Current();
    if (!overlay) return texts;
    for (const auto* list : {&overlay->board().visible(), &overlay->board().pending()})
      for (const NoticeBoard::Notice& notice : *list) texts.push_back(notice.DisplayText());
    return texts;
  }

  engine::HeadlessApp app;
};

}  // namespace game
