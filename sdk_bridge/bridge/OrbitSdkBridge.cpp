#include "sdk_bridge/bridge/OrbitSdkBridge.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/java/JavaActivity.h"
#include "engine/java/JavaObject.h"
#include "sdk_bridge/bridge/HostEventProxy.h"
#include "sdk_bridge/bridge/Json.h"
#include "sdk_bridge/bridge/RandomGuid.h"
#include "sdk_bridge/bridge/SnapshotProxy.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {
namespace {

using engine::JavaObject;

// Main thread only.
std::string g_bridgeClass(OrbitSdkBridge::kDefaultBridgeClass);
JavaObject g_bridge;
bool g_initialized = false;
// The proxies handed to the current bridge object: Java holds them only weakly, so they live
// here until that bridge object is stopped and released. A catalogue callback goes as soon as
// its answer has been delivered; a later call to a released proxy is dropped.
std::vector<std::shared_ptr<engine::JavaProxy>> g_listeners;  // event listener, providers
std::unordered_map<std::string, std::shared_ptr<StoreCatalogProxy>> g_catalogRequests;

// How often a stop looks at the main-thread queue while it waits for the SDK.
constexpr std::int64_t kShutDownPollMs = 5;

SdkEvent& Handlers() {
  static SdkEvent handlers;
  return handlers;
}

void AnswerNotReady(const StoreCatalogCompleted& completed) {
  MainThreadDispatcher::Enqueue([completed] {
    if (completed) completed(std::string(OrbitSdkBridge::StoreCatalogNotReadyJson));
  });
}

// Calls a bridge method whose Java errors are logged and answer false.
bool CallLoggingErrors(const char* method) {
  if (!g_bridge) return false;
  try {
    return g_bridge.Call<bool>(method);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[OrbitSDK] ") + method + " failed: " + e.what());
    return false;
  }
}

// Straight to standard error: the engine's log may be switched off, and the game is ending.
void ReportShutDown(const std::string& line) {
  std::fprintf(stderr, "[OrbitSDK] %s\n", line.c_str());
}

// Asks one bridge object to stop and waits until `deadline` for its work to end, running the
// main-thread work that work asks for meanwhile. True when it ended.
bool StopBridge(const JavaObject& bridge, engine::Clock::Monotonic::time_point deadline) {
  bridge.Call("shutdown");
  while (!bridge.Call<bool>("awaitShutdown", kShutDownPollMs)) {
    MainThreadDispatcher::Drain();
    if (engine::Clock::MonotonicNow() >= deadline) return false;
  }
  // The events of its last tasks reach the game while it is alive.
  MainThreadDispatcher::Drain();
  return true;
}

// Stops the current bridge object (bounded by `timeoutMs`; `goingOn` says what happens when
// that runs out), tells it to send nothing more, and lets go of it and of every proxy handed
// to it. Afterwards the bridge is detached.
void StopAndRelease(int timeoutMs, const char* goingOn) {
  JavaObject bridge = g_bridge;
  if (bridge) {
    auto deadline = engine::Clock::MonotonicNow() + std::chrono::milliseconds(timeoutMs);
    try {
      if (!StopBridge(bridge, deadline))
        ReportShutDown("the SDK's work did not end within " + std::to_string(timeoutMs) + " ms; " +
                       goingOn + " without waiting for the rest");
      bridge.Call("detachHost");
    } catch (const std::exception& e) {
      ReportShutDown(std::string("shutdown failed: ") + e.what());
    }
  }
  // The SDK sends nothing more; a call already under way is refused, and not reported.
  g_listeners.clear();
  g_catalogRequests.clear();
  g_bridge = JavaObject();
  g_initialized = false;
}

}  // namespace

const std::string& OrbitSdkBridge::BridgeClass() { return g_bridgeClass; }
void OrbitSdkBridge::SetBridgeClass(std::string className) { g_bridgeClass = std::move(className); }

JavaObject OrbitSdkBridge::BridgeObject() { return g_bridge; }

SdkEvent& OrbitSdkBridge::OnEvent() { return Handlers(); }

void OrbitSdkBridge::Emit(const std::string& event, const std::string& payloadJson) {
  Handlers().Emit(event, payloadJson);
}

bool OrbitSdkBridge::Initialize(const std::string& configJson) {
  if (g_initialized) return true;
  if (!MainThreadDispatcher::InitializeOnMainThread()) {
    engine::Debug::LogError("[OrbitSDK] Initialize must be called from the Host main thread.");
    return false;
  }
  try {
    JavaObject activity = engine::JavaActivity::Current();
    if (!g_bridge) g_bridge = JavaObject(g_bridgeClass);
    auto listener = std::make_shared<HostEventProxy>();
    g_listeners.push_back(listener);
    g_bridge.Call("attachHost", listener->Object());
    g_bridge.Call("initialize", activity, configJson);
    g_initialized = true;
    return true;
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("[OrbitSDK] init failed: ") + e.what());
    Emit("OnInitResult", Json::Object({"ok", false, "errorCode", "CONFIG_INVALID"}));
    return false;
  }
}

bool OrbitSdkBridge::InstallBuiltinUi() {
  return g_bridge && g_bridge.Call<bool>("installBuiltinUi");
}

void OrbitSdkBridge::Bootstrap() {
  if (g_bridge) g_bridge.Call("bootstrap");
}

void OrbitSdkBridge::LoginInteractive() {
  if (g_bridge) g_bridge.Call("loginInteractive");
}

void OrbitSdkBridge::AcceptLegalDocuments() {
  if (g_bridge) g_bridge.Call("acceptLegalDocuments");
}

bool OrbitSdkBridge::IsSignedIn() { return g_bridge && g_bridge.Call<bool>("isSignedIn"); }

std::string OrbitSdkBridge::GetUserId() {
  return g_bridge ? g_bridge.Call<std::string>("getUserId") : std::string();
}

std::string OrbitSdkBridge::GetDisplayName() {
  return g_bridge ? g_bridge.Call<std::string>("getDisplayName") : std::string();
}

void OrbitSdkBridge::StartPurchase(const std::string& productId) {
  if (g_bridge) g_bridge.Call("startPurchase", productId);
}

bool OrbitSdkBridge::StartConsumablePurchase(const std::string& productId,
                                             const std::string& clientPurchaseId) {
  if (!g_bridge || !g_initialized) return false;
  return g_bridge.Call<bool>("startConsumablePurchase", productId, clientPurchaseId);
}

void OrbitSdkBridge::RegisterConsumableProducts(const std::string& productsJson) {
  if (g_bridge) g_bridge.Call("registerConsumableProducts", productsJson);
}

bool OrbitSdkBridge::CanUsePayments() { return g_bridge && g_bridge.Call<bool>("canUsePayments"); }

std::string OrbitSdkBridge::GetLocalizedProductPrice(const std::string& productId) {
  return g_bridge ? g_bridge.Call<std::string>("getLocalizedProductPrice", productId)
                  : std::string();
}

void OrbitSdkBridge::FinishPurchase(const std::string& transactionKey, bool localHandled) {
  if (g_bridge) g_bridge.Call("finishPurchase", transactionKey, localHandled);
}

void OrbitSdkBridge::SetSnapshotProvider(std::shared_ptr<OrbitSdkSnapshotProvider> provider) {
  if (!g_bridge) return;
  auto proxy = std::make_shared<SnapshotProxy>(std::move(provider));
  g_listeners.push_back(proxy);
  g_bridge.Call("setSnapshotProvider", proxy->Object());
}

void OrbitSdkBridge::MarkCloudDirty(const std::string& reason) {
  if (g_bridge) g_bridge.Call("markCloudDirty", reason);
}

void OrbitSdkBridge::SaveCloudNow(const std::string& reason) {
  if (g_bridge) g_bridge.Call("saveCloudNow", reason);
}

bool OrbitSdkBridge::CheckpointCloudLocal() {
  return g_bridge && g_bridge.Call<bool>("checkpointCloudLocal");
}

std::string OrbitSdkBridge::GetCachedRemoteSnapshot() {
  if (!g_bridge) return "{}";
  return g_bridge.Call<std::optional<std::string>>("getCachedRemoteSnapshot").value_or("{}");
}

void OrbitSdkBridge::RedeemCode(const std::string& code) {
  if (g_bridge) g_bridge.Call("redeemCode", code);
}

void OrbitSdkBridge::TrackEvent(const std::string& name, const std::string& propertiesJson) {
  if (g_bridge) g_bridge.Call("trackEvent", name, propertiesJson);
}

void OrbitSdkBridge::FlushTelemetry() {
  if (g_bridge) g_bridge.Call("flushTelemetry");
}

void OrbitSdkBridge::RequestStoreCatalog(StoreCatalogCompleted completed) {
  if (!g_bridge) {
    AnswerNotReady(completed);
    return;
  }
  std::string requestId = NewRandomGuid();
  // Delivered on the main thread: the request is answered, so its callback is let go.
  auto delivered = [requestId, completed](const std::string& resultJson) {
    g_catalogRequests.erase(requestId);
    if (completed) completed(resultJson);
  };
  auto proxy = std::make_shared<StoreCatalogProxy>(requestId, std::move(delivered));
  try {
    g_bridge.Call("requestStoreCatalog", requestId, proxy->Object());
  } catch (const std::exception& e) {
    // Java did not take the request: it gets the not-ready answer, and only that one.
    engine::Debug::LogError(std::string("[OrbitSDK] requestStoreCatalog failed: ") + e.what());
    AnswerNotReady(completed);
    return;
  }
  g_catalogRequests.emplace(requestId, std::move(proxy));
}

bool OrbitSdkBridge::SignOut() { return g_bridge && g_bridge.Call<bool>("signOut"); }

bool OrbitSdkBridge::SignOutAndRestart() { return CallLoggingErrors("signOutAndRestart"); }

bool OrbitSdkBridge::RestartApplication() { return CallLoggingErrors("restartApplication"); }

void OrbitSdkBridge::RequestBootstrapExit(const std::string& reason) {
  if (g_bridge) g_bridge.Call("requestBootstrapExit", reason);
}

void OrbitSdkBridge::OnHostResume() {
  if (g_bridge) g_bridge.Call("onHostResume");
}

void OrbitSdkBridge::OnHostPause() {
  if (g_bridge) g_bridge.Call("onHostPause");
}

void OrbitSdkBridge::OnHostStop() {
  if (g_bridge) g_bridge.Call("onHostStop");
}

void OrbitSdkBridge::OnHostDestroy() {
  if (g_bridge) g_bridge.Call("onHostDestroy");
}

void OrbitSdkBridge::ResetForColdStart(int timeoutMs) {
  StopAndRelease(timeoutMs, "the new start goes on");
}

void OrbitSdkBridge::ShutDown(int timeoutMs) { StopAndRelease(timeoutMs, "the game ends"); }

}  // namespace sdk_bridge
