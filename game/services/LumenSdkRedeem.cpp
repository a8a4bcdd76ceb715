// LumenSdk: gift codes. One redemption in flight at a time, bounded by a deadline; a successful
// answer is committed as a pending receipt first and then granted, in one commit that also
// drops the receipt. Receipts left pending are delivered at the next ready.

#include <algorithm>
#include <array>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "game/profile/LumenRewards.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileErrors.h"
#include "game/services/LumenSdk.h"
#include "game/services/SdkPayload.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"

namespace game {
namespace {

using engine::Debug;
using sdk_bridge::OrbitSdkBridge;

// This clock is shared by the whole process, not held per session. RedeemDeadline reads it for the
// due time and again on each poll, so replacing it during a redemption compares the old due time
// with the new clock.
LumenSdk::DeadlineClock deadlineClock = engine::Clock::MonotonicNow;

constexpr const char* kNetwork = "Network error. Please check your connection and try again";
constexpr const char* kSession = "Your session has expired. Please sign in again";
constexpr const char* kEnded = "This gift code event has ended";
constexpr const char* kInvalid = "This gift code is not valid";
constexpr const char* kEmpty = "Enter a gift code first";
constexpr const char* kUsed = "You have already used this gift code";

// Lower case of the ASCII letters; other characters (the Chinese phrases among them) have no
// case to change.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  // Each byte is taken as unsigned char, so the bytes of multi-byte characters lie above 'Z' and
  // pass through unchanged. 'R' (82) becomes 82 - 65 + 97 = 114, which is 'r'.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
  return lower;
}

template <std::size_t N>
bool ContainsAny(const std::string& text, const std::array<const char*, N>& parts) {
  return std::any_of(parts.begin(), parts.end(),
                     [&](const char* part) { return text.find(part) != std::string::npos; });
}

// Expects text already in lower case, because the search is case-sensitive. The order of the tests
// settles a message that matches several lists: "code is invalid or expired" is reported as
// expired, since that list is tried before the invalid one.
std::string ServerRejected(const std::string& message) {
  static constexpr std::array kUsedParts{"already used", "you have reached", "已达到"};
  static constexpr std::array kExpiredParts{"expired", "过期"};
  static constexpr std::array kEndedParts{"closed", "ended", "关闭", "结束"};
  static constexpr std::array kInvalidParts{"not found", "usage limit reached", "invalid", "无效",
                                            "不存在"};
  static constexpr std::array kEmptyParts{"empty", "不能为空"};
  if (ContainsAny(message, kUsedParts)) return kUsed;
  if (ContainsAny(message, kExpiredParts)) return "This gift code has expired";
  if (ContainsAny(message, kEndedParts)) return kEnded;
  if (ContainsAny(message, kInvalidParts)) return kInvalid;
  if (ContainsAny(message, kEmptyParts)) return kEmpty;
  return LumenSdk::RedeemFailure;
}

// document[collection][key], or null.
const Json* Member(const Json& document, const char* collection, const std::string& key) {
  auto records = document.find(collection);
  if (records == document.end() || !records->is_object()) return nullptr;
  auto found = records->find(key);
  // The pointer refers into the document itself, so it is good only while the caller keeps that
  // document alive and unchanged.
  return found == records->end() ? nullptr : &*found;
}

}  // namespace

// The code decides first; the message counts only for EMPTY_INPUT and SERVER_REJECTED. An unknown
// code, or the empty one Redeemed passes when the answer has no errorCode, falls through to
// RedeemFailure.
std::string LumenSdk::RedeemError(std::string_view code, std::string_view message) {
  std::string lower = LowerCase(message);
  if (code == "REDEEM_BUSY") return "Another gift code is being redeemed. Please try again later";
  if (code == "ACTIVITY_UNAVAILABLE") return kEnded;
  if (code == "AUTH_NETWORK" || code == "NETWORK_ERROR") return kNetwork;
  if (code == "UNAUTHORIZED" || code == "AUTH_TOKEN_EXPIRED") return kSession;
  if (code == "TERMS_NOT_ACCEPTED")
    return "Please accept the terms of service before redeeming a gift code";
  if (code == "REDEEM_INVALID_CODE") return kInvalid;
  // This code also covers input that is too long, so the message tells the two apart: "Code too
  // long" gives kInvalid, any other text gives kEmpty.
  if (code == "EMPTY_INPUT") return lower.find("too long") != std::string::npos ? kInvalid : kEmpty;
  if (code == "SERVER_REJECTED") return ServerRejected(lower);
  return RedeemFailure;
}

void LumenSdk::Redeem(const std::string& code) {
  // A set redeemOwner_ doubles as the in-flight flag. A refused request only shows a notice; it
  // emits no RedeemChanged and leaves a redemption already running untouched.
  if (!ready_ || startupFailed_ || unresolvedOldRedeem || redeemOwner_) {
    ShowNotice(RedeemFailure);
    return;
  }
  // Set before the bridge is called, because Redeemed drops an answer that finds no owner. It also
  // records which account asked, for the comparison made when the answer comes.
  redeemOwner_ = LumenSave::Owner();
  RedeemChanged.Emit(false);
  redeemTimer_ = StartCoroutine(RedeemDeadline());
  try {
    OrbitSdkBridge::RedeemCode(code);
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[OrbitSDK] redeemCode failed: ") + e.what());
    // Clears the owner and stops the timer started above. Left in place, they would make later
    // calls to Redeem be refused.
    EndRedeem(RedeemFailure, false);
  }
}

void LumenSdk::SetDeadlineClock(DeadlineClock clock) {
  // An empty clock restores the engine's monotonic one, which is how an override is undone.
  deadlineClock = clock ? std::move(clock) : DeadlineClock(engine::Clock::MonotonicNow);
}

// Ends the player's wait, not the redemption: redeemOwner_ stays set, so a late answer can still
// be paid by Redeemed, and new codes are refused until EndRedeem runs.
engine::Coroutine LumenSdk::RedeemDeadline() {
  const auto due = deadlineClock() + std::chrono::duration_cast<engine::Clock::Monotonic::duration>(
                                         std::chrono::duration<double>(RedeemDeadlineSeconds));
  co_await engine::WaitUntil([due] { return deadlineClock() >= due; });
  redeemTimedOut_ = true;
  ShowNotice(RedeemFailure);
  RedeemChanged.Emit(false);
}

// The common end of a redemption. The state is reset before the notice and the event go out, so a
// listener that reacts to RedeemChanged finds the session idle and may start another code.
void LumenSdk::EndRedeem(const std::string& text, bool delivered) {
  // Copied before it is cleared below, since it decides what the player is told. After a timeout
  // the failure notice has already been shown, so no second one follows and the event reports
  // false even if the reward was paid.
  bool timedOut = redeemTimedOut_;
  StopCoroutine(redeemTimer_);
  redeemOwner_ = std::nullopt;
  redeemTimedOut_ = false;
  if (!timedOut) ShowNotice(text);
  RedeemChanged.Emit(delivered && !timedOut);
}

// Checks the account, the ok flag, the key and authority mode, and earlier payment, in that order,
// before anything is written. Each return after the first check goes through EndRedeem, without
// which the next code would be refused.
void LumenSdk::Redeemed(const Json& payload) {
  if (!redeemOwner_) return;
  std::string signedIn;
  try {
    signedIn = LumenSave::Digest(OrbitSdkBridge::GetUserId());
  } catch (const std::exception& e) {
    Debug::LogWarning(std::string("[OrbitSDK] getUserId failed: ") + e.what());
  }
  // Both identities must match the account that started the redemption: the save's current owner
  // and the user the SDK reports now. Either one may have moved on while the answer was under way.
  if (*redeemOwner_ != LumenSave::Owner() || *redeemOwner_ != signedIn) {
    // The account changed while the code was in flight: nothing is paid, but the in-flight
    // state ends so that the new account can redeem.
    EndRedeem(RedeemFailure, false);
    return;
  }
  if (!SdkPayload::IsTrue(payload, "ok")) {
    EndRedeem(RedeemError(SdkPayload::Text(payload, "errorCode").value_or(""),
                          SdkPayload::Text(payload, "message").value_or("")),
              false);
    return;
  }
  std::string key = SdkPayload::Text(payload, "transactionKey").value_or("");
  // An absent authorityMode reads as nullopt, which compares unequal, so it is refused like a
  // wrong one.
  if (key.empty() || SdkPayload::Text(payload, "authorityMode") != LumenSdk::AuthorityMode) {
    EndRedeem(RedeemFailure, false);
    return;
  }
  // Paid keys are kept under "handled", so a repeated answer for one transaction writes no new
  // receipt.
  if (Member(*LumenSave::Data(), "handled", key)) {
    EndRedeem(kUsed, false);
    return;
  }
  bool delivered = false;
  try {
    // The stored document is handed out as const, so the change is made on a copy and put in force
    // by Commit.
    Json next = *LumenSave::Data();
    next["receipts"][key] =
        Json{{"owner", *redeemOwner_},
             {"reward", SdkPayload::RewardText(payload, "rewardJson").value_or("")},
             {"generation", *generation_},
             {"receivedAt", engine::Clock::UtcNowMilliseconds()},
             {"state", "pending"}};
    // The receipt must be committed before the grant. If the grant fails or the process ends in
    // between, DeliverPendingReceipts still finds the key and can pay it.
    LumenSave::Commit(std::move(next));
    delivered = DeliverRedeem(key, !redeemTimedOut_);
  } catch (const std::exception& e) {  // IoError: a committed receipt stays pending
    Debug::LogWarning(std::string("[OrbitSDK] the gift code could not be saved: ") + e.what());
    EndRedeem(RedeemFailure, false);
    return;
  }
  EndRedeem(delivered ? "Redeemed successfully" : "Redeem failed. Reward is invalid", delivered);
}

// Works from the committed document, not from the SDK's answer, so a fresh redemption and a
// recovered receipt take the same path. The result is false for a key already handled, otherwise
// whatever Grant returns.
bool LumenSdk::DeliverRedeem(const std::string& key, bool notify) {
  // Held for the whole call because receipt and reward below point into this document.
  std::shared_ptr<const Json> document = LumenSave::Data();
  if (Member(*document, "handled", key)) {
    // Paid before (the document came from elsewhere): drop the receipt without coins.
    Json next = *document;
    next["receipts"].erase(key);
    LumenSave::Commit(std::move(next));
    return false;
  }
  const Json* receipt = Member(*document, "receipts", key);
  const Json* reward = receipt && receipt->is_object() && receipt->contains("reward")
                           ? &(*receipt)["reward"]
                           : nullptr;
  // A missing receipt, or a reward that is not a string, becomes empty text here instead of
  // raising an error.
  std::string text = reward && reward->is_string() ? reward->get<std::string>() : std::string();
  return LumenRewards::Grant(key, "redeem", LumenRewards::Coins(text), notify, key);
}

void LumenSdk::DeliverPendingReceipts() {
  std::vector<std::string> keys;
  // The keys are copied out before any delivery, because each delivery may commit a new document
  // with fewer receipts. The loop then doesn't depend on a collection that is changing.
  std::shared_ptr<const Json> document = LumenSave::Data();
  if (auto receipts = document->find("receipts"); receipts != document->end())
    for (const auto& [key, receipt] : receipts->items()) keys.push_back(key);
  for (const std::string& key : keys) {
    try {
      DeliverRedeem(key, false);
    } catch (const std::exception& e) {
      // The disk is failing: the rest wait for the next start.
      Debug::LogWarning(std::string("Redeem receipt retained for recovery: ") + e.what());
      return;
    }
  }
}

}  // namespace game
