// LumenSdk: coin purchases. The order is committed before the payment starts; a verified
// transaction is granted once per transaction key, from the order's recorded coins, and only
// for an order of the account signed in now.

#include <stdexcept>

#include "engine/core/Debug.h"
#include "game/profile/LumenRewards.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileErrors.h"
#include "game/services/LumenSdk.h"
#include "game/services/PurchaserManager.h"
#include "game/services/SdkPayload.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/bridge/RandomGuid.h"

namespace game {
namespace {

using engine::Debug;
using sdk_bridge::OrbitSdkBridge;

constexpr const char* kStartFailure = "Unable to start payment";

// The order of `origin` in the bound document, if it is an object.
const Json* FindOrder(const Json& document, const std::string& origin) {
  // The pointer returned below points into `document`, so the caller must keep the document alive
  // while using it.
  auto orders = document.find("orders");
  if (orders == document.end() || !orders->is_object()) return nullptr;
  auto order = orders->find(origin);
  return order != orders->end() && order->is_object() ? &*order : nullptr;
}

// A missing or non-string field gives an empty string, so an order without an owner never matches
// a signed-in account.
std::string StringOf(const Json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

bool LumenSdk::CanBuy() {
  if (!ready_ || startupFailed_ || activePurchase_ || paymentVisible_) return false;
  try {
    return OrbitSdkBridge::CanUsePayments();
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[OrbitSDK] canUsePayments failed: ") + e.what());
    return false;
  }
}

void LumenSdk::Buy(const CoinOffer& offer) {
  if (!CanBuy()) {
    ShowNotice(kStartFailure);
    return;
  }
  // The id is both the order's key in the profile and the purchase id given to the SDK, which is
  // how Verified finds the order from the event.
  std::string id = sdk_bridge::NewRandomGuid();
  // A copy: the bound document stays unchanged if the commit fails.
  Json next = *LumenSave::Data();
  next["orders"][id] = Json{
      {"owner", *LumenSave::Owner()}, {"productId", offer.ProductId()}, {"coins", offer.Coins()}};
  try {
    // Must succeed before the payment starts, because Verified pays only for a recorded order.
    LumenSave::Commit(std::move(next));
  } catch (const std::exception& e) {  // IoError, or an offer the save file may not hold
    Debug::LogWarning(std::string("[OrbitSDK] the purchase order could not be saved: ") + e.what());
    ShowNotice(kStartFailure);
    return;
  }
  BusinessSave("purchase_intent");
  // Set before the start call, so that events raised during it already match this purchase.
  activePurchase_ = id;
  bool started = false;
  try {
    started = OrbitSdkBridge::StartConsumablePurchase(offer.ProductId(), id);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[OrbitSDK] the payment could not start: ") + e.what());
  }
  if (started) {
    PurchaserManager::AvailabilityChanged();
    return;
  }
  // The order stays recorded; a verification that still comes finds it.
  EndPurchase(kStartFailure);
}

void LumenSdk::EndPurchase(const std::optional<std::string>& message) {
  // Cleared before AvailabilityChanged, so that a listener asking CanBuy no longer sees this
  // purchase.
  activePurchase_ = std::nullopt;
  if (message) ShowNotice(*message);
  PurchaserManager::AvailabilityChanged();
}

void LumenSdk::OnPaymentEvent(const std::string& name, const Json& payload) {
  if (name == "PaymentUiStateChanged") {
    // Keeps CanBuy false while the payment screen is open, even if the purchase itself has ended.
    paymentVisible_ = SdkPayload::IsTrue(payload, "visible");
    PurchaserManager::AvailabilityChanged();
    return;
  }
  if (name == "PurchaseVerified") {
    Verified(payload);
    return;
  }
  if (name == "PurchaseFinished") {
    if (SdkPayload::IsTrue(payload, "localHandled") &&
        SdkPayload::Text(payload, "finalizationState") == "FINALIZATION_PENDING")
      Debug::Log("Payment finalization pending");
    return;
  }
  // The events below end only the purchase in flight; one for an older id is ignored.
  // "PurchaseVerified" is taken before this check because it may pay an earlier order.
  bool forActive =
      activePurchase_ && SdkPayload::Text(payload, "clientPurchaseId") == *activePurchase_;
  if (!forActive) return;
  if (name == "PurchaseCanceled") {
    EndPurchase("Payment canceled");
  } else if (name == "PurchasePending") {
    EndPurchase("Payment Error");
  } else if (name == "PurchaseStartFailed") {
    // Other messages from the SDK are not shown; the general start failure replaces them.
    EndPurchase(SdkPayload::Text(payload, "message") == "Payment Error" ? "Payment Error"
                                                                        : kStartFailure);
  }
}

// `handled` says that the profile holds the transaction, `granted` that this call added it. For
// key K and order A the first event grants and sets both; a repeated one finds K recorded for A,
// sets only `handled` and adds no coins.
void LumenSdk::Verified(const Json& payload) {
  std::optional<std::string> origin = SdkPayload::Text(payload, "clientPurchaseId");
  std::string key = SdkPayload::Text(payload, "transactionKey").value_or("");
  // A late verification of another order is still paid and finished, but does not end the purchase
  // in flight.
  bool notify = activePurchase_ && origin == *activePurchase_;
  bool handled = false;
  bool granted = false;

  // Holding the document here keeps `order` and `ledger` valid even when the grant replaces the
  // bound one.
  std::shared_ptr<const Json> document = LumenSave::Data();
  const Json* order = origin && document && !key.empty() ? FindOrder(*document, *origin) : nullptr;
  if (order) {
    std::string signedIn;
    try {
      // If this throws, `signedIn` stays empty, nothing is granted and the SDK is told the
      // purchase is not handled.
      signedIn = LumenSave::Digest(OrbitSdkBridge::GetUserId());
    } catch (const std::exception& e) {
      Debug::LogWarning(std::string("[OrbitSDK] getUserId failed: ") + e.what());
    }
    static const Json kNone = Json::object();
    auto found = document->find("handled");
    const Json& ledger = found != document->end() && found->is_object() ? *found : kNone;
    auto recorded = ledger.find(key);
    bool grantable = !signedIn.empty() && StringOf(*order, "owner") == signedIn &&
                     StringOf(*order, "productId") == SdkPayload::Text(payload, "productId") &&
                     SdkPayload::Text(payload, "authorityMode") == LumenSdk::AuthorityMode;
    if (grantable && recorded != ledger.end()) {
      // The key was paid before, so nothing is added. If it is recorded for a different order,
      // this one counts as not handled.
      handled = *recorded == *origin;
    } else if (grantable) {
      // Only a warning: payment is once per transaction key, so a new key for the same order is
      // still granted.
      for (const auto& [otherKey, otherOrigin] : ledger.items())
        if (otherOrigin == *origin)
          Debug::LogWarning("[OrbitSDK] order " + *origin + " is granted again under transaction " +
                            key + " (first granted under " + otherKey + ")");
      auto coins = order->find("coins");
      // The base comes from the recorded order, not from the event, and the event's reward is
      // added: 500 recorded and 20 rewarded make 520. Missing or non-integer coins count as 0.
      std::int64_t worth =
          (coins != order->end() && coins->is_number_integer()) ? coins->get<std::int64_t>() : 0;
      worth += LumenRewards::Coins(SdkPayload::RewardText(payload, "rewardJson").value_or(""));
      try {
        // If the grant throws, both flags stay false and the player sees the payment failure.
        handled = granted = LumenRewards::Grant(key, *origin, worth, notify, std::nullopt);
      } catch (const std::exception& e) {  // IoError, or a stamp the file cannot move past
        Debug::LogWarning(std::string("Purchase persistence failed: ") + e.what());
      }
    }
  }
  if (!key.empty()) {
    try {
      // Runs after the grant has returned, so the SDK hears "handled" only for a recorded
      // transaction. It is also called when no order was found.
      OrbitSdkBridge::FinishPurchase(key, handled);
    } catch (const std::exception& e) {
      Debug::LogWarning(std::string("[OrbitSDK] finishPurchase failed: ") + e.what());
    }
  }
  if (!notify) return;
  // A repeated event for a transaction already paid ends the purchase without a notice.
  if (granted)
    EndPurchase("Payment successful");
  else if (handled)
    EndPurchase(std::nullopt);
  else
    EndPurchase(PaymentFailure);
}

}  // namespace game
