// Cloud copies through the session's snapshot provider, called from an SDK thread as the SDK
// does: the snapshot is the save file's bytes, remote documents are taken whole or refused,
// and a provider serves only its live session and its first account.

#include "sdk_bridge/json/JSONObject.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using nlohmann::ordered_json;

// The provider is called on a Java thread but needs the main loop to run, so Call starts the
// request, steps frames until it is done and returns its outcome. Tests use it to compare
// snapshots with the save file and to see which session and account are served.
class ProfileProviderTest : public ServicesFixture {
 protected:
  /// One provider call from a Java thread while the main loop runs: (ok, value or error).
  std::pair<bool, std::string> Call(engine::JavaObject sdk, const std::string& method,
                                    engine::JavaValue first = nullptr,
                                    engine::JavaValue second = nullptr) {
    int ticket = sdk.Call<int>("startSnapshotCall", method, first, second);
    nlohmann::json outcome;
    EXPECT_TRUE(StepUntil([&] {
      // A wait of 0 only polls. Blocking here would stop the frames that the provider call depends
      // on.
      outcome = nlohmann::json::parse(
          sdk.Call<std::string>("awaitSnapshotCall", ticket, std::int64_t{0}));
      return outcome["done"].get<bool>();
    }));
    if (!outcome["ok"].get<bool>()) return {false, outcome["error"]};
    const auto& value = outcome["value"];
    // Strings come back raw so that snapshots can be compared byte for byte. Other values are
    // dumped, so a boolean reads as "true" or "false".
    return {true, value.is_string() ? value.get<std::string>() : value.dump()};
  }
  std::pair<bool, std::string> Call(const std::string& method, engine::JavaValue first = nullptr,
                                    engine::JavaValue second = nullptr) {
    return Call(Scripted(), method, first, second);
  }
};

TEST_F(ProfileProviderTest, TheSnapshotIsTheSaveFileAndIsStable) {
  StartReady();
  // Gives the file some content and uses up operation id 1 with its save request.
  Config::SetCoin(250);
  Scripted().Call("clearCalls");
  auto first = Call("buildSnapshot");
  auto second = Call("buildSnapshot");
  ASSERT_TRUE(first.first);
  EXPECT_EQ(first.second, SaveText());
  EXPECT_EQ(second.second, first.second);
  auto built = TelemetryNamed("host_cloud_snapshot_built");
  ASSERT_EQ(built.size(), 2u);
  ordered_json expected = {{"operation_id", 2},
                           {"schema_version", 1},
                           {"snapshot_bytes", first.second.size()},
                           {"snapshot_hash8", LumenSave::Digest(first.second).substr(0, 8)},
                           {"phase", "save"},
                           {"result", "built"}};
  // Telemetry is compared as text, so the order of the keys in the expected object matters too.
  EXPECT_EQ(built[0], expected.dump()) << "operation 1 was the coin change's save request";
  expected["operation_id"] = 3;
  EXPECT_EQ(built[1], expected.dump());

  EXPECT_EQ(Call("hasPersistableData", "{}").second, "false");
  // An empty document migrates to a new save for the signed-in account.
  EXPECT_EQ(Call("migrateSnapshot", "{}").second, LumenSave::Empty(Owner()).dump());
}

TEST_F(ProfileProviderTest, ARemoteDocumentIsTakenWholeOrRefused) {
  StartReady();
  Config::SetCoin(250);
  ordered_json remote = LumenSave::Empty(Owner());
  remote["walletAt"] = 5;
  remote["progress"]["coin"] = 900;
  remote["progress"]["CURR_LEVEL"] = 12;
  // Taken after the coin change, since an apply is accepted only against the exact bytes now on
  // disk. One added space is enough for the answer false.
  std::string local = SaveText();

  EXPECT_EQ(Call("tryApplySnapshot", local + " ", remote.dump()).second, "false")
      << "the local snapshot changed since the SDK read it";
  ordered_json foreign = remote;
  foreign["owner"] = Owner("player-b");
  // A document of another owner is an error, not a plain false as for a stale local copy.
  EXPECT_FALSE(Call("tryApplySnapshot", local, foreign.dump()).first);
  EXPECT_EQ(SaveText(), local);

  Scripted().Call("clearCalls");
  // Empties what SetCoin(250) recorded, so the checks below see only the effects of the apply.
  gains.clear();
  EXPECT_EQ(Call("tryApplySnapshot", local, remote.dump()).second, "true");
  EXPECT_EQ(SaveText(), remote.dump());
  // The running game's values must follow the file, or the next save could write the old 250 back.
  EXPECT_EQ(Config::currCoin, 900);
  EXPECT_EQ(Config::currLevel, 12);
  EXPECT_TRUE(gains.empty()) << "no coin gain for an applied copy";
  EXPECT_TRUE(TelemetryNamed("host_cloud_save_requested").empty());
  // Applying a cloud copy must not ask for a cloud save of that same copy.
  EXPECT_TRUE(Calls("saveCloudNow").empty());
  EXPECT_EQ(TelemetryNamed("host_cloud_merge_applied").size(), 1u);
}

TEST_F(ProfileProviderTest, AProviderServesOnlyItsLiveSessionAndFirstAccount) {
  LumenSdk& session = StartReady();
  EXPECT_TRUE(Call("buildSnapshot").first);
  SetUser("player-b");
  const std::string before = SaveText();
  EXPECT_FALSE(Call("buildSnapshot").first) << "another account signed in";
  EXPECT_EQ(LumenSave::Owner(), Owner()) << "the provider did not bind the other account";
  // The first user is restored so that the last refusal can only come from the ended session, not
  // from a wrong account.
  SetUser(kUser);
  // Kept before signing out because the bridge drops its reference to this object, while an SDK
  // thread could still hold it and call the old provider.
  engine::JavaObject oldSdk = Scripted();
  session.Logout();
  app.Step();
  EXPECT_FALSE(Call(oldSdk, "buildSnapshot").first) << "the session is gone";
  EXPECT_EQ(SaveText(), before);
  EXPECT_FALSE(LumenSave::Owner()) << "nothing was bound again";
}

}  // namespace
}  // namespace game
