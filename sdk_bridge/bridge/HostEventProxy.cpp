/*
 * Receives the SDK's events from Java and queues them for the main thread, so the calling Java
 * thread doesn't wait for the game's handlers.
 */
#include "sdk_bridge/bridge/HostEventProxy.h"

#include <string>

#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {

HostEventProxy::HostEventProxy() : JavaProxy({OrbitSdkBridge::BridgeClass() + "$HostEventListener"}) {
  // Called by Java: void onHostEvent(String event, String payloadJson), on any thread.
  On("onHostEvent", [](const engine::JavaArgs& args) {
    // Both texts are extracted here and moved into the task, which may run after args is gone.
    std::string event = args.at(0).As<std::string>();
    std::string payload = args.at(1).As<std::string>();
    MainThreadDispatcher::Enqueue([event = std::move(event), payload = std::move(payload)] {
      OrbitSdkBridge::Emit(event, payload);
    });
    return engine::JavaValue();
  });
}

}  // namespace sdk_bridge
