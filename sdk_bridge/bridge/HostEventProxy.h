#pragma once
// The Java HostEventListener the bridge attaches: each onHostEvent(event, payloadJson), on any
// Java thread, is posted to the main thread and emitted there to the bridge's handlers.

#include "engine/java/JavaProxy.h"

namespace sdk_bridge {

class HostEventProxy : public engine::JavaProxy {
 public:
  HostEventProxy();
};

}  // namespace sdk_bridge
