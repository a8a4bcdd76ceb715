#pragma once
// A reference host for integrators: the whole life of an SDK session without a game around it.
// Placed on a scene object, it reads the SDK configuration from the streaming assets
// ("config/orbsdk_direct_config.json", at most 5 s of real time), starts the bridge, grants
// purchases once with its own ledger, keeps a toy profile in the preferences and offers it as
// cloud snapshots (SampleSnapshotProvider), and forwards the application's lifecycle. The
// static catalogue helpers register consumable products from a store catalogue
// {"products":[{"productId":…,"productKind":"consumable"|"non_consumable","enabled":…}]}.
// Main thread.

#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Component.h"
#include "sdk_bridge/bridge/SdkEvent.h"
#include "sdk_bridge/sample/SampleSnapshotProvider.h"

namespace sdk_bridge {

class SampleBootstrap : public engine::Component {
 public:
  static constexpr float ConfigLoadTimeoutSeconds = 5.0f;
  static constexpr const char* StoreCatalogCacheKey = "OrbitSDK.StoreCatalog.Success";

  bool operator==(const SampleBootstrap&) const = default;

  /// Signs out for the integrator's log-out button: either the SDK restarts the process, or
  /// the session starts again from the configuration with the next account.
  void RequestLogout();

  /// True when `json` is an object whose "products" member is an array.
  static bool IsStoreCatalogJson(const std::string& json);
  /// Registers the catalogue's enabled consumables with the SDK. False, with a warning and no
  /// registration, when any entry lacks a product id or has a kind other than "consumable" or
  /// "non_consumable". Missing or empty text counts as an empty catalogue.
  static bool RegisterConsumableProductsFromCatalog(const std::string& catalogJson);
  /// Registers the remote catalogue (cached in the preferences) when it is one; otherwise the
  /// cached one, else the fallback, else an empty catalogue. The registration's result.
  static bool ApplyStoreCatalogSnapshot(const std::string& remoteJson,
                                        const std::string& localFallbackJson);

  /// The provider made when the SDK started; null before.
  const std::shared_ptr<SampleSnapshotProvider>& snapshotProvider() const {
    return _snapshotProvider;
  }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  engine::Coroutine LoadConfig();
  void StartSdk(const std::string& configText);
  void OnSdkEvent(const std::string& event, const std::string& payloadJson);
  void OnPurchaseResult(const std::string& event, const std::string& payloadJson);
  void Unsubscribe();

  // A copy starts a session of its own: nothing of the original's session is copied.
  engine::Runtime<std::shared_ptr<SampleSnapshotProvider>> _snapshotProvider;
  engine::Runtime<std::string> _configPath;
  engine::Runtime<std::set<std::string>> _processedTransactions;  // grant keys finished in this run
  engine::Runtime<std::optional<SdkEvent::Token>> eventToken_;
};

}  // namespace sdk_bridge
