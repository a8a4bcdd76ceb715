#include "sdk_bridge/bridge/SnapshotProxy.h"

#include <stdexcept>
#include <string>

#include "sdk_bridge/InvalidOperationError.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"

namespace sdk_bridge {
namespace {

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

std::string RequireSnapshot(std::string text, const char* emptyMessage) {
  if (IsBlank(text)) throw InvalidOperationError(emptyMessage);
  return text;
}

}  // namespace

SnapshotProxy::SnapshotProxy(std::shared_ptr<OrbitSdkSnapshotProvider> provider,
                             int timeoutMilliseconds)
    : JavaProxy({OrbitSdkBridge::BridgeClass() + "$HostSnapshotProvider"}),
      _provider(std::move(provider)),
      timeoutMilliseconds_(timeoutMilliseconds) {
  using engine::JavaArgs;
  using engine::JavaValue;
  // Called by Java on its own threads: String buildSnapshot().
  On("buildSnapshot", [this](const JavaArgs&) {
    std::string built = OnMainThread<std::string>(
        [](OrbitSdkSnapshotProvider& p) { return p.BuildSnapshot(); },
        "Host main-thread snapshot build timed out.");
    return JavaValue(RequireSnapshot(std::move(built), "Snapshot provider returned an empty snapshot."));
  });
  // Called by Java: String migrateSnapshot(String dataJson).
  On("migrateSnapshot", [this](const JavaArgs& args) {
    std::string data = args.at(0).As<std::string>();
    std::string migrated = OnMainThread<std::string>(
        [data](OrbitSdkSnapshotProvider& p) { return p.MigrateSnapshot(data); },
        "Host main-thread snapshot migration timed out.");
    return JavaValue(RequireSnapshot(std::move(migrated), "Snapshot migration returned an empty snapshot."));
  });
  // Called by Java: boolean tryApplySnapshot(String expectedLocalJson, String dataJson). Applies
  // only while the local snapshot is still exactly the one Java compared against.
  On("tryApplySnapshot", [this](const JavaArgs& args) {
    std::string expected = args.at(0).As<std::string>();
    std::string data = args.at(1).As<std::string>();
    return JavaValue(OnMainThread<bool>(
        [expected, data](OrbitSdkSnapshotProvider& p) {
          if (p.BuildSnapshot() != expected) return false;
          p.ApplySnapshot(data);
          return true;
        },
        "Host guarded snapshot apply timed out."));
  });
  // Called by Java: void applySnapshot(String dataJson).
  On("applySnapshot", [this](const JavaArgs& args) {
    std::string data = args.at(0).As<std::string>();
    OnMainThread<bool>(
        [data](OrbitSdkSnapshotProvider& p) {
          p.ApplySnapshot(data);
          return true;
        },
        "Host main-thread snapshot apply timed out.");
    return JavaValue();
  });
  // Called by Java: boolean hasPersistableData(String dataJson).
  On("hasPersistableData", [this](const JavaArgs& args) {
    std::string data = args.at(0).As<std::string>();
    return JavaValue(OnMainThread<bool>(
        [data](OrbitSdkSnapshotProvider& p) { return p.HasPersistableData(data); },
        "Host main-thread snapshot data check timed out."));
  });
}

template <class R>
R SnapshotProxy::OnMainThread(std::function<R(OrbitSdkSnapshotProvider&)> work,
                              const char* timeoutMessage) const {
  // Shared with the work item: after a timeout the item may still be running and must not
  // write into this frame.
  auto result = std::make_shared<R>();
  auto provider = _provider;
  bool finished = MainThreadDispatcher::TryEnqueueBlocking(
      [result, provider, work = std::move(work)] {
        if (!provider) throw std::logic_error("No snapshot provider was set.");
        *result = work(*provider);
      },
      timeoutMilliseconds_);
  if (!finished) throw InvalidOperationError(timeoutMessage);
  return *result;
}

}  // namespace sdk_bridge
