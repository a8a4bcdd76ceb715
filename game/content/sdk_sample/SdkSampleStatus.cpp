/*
 * Turns SDK events into a small state (session, user, last event, purchase under way) and draws it
 * into the scene's texts. An event only updates the fields and sets dirty_; the next Update calls
 * Show, which reads coins and transactions from the sample host's storage. BuyCoins is the
 * exception and calls Show directly. A non-empty purchaseId_ marks a purchase under way and blocks
 * a second one until an event naming that id clears it.
 */
#include "game/content/sdk_sample/SdkSampleStatus.h"

#include <set>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/json/JSONObject.h"
#include "sdk_bridge/sample/SampleSnapshotProvider.h"

namespace game {
namespace {

using sdk_bridge::JSONObject;
using sdk_bridge::OrbitSdkBridge;
using sdk_bridge::SampleSnapshotProvider;

constexpr const char* kSignedIn = "signed in";
constexpr const char* kSignedOut = "signed out";

// The events that end a purchase's payment flow, each naming the client purchase id.
const std::set<std::string, std::less<>> kPurchaseEnds = {"PurchaseFinished", "PurchaseStartFailed",
                                                          "PurchaseCanceled", "PurchasePending"};

std::string OrDash(const std::string& text) { return text.empty() ? "-" : text; }

}  // namespace

void SdkSampleStatus::Awake() {
  // The handler captures this, so the token is kept for OnDestroy to unsubscribe before the
  // component is gone.
  eventToken_ = OrbitSdkBridge::OnEvent().Add(
      [this](const std::string& event, const std::string& payload) { OnSdkEvent(event, payload); });
}

void SdkSampleStatus::OnDestroy() {
  if (eventToken_) OrbitSdkBridge::OnEvent().Remove(*eventToken_);
  eventToken_.reset();
}

void SdkSampleStatus::Update() {
  // dirty_ begins as true, so the first Update draws the "starting" state without waiting for an
  // event.
  if (dirty_) Show();
}

void SdkSampleStatus::BuyCoins() {
  if (!purchaseId_.empty()) return;
  // The time in milliseconds tells this board's successive purchases apart.
  std::string id = "sdk-sample-" + std::to_string(engine::Clock::UtcNowMilliseconds());
  if (!OrbitSdkBridge::StartConsumablePurchase(kProductId, id)) {
    engine::Debug::LogWarning(std::string("SdkSample: the purchase of ") + kProductId +
                              " did not start");
    return;
  }
  // Set only once the bridge has accepted the start, so a refused start leaves the button usable.
  purchaseId_ = id;
  // Hides the button at once instead of at the next event.
  Show();
}

void SdkSampleStatus::OnSdkEvent(const std::string& event, const std::string& payloadJson) {
  lastEvent_ = event;
  dirty_ = true;
  JSONObject payload(payloadJson);
  if (event == "BootstrapReady" || event == "LoginStateChanged") {
    // Signed in counts from BootstrapReady, when the sample host's session is up.
    bool signedIn = OrbitSdkBridge::IsSignedIn();
    userId_ = signedIn ? OrbitSdkBridge::GetUserId() : "";
    // A LoginStateChanged that reports a signed-in user refreshes userId_ but leaves state_ alone:
    // during start-up the board still reads "starting" until BootstrapReady arrives.
    if (!signedIn)
      state_ = kSignedOut;
    else if (event == "BootstrapReady")
      state_ = kSignedIn;
  } else if (event == "OnInitResult") {
    JSONObject::Ptr ok = payload["ok"];
    // Only an explicit false counts as failure; a missing or non-boolean "ok" changes nothing.
    if (ok && ok->IsBool() && !ok->b()) state_ = "initialization failed";
  } else if (kPurchaseEnds.contains(event)) {
    JSONObject::Ptr id = payload["clientPurchaseId"];
    // An end event for another purchase id leaves this board's purchase under way.
    if (id && id->str() == purchaseId_) purchaseId_.clear();
  }
}

void SdkSampleStatus::Show() {
  dirty_ = false;
  if (txtSdkStatus) txtSdkStatus->text = state_;
  if (txtSdkUser) txtSdkUser->text = "user: " + OrDash(userId_);
  if (txtSdkLastEvent) txtSdkLastEvent->text = "last event: " + OrDash(lastEvent_);
  if (txtSdkCoins) {
    // Until a coin count has been stored, the baseline is shown.
    int coins = engine::PlayerPrefs::GetInt(std::string(SampleSnapshotProvider::Prefix) + "coins",
                                            SampleSnapshotProvider::BaselineCoins);
    txtSdkCoins->text = "coins: " + std::to_string(coins);
  }
  if (txtSdkPurchases) {
    auto granted = SampleSnapshotProvider::ReadList(SampleSnapshotProvider::KeyTransactions);
    txtSdkPurchases->text = "purchases: " + std::to_string(granted.size());
  }
  if (btnBuyCoins) btnBuyCoins->SetActive(state_ == kSignedIn && purchaseId_.empty());
}

}  // namespace game
