/*
 * Runs the SDK bridge for a sample host. Awake starts LoadConfig, which passes the config text to
 * StartSdk; that initializes the bridge, subscribes to its events and bootstraps it. Events arrive
 * in OnSdkEvent, and purchase results go on to OnPurchaseResult, which uses _processedTransactions
 * to grant each key once. The application callbacks are forwarded as host lifecycle calls.
 * Separately, ApplyStoreCatalogSnapshot picks a product catalog and registers its consumables.
 */
#include "sdk_bridge/sample/SampleBootstrap.h"

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/StreamingAssetRequest.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/bridge/PurchaseResult.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"
#include "sdk_bridge/json/JSONObject.h"

namespace sdk_bridge {
namespace {

using engine::Debug;

constexpr const char* kEmptyCatalog = R"({"products":[]})";

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\n\r") == std::string::npos;
}

bool IsNonEmptyString(const JSONObject::Ptr& node) {
  // The kind is checked before str() is dereferenced, because null, object and array nodes carry
  // no text.
  return node && node->IsString() && !node->str()->empty();
}

}  // namespace

void SampleBootstrap::Awake() {
  MainThreadDispatcher::EnsureExists();
  // Set before the coroutine starts, since LoadConfig reads it, and reused when RequestLogout
  // loads the config again.
  _configPath = engine::Paths::StreamingAssetsPath() + "/config/orbsdk_direct_config.json";
  StartCoroutine(LoadConfig());
}

void SampleBootstrap::OnDestroy() { Unsubscribe(); }

engine::Coroutine SampleBootstrap::LoadConfig() {
  engine::StreamingAssetRequest request = engine::StreamingAssetRequest::Get(_configPath);
  double deadline = engine::Time::realtimeSinceStartup() + ConfigLoadTimeoutSeconds;
  while (!request.isDone()) {
    // Checked once per frame. A timeout ends this attempt without a retry, and StartSdk is not
    // called.
    if (engine::Time::realtimeSinceStartup() > deadline) {
      Debug::LogError("[OrbitSDK] config load timed out; aborting bootstrap");
      request.Abort();
      co_return;
    }
    co_await engine::NextFrame();
  }
  if (request.succeeded())
    StartSdk(request.text());
  else
    Debug::LogError("[OrbitSDK] config load failed: " + request.error());
}

void SampleBootstrap::StartSdk(const std::string& configText) {
  if (!OrbitSdkBridge::Initialize(configText)) {
    Debug::LogError("[OrbitSDK] initialization failed; check orbsdk_direct_config.json");
    return;
  }
  // StartSdk can run again after RequestLogout; dropping the old handler first keeps one event
  // from being handled twice.
  Unsubscribe();
  // The handler captures this, so it has to be removed before the object is gone; OnDestroy does
  // so.
  eventToken_ = OrbitSdkBridge::OnEvent().Add(
      [this](const std::string& event, const std::string& payload) { OnSdkEvent(event, payload); });
  if (!OrbitSdkBridge::InstallBuiltinUi())
    Debug::LogWarning("[OrbitSDK] built-in UI unavailable; host UI fallback is active.");
  _snapshotProvider = std::make_shared<SampleSnapshotProvider>();
  OrbitSdkBridge::SetSnapshotProvider(_snapshotProvider);
  // Comes last so that events raised while bootstrapping find the handler and the snapshot
  // provider in place.
  OrbitSdkBridge::Bootstrap();
}

void SampleBootstrap::Unsubscribe() {
  if (eventToken_) OrbitSdkBridge::OnEvent().Remove(*eventToken_);
  // Clearing the token makes a repeated call do nothing.
  eventToken_.reset();
}

void SampleBootstrap::OnSdkEvent(const std::string& event, const std::string& payloadJson) {
  if (event == "BootstrapReady") {
    Debug::Log("[OrbitSDK] ready: " + OrbitSdkBridge::GetUserId());
  } else if (event == "PurchaseVerified" || event == "ServerGrantResult") {
    OnPurchaseResult(event, payloadJson);
  } else if (event == "BootstrapExitRequested") {
    Debug::Log("[OrbitSDK] exit requested — host decides the action");
  }
}

void SampleBootstrap::OnPurchaseResult(const std::string& event, const std::string& payloadJson) {
  PurchaseResult result = PurchaseResult::Parse(payloadJson);
  std::string grantKey = result.GrantId().value_or("");
  // Without a grant id, the transaction key identifies the grant instead.
  if (grantKey.empty()) grantKey = result.TransactionKey();
  // A repeat is finished again but grants nothing. If PurchaseVerified and a later
  // ServerGrantResult carry the same grant id, the second one stops here.
  if (_processedTransactions.contains(grantKey)) {
    OrbitSdkBridge::FinishPurchase(result.TransactionKey(), true);
    return;
  }
  if (event == "PurchaseVerified") {
    std::string reward = result.RewardJson().value_or("");
    bool handled =
        _snapshotProvider && _snapshotProvider->ApplyDirectReward(result.TransactionKey(), reward);
    Debug::Log(std::string("[OrbitSDK] grant reward handled=") + (handled ? "True" : "False") +
               ": " + reward);
    // The key is not recorded and the purchase stays unfinished, so a later PurchaseVerified with
    // the same key tries the reward again.
    if (!handled) return;
  } else {
    Debug::Log("[OrbitSDK] refresh projection: " + result.ProjectionJson().value_or(""));
  }
  _processedTransactions.insert(grantKey);
  // Preferences are saved before the purchase is finished, so an exit between the two steps leaves
  // it unfinished rather than finished with unsaved preferences.
  engine::PlayerPrefs::Save();
  OrbitSdkBridge::FinishPurchase(result.TransactionKey(), true);
  OrbitSdkBridge::SaveCloudNow("purchase_result");
}

void SampleBootstrap::RequestLogout() {
  // There are three outcomes: success needs nothing more here, a failure with an account still
  // signed in keeps that account, and a failure with nobody signed in resets the bridge and loads
  // the config afresh.
  if (OrbitSdkBridge::SignOutAndRestart()) return;
  if (OrbitSdkBridge::IsSignedIn()) {
    Debug::LogWarning("[OrbitSDK] sign out failed; the current account is kept");
    return;
  }
  // The handler goes before the reset; StartSdk subscribes a new one once the config has loaded.
  Unsubscribe();
  OrbitSdkBridge::ResetForColdStart();
  StartCoroutine(LoadConfig());
}

void SampleBootstrap::OnApplicationFocus(bool focused) {
  // Gaining focus is not forwarded; OnHostResume is sent only from OnApplicationPause(false). When
  // focus loss and pause both arrive, OnHostPause is sent twice.
  if (!focused) OrbitSdkBridge::OnHostPause();
}

void SampleBootstrap::OnApplicationPause(bool paused) {
  if (paused) {
    OrbitSdkBridge::OnHostPause();
    OrbitSdkBridge::OnHostStop();
  } else {
    OrbitSdkBridge::OnHostResume();
  }
}

void SampleBootstrap::OnApplicationQuit() {
  // Steps the host down in order, from pause through stop to destroy, before the bridge itself
  // shuts down.
  OrbitSdkBridge::OnHostPause();
  OrbitSdkBridge::OnHostStop();
  OrbitSdkBridge::OnHostDestroy();
  OrbitSdkBridge::ShutDown();
}

bool SampleBootstrap::IsStoreCatalogJson(const std::string& json) {
  if (IsBlank(json)) return false;
  JSONObject catalog(json);
  JSONObject::Ptr products = catalog["products"];
  // An empty products array is accepted. Unreadable text reads as an empty object and fails for
  // want of products.
  return catalog.IsObject() && products && products->IsArray();
}

bool SampleBootstrap::RegisterConsumableProductsFromCatalog(const std::string& catalogJson) {
  JSONObject catalog(catalogJson.empty() ? kEmptyCatalog : catalogJson);
  JSONObject::Ptr products = catalog["products"];
  static const JSONObject::Array kNoEntries;
  // Refers to the array inside the node that products keeps alive, without a copy. When products
  // is missing or is not an array, the list is empty, so "[]" is registered and the result is
  // true.
  const JSONObject::Array& entries = products ? products->Children() : kNoEntries;
  std::string registered = "[";
  bool first = true;
  for (const JSONObject::Ptr& entry : entries) {
    JSONObject::Ptr id = entry ? (*entry)["productId"] : nullptr;
    JSONObject::Ptr kind = entry ? (*entry)["productKind"] : nullptr;
    // One bad entry rejects the whole catalog, and the return comes before anything is registered.
    // The check precedes the enabled filter, so disabled entries must be well formed too.
    if (!IsNonEmptyString(id) || !IsNonEmptyString(kind) ||
        (*kind->str() != "consumable" && *kind->str() != "non_consumable")) {
      Debug::LogWarning(
          "[OrbitSDK] store snapshot rejected; keeping the previous catalog: invalid store product "
          "entry");
      return false;
    }
    JSONObject::Ptr enabled = (*entry)["enabled"];
    // Only a literal false disables an entry; a missing or non-bool enabled counts as enabled.
    // Non-consumables are validated but left out of the list.
    if ((enabled && enabled->IsBool() && !enabled->b()) || *kind->str() != "consumable") continue;
    if (!first) registered += ',';
    first = false;
    registered += "{\"productId\":";
    registered += SampleSnapshotProvider::QuoteId(*id->str());
    registered += ",\"productKind\":\"consumable\"}";
  }
  registered += ']';
  OrbitSdkBridge::RegisterConsumableProducts(registered);
  return true;
}

bool SampleBootstrap::ApplyStoreCatalogSnapshot(const std::string& remoteJson,
                                                const std::string& localFallbackJson) {
  // Used when no source below qualifies. The order is remote, cached, then local, and only the
  // remote text is written to the cache. IsStoreCatalogJson checks just the outer shape; the
  // entries are judged during registration, which can still return false.
  std::string chosen = kEmptyCatalog;
  if (IsStoreCatalogJson(remoteJson)) {
    engine::PlayerPrefs::SetString(StoreCatalogCacheKey, remoteJson);
    engine::PlayerPrefs::Save();
    chosen = remoteJson;
  } else if (std::string cached = engine::PlayerPrefs::GetString(StoreCatalogCacheKey);
             IsStoreCatalogJson(cached)) {
    chosen = cached;
  } else if (IsStoreCatalogJson(localFallbackJson)) {
    chosen = localFallbackJson;
  }
  return RegisterConsumableProductsFromCatalog(chosen);
}

}  // namespace sdk_bridge
