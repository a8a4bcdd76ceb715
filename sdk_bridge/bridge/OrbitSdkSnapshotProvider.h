#pragma once
// What the game gives the SDK for cloud copies of its profile. The SDK asks on its own threads;
// the bridge runs every call on the engine's main thread (SnapshotProxy).

#include <string>

namespace sdk_bridge {

class OrbitSdkSnapshotProvider {
 public:
  virtual ~OrbitSdkSnapshotProvider() = default;

  /// The current profile as snapshot JSON text. Main thread.
  virtual std::string BuildSnapshot() = 0;
  /// Replaces the local profile with a remote snapshot. Main thread.
  virtual void ApplySnapshot(const std::string& dataJson) = 0;
  /// Brings a snapshot of an older format up to date; the default returns it unchanged.
  virtual std::string MigrateSnapshot(const std::string& dataJson) { return dataJson; }
  /// True when the local profile holds data worth keeping; the default is false.
  virtual bool HasPersistableData(const std::string& /*dataJson*/) { return false; }
};

}  // namespace sdk_bridge
