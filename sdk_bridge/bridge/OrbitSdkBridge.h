#pragma once
// The game's side of the services SDK: owns one Java bridge object (class BridgeClass()) and
// forwards every operation to it; receives the SDK's events, snapshot requests and catalogue
// answers through proxies that Java calls on its own threads, and moves them to the main
// thread with MainThreadDispatcher.
//
// States: detached (no bridge object: every call answers its fallback, noted per call),
// half attached (Initialize created the object but failed: calls reach Java, except
// StartConsumablePurchase), attached (Initialize succeeded). Unless a call says otherwise, a
// Java exception reaches the caller as engine::JavaException. Every operation but the event
// subscription is for the main thread.

#include <memory>
#include <string>
#include <string_view>

#include "engine/java/JavaObject.h"
#include "sdk_bridge/bridge/OrbitSdkSnapshotProvider.h"
#include "sdk_bridge/bridge/SdkEvent.h"
#include "sdk_bridge/bridge/StoreCatalogProxy.h"

namespace sdk_bridge {

class OrbitSdkBridge {
 public:
  /// The Java bridge class unless SetBridgeClass names another.
  static constexpr std::string_view kDefaultBridgeClass = "org.orchardtrio.orbit.OrbitBridge";
  /// The answer to a catalogue request that could not be made.
  static constexpr std::string_view StoreCatalogNotReadyJson =
      R"({"httpStatus":0,"code":-1,"message":"sdk not initialized","data":{},"error_code":"SDK_NOT_READY"})";

  /// Fully qualified name of the Java bridge class; its nested interfaces HostEventListener,
  /// HostSnapshotProvider and HostStoreCatalogCallback are the callbacks.
  static const std::string& BridgeClass();
  /// Chooses another bridge class (a setting; tests use a scriptable one). Takes effect at the
  /// next Initialize that creates a bridge object.
  static void SetBridgeClass(std::string className);

  /// The Java bridge object; null while detached. For integrators' own calls and for tests.
  static engine::JavaObject BridgeObject();

  /// Every SDK event, on the main thread. Subscriptions survive ResetForColdStart.
  static SdkEvent& OnEvent();

  /// Creates the bridge object (once), attaches the event listener and initialises the SDK
  /// with the activity and `configJson`. True at once when already initialised. False off the
  /// main thread (error log), or when Java or the activity lookup fails: then the error is
  /// logged and "OnInitResult" {"ok":false,"errorCode":"CONFIG_INVALID"} is emitted at once.
  static bool Initialize(const std::string& configJson);

  /// The SDK's own screens are ready. No bridge: false.
  static bool InstallBuiltinUi();
  /// Starts sign-in and cloud sync; "BootstrapReady" follows. No bridge: nothing.
  static void Bootstrap();
  static void LoginInteractive();
  static void AcceptLegalDocuments();
  /// No bridge: false.
  static bool IsSignedIn();
  /// The signed-in account's id; empty when none (also for a null answer or no bridge).
  static std::string GetUserId();
  /// Empty for a null answer or no bridge.
  static std::string GetDisplayName();
  static void StartPurchase(const std::string& productId);
  /// True when the payment flow started. False without calling Java until Initialize succeeded.
  static bool StartConsumablePurchase(const std::string& productId,
                                      const std::string& clientPurchaseId);
  static void RegisterConsumableProducts(const std::string& productsJson);
  /// No bridge: false.
  static bool CanUsePayments();
  /// Empty for a null answer or no bridge.
  static std::string GetLocalizedProductPrice(const std::string& productId);
  /// Acknowledges a verified transaction; `localHandled`: the reward is in the local profile.
  static void FinishPurchase(const std::string& transactionKey, bool localHandled);
  /// Registers a new SnapshotProxy over `provider` with Java. No bridge: nothing.
  static void SetSnapshotProvider(std::shared_ptr<OrbitSdkSnapshotProvider> provider);
  static void MarkCloudDirty(const std::string& reason);
  /// Asks for a cloud save soon; the SDK then asks the provider for a snapshot.
  static void SaveCloudNow(const std::string& reason);
  /// No bridge: false.
  static bool CheckpointCloudLocal();
  /// "{}" for a null answer or no bridge.
  static std::string GetCachedRemoteSnapshot();
  /// The outcome arrives as the event "RedeemResult".
  static void RedeemCode(const std::string& code);
  /// Fire-and-forget telemetry; `propertiesJson` is a compact JSON object.
  static void TrackEvent(const std::string& name, const std::string& propertiesJson);
  static void FlushTelemetry();
  /// Asks for the store catalogue; `completed` (may be empty) later runs on the main thread
  /// with the answer envelope. The request's callback is let go once an answer has been
  /// delivered (answers Java gives before that are delivered too) or its bridge object is
  /// stopped; a later answer is dropped. No bridge, or a Java error (logged): it gets
  /// StoreCatalogNotReadyJson on a later frame, never inside this call.
  static void RequestStoreCatalog(StoreCatalogCompleted completed);
  /// No bridge: false.
  static bool SignOut();
  /// Java errors are logged and answer false. No bridge: false.
  static bool SignOutAndRestart();
  /// True when the SDK restarts the process. Java errors are logged and answer false.
  static bool RestartApplication();
  static void RequestBootstrapExit(const std::string& reason);
  static void OnHostResume();
  static void OnHostPause();
  static void OnHostStop();
  static void OnHostDestroy();

  /// How long stopping a bridge object waits for the SDK's work to end, in milliseconds.
  static constexpr int ShutDownTimeoutMs = 3000;

  /// Stops the bridge object as ShutDown does (with the same bound; the stderr line says the new
  /// start goes on) and lets go of it and its proxies; the next Initialize makes a fresh one.
  /// Event subscriptions are kept. No bridge: nothing. Main thread.
  static void ResetForColdStart(int timeoutMs = ShutDownTimeoutMs);

  /// Stops the SDK's threads; call it before the game ends, while everything the SDK's work
  /// reaches is alive. The SDK takes no new work and finishes the work that is due (saves,
  /// purchase records, telemetry) for up to `timeoutMs` (one line on standard error when that
  /// runs out), while the main-thread work it asks for meanwhile runs here. Then the SDK is told
  /// to send nothing more and every proxy is released, so a late Java call is dropped.
  /// Afterwards the bridge is detached as after ResetForColdStart. No bridge: nothing. Main
  /// thread.
  static void ShutDown(int timeoutMs = ShutDownTimeoutMs);

  /// Calls every OnEvent handler with the event on the calling thread (the event proxy posts
  /// here on the main thread).
  static void Emit(const std::string& event, const std::string& payloadJson);
};

}  // namespace sdk_bridge
