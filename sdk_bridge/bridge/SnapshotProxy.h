#pragma once
// The Java HostSnapshotProvider the bridge registers: each call blocks its Java thread while
// the game's provider does the work on the main thread, for at most the timeout. A timeout, or
// an empty snapshot, is an InvalidOperationError in Java; the provider's own errors reach Java
// as the dispatcher's "Host main-thread dispatch failed.". Work whose caller gave up is skipped.

#include <functional>
#include <memory>

#include "engine/java/JavaProxy.h"
#include "sdk_bridge/bridge/OrbitSdkSnapshotProvider.h"
#include "sdk_bridge/dispatch/MainThreadDispatcher.h"

namespace sdk_bridge {

class SnapshotProxy : public engine::JavaProxy {
 public:
  /// A proxy over `provider` whose calls wait at most `timeoutMilliseconds` each.
  explicit SnapshotProxy(std::shared_ptr<OrbitSdkSnapshotProvider> provider,
                         int timeoutMilliseconds = MainThreadDispatcher::MainThreadDispatchTimeoutMs);

 private:
  /// Runs `work` on the main thread; throws InvalidOperationError(timeoutMessage) on timeout.
  template <class R>
  R OnMainThread(std::function<R(OrbitSdkSnapshotProvider&)> work, const char* timeoutMessage) const;

  std::shared_ptr<OrbitSdkSnapshotProvider> _provider;
  int timeoutMilliseconds_;
};

}  // namespace sdk_bridge
