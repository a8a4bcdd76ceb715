/*
 * Answers the SDK's requests for the profile as text and takes such text back. Each public call
 * goes through Bind before it touches LumenSave, and incoming text is parsed against the current
 * owner. Only ApplySnapshot installs what it parsed; the migration and the progress check just
 * return a result.
 */
#include "game/services/ProfileProvider.h"

#include "game/profile/CompactWriter.h"
#include "game/profile/LumenSave.h"
#include "game/services/LumenSdk.h"
#include "sdk_bridge/InvalidOperationError.h"
#include "sdk_bridge/bridge/OrbitSdkBridge.h"

namespace game {

LumenSdk& ProfileProvider::Bind() {
  LumenSdk* session = session_.get();
  // Comparing with Instance also refuses a provider whose session was replaced but still exists.
  if (!session || session != LumenSdk::Instance.get() || session->Closing())
    throw sdk_bridge::InvalidOperationError("Inactive profile");
  std::string user = sdk_bridge::OrbitSdkBridge::GetUserId();
  if (boundOwner_ && *boundOwner_ != user)
    throw sdk_bridge::InvalidOperationError("Stale snapshot provider");
  session->BindProfile(user);
  // Recorded only once BindProfile has returned, so a bind that throws fixes no account.
  boundOwner_ = std::move(user);
  return *session;
}

std::string ProfileProvider::BuildSnapshot() {
  LumenSdk& session = Bind();
  std::string text = CompactWriter::Write(*LumenSave::Data());
  session.TrackSnapshot("host_cloud_snapshot_built", text, "save", "built");
  return text;
}

bool ProfileProvider::HasPersistableData(const std::string& dataJson) {
  Bind();
  return LumenSave::HasProgress(LumenSave::Parse(dataJson, *LumenSave::Owner(), true));
}

std::string ProfileProvider::MigrateSnapshot(const std::string& dataJson) {
  Bind();
  return CompactWriter::Write(LumenSave::Parse(dataJson, *LumenSave::Owner(), true));
}

void ProfileProvider::ApplySnapshot(const std::string& dataJson) {
  LumenSdk& session = Bind();
  // Parse finishes before Apply starts, so a document it rejects by throwing never reaches the
  // profile.
  LumenSave::Apply(LumenSave::Parse(dataJson, *LumenSave::Owner(), false));
  session.TrackSnapshot("host_cloud_merge_applied", dataJson, "initial_sync", "applied");
}

}  // namespace game
