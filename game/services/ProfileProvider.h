#pragma once
// The game's side of cloud copies: the SDK reads the bound profile document as snapshot text
// (the save file's exact bytes), checks and normalises remote documents, and installs one —
// taken whole or refused, never merged. A provider serves its session and the first account
// it bound for its whole life; every call first checks both ("Inactive profile", "Stale
// snapshot provider") and leaves the profile unchanged on any error. Main thread (the bridge
// runs every call there while the SDK's thread waits).

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "sdk_bridge/bridge/OrbitSdkSnapshotProvider.h"

namespace game {

class LumenSdk;

class ProfileProvider : public sdk_bridge::OrbitSdkSnapshotProvider {
 public:
  explicit ProfileProvider(engine::Ref<LumenSdk> session) : session_(std::move(session)) {}

  /// The bound document as compact text; sends "host_cloud_snapshot_built".
  std::string BuildSnapshot() override;
  /// Checks the remote document and installs it in place of the local one (caches reloaded,
  /// no cloud save requested); sends "host_cloud_merge_applied". Throws the store's error.
  void ApplySnapshot(const std::string& dataJson) override;
  /// The document checked for the current owner ("{}" gives a new one), as compact text.
  std::string MigrateSnapshot(const std::string& dataJson) override;
  /// Whether the document ("{}" counts as new) holds anything beyond a new player's state.
  bool HasPersistableData(const std::string& dataJson) override;

 private:
  // Checks that the session is live and the account unchanged, then binds the profile; returns
  // the live session.
  LumenSdk& Bind();

  engine::Ref<LumenSdk> session_;
  std::optional<std::string> boundOwner_;
};

}  // namespace game
