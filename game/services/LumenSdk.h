#pragma once
// LumenSdk: the game's one services session, a component on the persistent object "Vanta Lumen
// SDK". It boots the SDK bridge from the streaming-assets configuration, binds the profile to
// the signed-in account, turns SDK events into game actions (purchases, gift codes, the coin
// catalogue, cloud copies), sends the game's telemetry, forwards pause, resume and quit, and
// signs out.
//
// File map: LumenSdk.cpp (start, boot, failure overlay, events, telemetry, lifecycle, sign-out),
// LumenSdkPurchases.cpp, LumenSdkRedeem.cpp, LumenSdkCatalog.cpp; the snapshot provider is
// ProfileProvider.
//
// States: booting → waiting for the SDK → ready → closing. A start-up that fails (no or refused
// configuration, the SDK's screens missing, any error of a boot step, or a profile that cannot
// be bound: corrupt or foreign save, no user id) shows an overlay with the reason, "Retry" and
// "Quit"; the save file is never touched then. Purchases and gift codes are paid exactly once
// per transaction key: the grant, the "handled" record (and the dropped gift receipt) are one
// commit, acknowledged to the SDK only after it returned. Cloud-save requests and telemetry
// are best effort: their errors are logged and never undo or hide a commit.
//
// Work that outlives a call (catalogue answers, the redeem deadline, the snapshot provider)
// reaches the session through a weak handle and is dropped once the session is gone, is no
// longer Instance, is closing, or signed out since. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/InstanceHandle.h"
#include "game/profile/Json.h"
#include "game/services/CoinOffer.h"
#include "sdk_bridge/bridge/SdkEvent.h"

namespace game {

/// The coin shop screen, as the session needs to know it (it refreshes the catalogue on resume
/// while the shop is open). The shop claims `instance` when it wakes.
class CoinShopScreen {
 public:
  virtual ~CoinShopScreen() = default;
  bool operator==(const CoinShopScreen&) const = default;
  /// Whether the shop is on screen now.
  virtual bool IsOpen() const = 0;

  static inline engine::InstanceHandle<CoinShopScreen> instance;
};

class LumenSdk : public engine::Component {
 public:
  bool operator==(const LumenSdk&) const = default;

  static constexpr const char* ObjectName = "Vanta Lumen SDK";
  static constexpr const char* ConfigFile = "/config/orbsdk_direct_config.json";
  static constexpr double ConfigTimeoutSeconds = 30;
  static constexpr float RedeemDeadlineSeconds = 60;
  static constexpr float CatalogRefreshSeconds = 60;
  /// The only authority mode whose purchases and gift codes are paid.
  static constexpr const char* AuthorityMode = "DIRECT_GAMECENTER";
  static constexpr const char* RedeemFailure = "Redeem failed. Please try again later";
  static constexpr const char* PaymentFailure = "Payment failed. Please contact Customer Support";
  static constexpr const char* StartFailureLabel = "Unable to initialize game services.";
  static constexpr const char* SaveFailureLabel = "Unable to load your saved game.";
  static constexpr const char* SignInFailureLabel = "Unable to sign in.";

  /// The live session; null before StartSession and after a sign-out.
  static inline engine::InstanceHandle<LumenSdk> Instance;
  /// A gift code was in flight at an in-process restart: its late answer is dropped.
  static inline bool unresolvedOldRedeem = false;
  /// Raised at the in-process restart of a sign-out, before the first scene loads again: the
  /// persistent sound and music services destroy their objects here, so that the next start
  /// makes fresh ones.
  static inline engine::Event<> ColdStartCleanup;
  /// The clock of the gift-code deadline: the SDK answers from its own thread in wall-clock
  /// time, so the deadline is real time even where frames are simulated. Tests may install one
  /// that follows the frame clock; an empty one restores the monotonic clock.
  using DeadlineClock = std::function<engine::Clock::Monotonic::time_point()>;
  static void SetDeadlineClock(DeadlineClock clock);

  /// The live session, or a new one that loads the coin catalogue, subscribes to the SDK's
  /// events, installs itself as the profile's cloud-save requester and starts the boot.
  static LumenSdk* StartSession();
  /// Sends "level_start", "level_complete" or "level_failed" {"level":n} while a session is
  /// ready; otherwise nothing (never queued).
  static void TrackLevel(const std::string& name, int level);
  /// Asks the SDK for a cloud save after a change of business value and records it in
  /// telemetry; nothing without a session, while it closes or while a cloud copy is applied.
  static void BusinessSave(std::string_view reason);

  /// True from "BootstrapReady" (with the profile bound) until sign-out.
  bool Ready() const { return ready_; }
  /// True while the start-up failure overlay is shown.
  bool StartupFailed() const { return startupFailed_; }
  /// The reason the overlay shows.
  const std::string& FailureLabel() const { return failureLabel_; }
  /// What the overlay's "Retry" does: the boot again, or, when the SDK is up but the profile
  /// could not be bound, the ready steps again.
  void Retry();
  /// Signs out: on success the profile is unbound, the scene stopped, and the process (or the
  /// session, in-process) restarts at the first scene. A refused sign-out shows "Unable to log
  /// out. Please try again" and the session stays ready.
  void Logout();

  // Purchases.
  /// Ready, no purchase in flight, no payment screen, and the SDK allows payments (asked last).
  bool CanBuy();
  /// Records the order in the profile, then starts the SDK's payment for `offer`.
  void Buy(const CoinOffer& offer);
  /// The client purchase id of the purchase in flight, if any.
  const std::optional<std::string>& ActivePurchase() const { return activePurchase_; }

  // Coin catalogue.
  /// Starts a catalogue fetch (up to three requests) when ready and none is running.
  void RefreshCatalog();

  // Gift codes.
  /// Starts redeeming `code`; refused with RedeemFailure when not ready or one is in flight.
  void Redeem(const std::string& code);
  /// Owner digest of the gift code in flight, if any.
  const std::optional<std::string>& RedeemOwner() const { return redeemOwner_; }
  /// The gift code in flight passed its deadline.
  bool RedeemTimedOut() const { return redeemTimedOut_; }
  /// Raised when the gift-code state changes; true when a code was just delivered.
  engine::Runtime<engine::Event<bool>> RedeemChanged;
  /// The notice for a failed redemption: error `code` (exact) and `message` (lower-cased).
  static std::string RedeemError(std::string_view code, std::string_view message);

  /// Binds the profile to `user` (the SDK's signed-in account); after a change of account the
  /// profile caches are reloaded. Throws as LumenSave::Bind.
  void BindProfile(const std::string& user);
  /// True while signing out.
  bool Closing() const { return closing_; }
  /// Sends a snapshot telemetry event for `snapshot` with the next operation number.
  void TrackSnapshot(const char* event, const std::string& snapshot, const char* phase,
                     const char* result);

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnGUI() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  enum class Failure { None, Boot, Bind };

  engine::Coroutine Boot();
  void Fail(Failure kind, std::string label);
  void Handle(const std::string& name, const std::string& json);
  void OnBootstrapReady();
  bool TryBind();
  void Track(const std::string& name, const Json& properties);
  void Unsubscribe();
  void RestartInProcess();
  static void ShowNotice(const std::string& text);

  void OnPaymentEvent(const std::string& name, const Json& payload);
  void Verified(const Json& payload);
  void EndPurchase(const std::optional<std::string>& message);

  engine::Coroutine FetchCatalog();
  engine::Coroutine RedeemDeadline();
  void Redeemed(const Json& payload);
  void EndRedeem(const std::string& text, bool delivered);
  bool DeliverRedeem(const std::string& key, bool notify);
  void DeliverPendingReceipts();

  // A copy is a new session: nothing of a running one is copied.
  engine::Runtime<bool> ready_{false};
  engine::Runtime<bool> startupFailed_{false};
  engine::Runtime<Failure> failure_{Failure::None};
  engine::Runtime<std::string> failureLabel_;
  engine::Runtime<bool> initialized_{false};
  engine::Runtime<bool> closing_{false};
  engine::Runtime<bool> fetching_{false};
  engine::Runtime<float> lastFetch_{0};
  engine::Runtime<std::int32_t> generation_{0};
  engine::Runtime<std::int64_t> operation_{0};
  engine::Runtime<std::optional<std::string>> activePurchase_;
  engine::Runtime<bool> paymentVisible_{false};
  engine::Runtime<std::optional<std::string>> redeemOwner_;
  engine::Runtime<bool> redeemTimedOut_{false};
  engine::Runtime<engine::CoroutineHandle> redeemTimer_;
  engine::Runtime<engine::CoroutineHandle> bootSequence_;
  engine::Runtime<std::optional<sdk_bridge::SdkEvent::Token>> eventToken_;
};

}  // namespace game
