/*
 * Filters Java's catalogue answers by request id and forwards matching ones through the
 * main-thread dispatcher. The Java thread does not wait for the callback to run.
 */
#include "sdk_bridge/bridge/StoreCatalogProxy.h"

#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {

StoreCatalogProxy::StoreCatalogProxy(std::string requestId, StoreCatalogCompleted completed)
    : JavaProxy({OrbitSdkBridge::BridgeClass() + "$HostStoreCatalogCallback"}),
      _requestId(std::move(requestId)),
      _completed(std::move(completed)) {
  // Called by Java on any thread: void onStoreCatalogResult(String requestId, String resultJson).
  On("onStoreCatalogResult", [this](const engine::JavaArgs& args) {
    OnResult(args.at(0).As<std::string>(), args.at(1).As<std::string>());
    return engine::JavaValue();
  });
}

void StoreCatalogProxy::OnResult(const std::string& requestId, const std::string& resultJson) {
  if (requestId != _requestId) return;
  // The callback gets an empty JSON object rather than empty text.
  std::string result = resultJson.empty() ? "{}" : resultJson;
  // The work item holds its own copies and not `this`, so it stays valid if the proxy is destroyed
  // before the drain.
  if (_completed)
    MainThreadDispatcher::Enqueue(
        [completed = _completed, result = std::move(result)] { completed(result); });
}

}  // namespace sdk_bridge
