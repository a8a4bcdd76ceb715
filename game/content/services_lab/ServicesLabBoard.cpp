/*
 * Polls the services session, the coin count and the notices on screen every frame, and writes a
 * label only when its text differs. Button handlers look the session up at the moment of the
 * click, so they act on the current one and do nothing when there is none. Buy buttons hold just a
 * product id and search the catalogue for it each time, so caption and purchase both follow the
 * offers of that moment.
 */
#include "game/content/services_lab/ServicesLabBoard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/profile/Config.h"
#include "game/services/LumenGiftPanel.h"
#include "game/services/LumenSdk.h"
#include "game/services/PurchaserManager.h"
#include "game/ui/notices/NotificationPopup.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"

namespace game {
namespace {

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

// The order decides when several flags hold: a session that is both closing and ready reads
// "signing out".
const char* SessionState(const LumenSdk* session) {
  if (!session) return "no session";
  if (session->Closing()) return "signing out";
  if (session->Ready()) return "ready";
  if (session->StartupFailed()) return "start-up failed";
  return "starting";
}

// Sets the label's text only when it changed, so that a still board is not laid out again.
void Show(const engine::Ref<engine::Text>& label, const std::string& text) {
  if (label && label->text() != text) label->SetText(text);
}

}  // namespace

void ServicesLabBoard::Start() {
  btnRedeem->OnPointerClickCallBack_Completed.Add([this] {
    if (LumenSdk* session = LumenSdk::Instance.get())
      session->Redeem(LumenGiftPanel::TrimCode(inputCode->text()));
  });
  btnLogout->OnPointerClickCallBack_Completed.Add([] {
    if (LumenSdk* session = LumenSdk::Instance.get()) session->Logout();
  });
}

void ServicesLabBoard::Update() {
  LumenSdk* session = LumenSdk::Instance.get();
  // Read once, in the first frame with a ready session, and then kept: the id stays on the board
  // while the session signs out.
  if (session && session->Ready() && user_.empty()) user_ = sdk_bridge::OrbitSdkBridge::GetUserId();
  FollowNotices();
  Show(txtStatus, SessionState(session));
  Show(txtUser, "user: " + OrDash(user_));
  Show(txtCoins, "coins: " + std::to_string(Config::currCoin));
  Show(txtNotice, "notice: " + OrDash(lastNotice_));
}

// A notice on screen that was not there in the last frame, or whose text changed since, is the
// latest one.
void ServicesLabBoard::FollowNotices() {
  std::vector<SeenNotice>& seen = seenNotices_;
  // Drops the entries whose notice no longer exists, so the list stays as short as the set of live
  // notices.
  std::erase_if(seen, [](const SeenNotice& notice) { return !notice.view; });
  for (ItemNotification* notice : engine::FindObjectsOfType<ItemNotification>()) {
    if (!notice->txtContent) continue;
    const std::string& text = notice->txtContent->text();
    // Matched by object, not by text, so a second notice with the same words still counts as new.
    auto known = std::find_if(seen.begin(), seen.end(),
                              [notice](const SeenNotice& old) { return old.view.get() == notice; });
    // A notice that reads "A" in two frames running is recorded in the first and skipped in the
    // second; if it then changes to "B", it is recorded again.
    if (known == seen.end())
      seen.push_back({notice, text});
    else if (known->text != text)
      known->text = text;
    else
      continue;
    // When several notices are new in one frame, the last one visited wins.
    lastNotice_ = text;
  }
}

void ServicesLabBuyButton::Start() {
  GetComponent<VelaUIButton>()->OnPointerClickCallBack_Completed.Add([this] { Buy(); });
}

std::string ServicesLabBuyButton::Caption(const CoinOffer& offer) {
  return "Buy " + std::to_string(offer.Coins()) + " coins (" + offer.Price() + ")";
}

// Returns null when the pack is not on offer. The pointer leads into the catalogue's own list, so
// use it at once and don't keep it across frames.
const CoinOffer* ServicesLabBuyButton::Offer() const {
  const std::vector<CoinOffer>& offers = PurchaserManager::Offers();
  auto offer = std::find_if(offers.begin(), offers.end(),
                            [this](const CoinOffer& o) { return o.ProductId() == productId; });
  return offer == offers.end() ? nullptr : &*offer;
}

void ServicesLabBuyButton::Update() {
  const CoinOffer* offer = Offer();
  Show(txtCaption, offer ? Caption(*offer) : productId + " is not sold now");
}

void ServicesLabBuyButton::Buy() const {
  LumenSdk* session = LumenSdk::Instance.get();
  if (!session) return;
  // Looked up again at the tap, since the offer may have gone after the caption was last drawn.
  if (const CoinOffer* offer = Offer())
    session->Buy(*offer);
  else
    NotificationPopup::Show(productId + " is not sold now");
}

}  // namespace game
