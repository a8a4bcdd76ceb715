// Start-up of the services session: the boot from the configuration file, the failure overlay
// and its Retry, binding the profile at ready, the event handler's guards, telemetry, the
// application lifecycle and sign-out.

#include <filesystem>

#include "engine/io/Paths.h"
#include "game/session/LevelTelemetry.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using nlohmann::ordered_json;

class LumenSdkBootTest : public ServicesFixture {
 protected:
  std::vector<std::string> Methods() const { return MethodsOf(Scripted()); }
  // Takes the SDK object as a parameter so that the quit test can still read the calls once the
  // bridge has let go of it.
  static std::vector<std::string> MethodsOf(const engine::JavaObject& sdk) {
    std::vector<std::string> methods;
    for (const auto& call : nlohmann::json::parse(sdk.Call<std::string>("calls")))
      methods.push_back(call["method"]);
    return methods;
  }
};

TEST_F(LumenSdkBootTest, BootsOnceInOrderAndBindsAtReady) {
  LumenSdk& session = Start();
  // The whole list is compared, so an additional, missing or reordered boot call fails here.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"attachHost", "initialize", "installBuiltinUi",
                                                 "setSnapshotProvider", "bootstrap"}));
  EXPECT_TRUE(
      nlohmann::json::parse(std::string(Calls("initialize")[0][1])).contains("schemaVersion"))
      << "the configuration's text goes to the SDK as it is";
  EXPECT_EQ(LumenSdk::StartSession(), &session);
  // The boot runs over several steps, so a wrongly started second one would need these to show
  // itself.
  app.Step(3);
  EXPECT_EQ(CallCount("bootstrap"), 1) << "a second start must not boot again";
  EXPECT_EQ(session.gameObject().name(), "Vanta Lumen SDK");

  EXPECT_FALSE(session.Ready());
  Send("BootstrapReady", "{}");
  EXPECT_TRUE(session.Ready());
  EXPECT_EQ(LumenSave::Owner(), Owner());
  EXPECT_EQ(CallCount("requestStoreCatalog"), 1) << "the catalogue is refreshed at ready";
  Send("BootstrapReady", "{}");
  EXPECT_TRUE(session.Ready()) << "a repeated ready is harmless";
}

TEST_F(LumenSdkBootTest, AMissingConfigurationShowsTheOverlayAndRetryReadsTheFileAgain) {
  // The assets path now points at the temporary folder, which holds no configuration yet. The file
  // is copied there later, and only a Retry that reads the disk again can find it.
  engine::Paths::SetAssetsPath(data.path().string());
  LumenSdk* session = LumenSdk::StartSession();
  ASSERT_TRUE(StepUntil([&] { return session->StartupFailed(); }));
  EXPECT_EQ(session->FailureLabel(), "Unable to initialize game services.");
  EXPECT_TRUE(Scripted().IsNull()) << "nothing reached the SDK";

  std::filesystem::create_directories(data.path() / "StreamingAssets/config");
  std::filesystem::copy_file(ORCHARD_SOURCE_DIR
                             "/assets/StreamingAssets/config/orbsdk_direct_config.json",
                             data.path() / "StreamingAssets/config/orbsdk_direct_config.json");
  session->Retry();
  // Retry clears the failure at once, before any step. The same check after bootstrap shows that
  // the new boot did not fail in its turn.
  EXPECT_FALSE(session->StartupFailed());
  ASSERT_TRUE(StepUntil([&] { return !Scripted().IsNull() && CallCount("bootstrap") == 1; }));
  EXPECT_FALSE(session->StartupFailed());
}

// Every case boots twice on one bridge: once cleanly to get a scripted object, then with one step
// broken. The failure must show the same label whether the step throws or answers false, and Retry
// must complete the boot once the step works again.
TEST_F(LumenSdkBootTest, AnyErrorOfABootStepIsAStartUpFailureThatRetryRecoversFrom) {
  struct Case {
    const char* name;
    const char* method;
    bool fails;  // throws, else answers false
  };
  for (const Case& c : {Case{"screens not installed", "installBuiltinUi", false},
                        Case{"screens throw", "installBuiltinUi", true},
                        Case{"provider throws", "setSnapshotProvider", true},
                        Case{"bootstrap throws", "bootstrap", true}}) {
    SCOPED_TRACE(c.name);
    // The case before leaves the bridge attached. Without this reset the first boot would skip
    // Initialize, and the case would not start from a cold process.
    sdk_bridge::OrbitSdkBridge::ResetForColdStart();
    // The scripted object exists only once Initialize made it: prepare it by a first boot.
    LumenSdk* session = LumenSdk::StartSession();
    ASSERT_TRUE(StepUntil([&] { return !Scripted().IsNull() && CallCount("bootstrap") == 1; }));
    if (c.fails)
      SetFailure(c.method, "broken");
    else
      SetResult(c.method, "false");
    Scripted().Call("clearCalls");
    session->Retry();  // not failed yet: nothing happens
    EXPECT_EQ(CallCount("initialize"), 0);
    // Boot again as a retry would after a failure.
    engine::Destroy(&session->gameObject());
    // The step completes the destroy. StartSession returns a session that already exists, so the
    // new boot needs the old one gone.
    app.Step();
    session = LumenSdk::StartSession();
    ASSERT_TRUE(StepUntil([&] { return session->StartupFailed(); }));
    EXPECT_EQ(session->FailureLabel(), "Unable to initialize game services.");
    EXPECT_EQ(CallCount("initialize"), 0) << "an attached bridge passes Initialize at once";

    ClearFailure(c.method);
    // Results are given as JSON text. The installer must answer true again, as false is itself a
    // failure, while the other methods go back to null.
    SetResult(c.method, c.method == std::string("installBuiltinUi") ? "true" : "null");
    // With the record emptied, the bootstrap count below belongs to the retry alone, even in the
    // case where bootstrap itself was the call that threw.
    Scripted().Call("clearCalls");
    session->Retry();
    ASSERT_TRUE(StepUntil([&] { return CallCount("bootstrap") == 1; }));
    EXPECT_FALSE(session->StartupFailed());
    engine::Destroy(&session->gameObject());
    app.Step();
  }
}

TEST_F(LumenSdkBootTest, AProfileThatCannotBeBoundLeavesTheFileAloneAndShowsTheOverlay) {
  ordered_json corrupt = LumenSave::Empty(Owner());
  // The member holds text that is not a valid time, so the document parses as JSON but is refused
  // as a save.
  corrupt["walletAt"] = "yesterday";
  WriteSave(corrupt.dump());
  const std::string before = SaveText();

  LumenSdk& session = Start();
  Send("BootstrapReady", "{}");
  EXPECT_FALSE(session.Ready());
  EXPECT_TRUE(session.StartupFailed());
  EXPECT_EQ(session.FailureLabel(), "Unable to load your saved game.");
  EXPECT_EQ(SaveText(), before) << "the file must stay byte-identical";
  // No owner is bound after the refusal, so level events are dropped and buying is off until a
  // retry succeeds.
  EXPECT_FALSE(LumenSave::Owner());
  LumenSdk::TrackLevel("level_start", 1);
  EXPECT_TRUE(TelemetryNamed("level_start").empty());
  EXPECT_FALSE(session.CanBuy());

  // The file is replaced on disk while the overlay is up, so the retry has to read it again.
  // Unlike a failed boot, this failure came after bootstrap, and only the ready steps are
  // repeated.
  WriteSave(LumenSave::Empty(Owner()).dump());
  session.Retry();
  EXPECT_TRUE(session.Ready()) << "Retry runs the ready steps again";
  EXPECT_FALSE(session.StartupFailed());
  EXPECT_EQ(CallCount("bootstrap"), 1) << "the SDK is up: no second boot";
  LumenSdk::TrackLevel("level_start", 1);
  // A single event is expected although two were tracked: the one sent while no profile was bound
  // is lost, not held back until the retry.
  EXPECT_EQ(TelemetryNamed("level_start"), std::vector<std::string>{R"({"level":1})"});
}

TEST_F(LumenSdkBootTest, NoSignedInUserShowsTheSignInFailure) {
  for (const char* answer : {"\"\"", "null"}) {
    SCOPED_TRACE(answer);
    LumenSdk& session = Start();
    SetResult("getUserId", answer);
    Send("BootstrapReady", "{}");
    EXPECT_FALSE(session.Ready());
    EXPECT_EQ(session.FailureLabel(), "Unable to sign in.");
    // No profile file may be created when there is no user to own it. The folder itself may exist,
    // provided it is empty.
    EXPECT_FALSE(std::filesystem::exists(data.path() / "profiles") &&
                 !std::filesystem::is_empty(data.path() / "profiles"));
    // Retry now meets an exception instead of an empty answer. It must stay in the failed state
    // and not let the error escape.
    SetFailure("getUserId", "SDK gone");
    session.Retry();
    EXPECT_FALSE(session.Ready());
    EXPECT_TRUE(session.StartupFailed());
    ClearFailure("getUserId");
    // The user and the session are put back so that the second answer starts from a fresh session.
    SetUser(kUser);
    engine::Destroy(&session.gameObject());
    app.Step();
  }
}

TEST_F(LumenSdkBootTest, EventsAreIgnoredWhileClosingAndBadPayloadsDoNothing) {
  LumenSdk& session = Start();
  // An array is valid JSON, so this gets past the parser and fails only on its shape. The session
  // logs the error and keeps handling the events that follow.
  Send("BootstrapReady", "[1,2]");
  EXPECT_FALSE(session.Ready()) << "a payload that is not an object makes the event do nothing";
  EXPECT_TRUE(log.Contains("[OrbitSDK] handler error"));
  Send("LoginStateChanged", R"({"state":"signed_out"})");
  EXPECT_FALSE(LumenSave::Owner());
  // A sign-in event binds the profile by itself, even though no valid ready event has arrived yet.
  Send("LoginStateChanged", R"({"state":"signed_in"})");
  EXPECT_EQ(LumenSave::Owner(), Owner());
  Send("SomethingElse", "{}");

  Send("BootstrapReady", "{}");
  SetResult("signOut", "false");
  // The SDK refuses the sign-out and still reports a user, so the session must stay ready and open
  // and tell the player once.
  SetResult("isSignedIn", "true");
  ClearNotices();
  session.Logout();
  EXPECT_TRUE(session.Ready());
  EXPECT_FALSE(session.Closing());
  EXPECT_EQ(NoticeCount("Unable to log out. Please try again"), 1);
  SetFailure("signOut", "SDK gone");
  // Emptied again so that the single notice counted below comes from the sign-out that throws.
  ClearNotices();
  session.Logout();
  EXPECT_FALSE(session.Closing()) << "a sign-out error counts as refused";
  EXPECT_EQ(NoticeCount("Unable to log out. Please try again"), 1);
}

TEST_F(LumenSdkBootTest, ABindToAnotherAccountReloadsTheCaches) {
  ordered_json b = LumenSave::Empty(Owner("player-b"));
  b["progress"]["coin"] = 40;
  b["progress"]["CURR_LEVEL"] = 7;
  WriteSave(b.dump(), "player-b");
  StartReady();
  Config::SetCoin(300);
  // Taken after the first account's coins reach 300, so any later write to the wrong file would
  // show up as a difference.
  const std::string aFile = SaveText();

  SetUser("player-b");
  Send("LoginStateChanged", R"({"state":"signed_in","userId":"player-b"})");
  EXPECT_EQ(LumenSave::Owner(), Owner("player-b"));
  // The cached coins must drop from 300 to 40 with the bind. If they stayed, the gain of 5 below
  // would store 305 in the second account's file instead of 45.
  EXPECT_EQ(Config::currCoin, 40);
  EXPECT_EQ(Config::currLevel, 7);
  Config::SetCoin(Config::currCoin + 5);
  EXPECT_EQ(LumenSave::GetInt("coin", 0), 45);
  EXPECT_EQ(SaveText(), aFile) << "the first account's file is untouched";
}

TEST_F(LumenSdkBootTest, TelemetryMembersInOrderWithConsecutiveOperationIds) {
  // Called before any session exists, and again below before ready. Neither call may fail, and
  // neither event may appear later.
  LumenSdk::TrackLevel("level_start", 3);
  Start();
  LumenSdk::TrackLevel("level_start", 3);
  EXPECT_TRUE(TelemetryNamed("level_start").empty()) << "dropped before ready, never queued";
  // Cloud sync events are reported even before ready, unlike level events. Only three members are
  // forwarded, so x is dropped; state goes out as result with its JSON type kept, which leaves 7 a
  // number, and a missing error code becomes null.
  Send("CloudSyncStateChanged",
       R"({"phase":"initial_sync","state":"applied","errorCode":"","x":1})");
  Send("CloudSyncStateChanged", R"({"phase":"save","state":7})");
  Send("BootstrapReady", "{}");
  game::TrackLevel("level_complete", 3);  // as the game scene sends it, through the hook
  Config::SetCoin(150);
  // The second save throws after its request was reported. That is why operation 2 still appears
  // in the telemetry and the coins stay at 160.
  SetFailure("saveCloudNow", "offline");
  Config::SetCoin(160);
  EXPECT_EQ(Coins(), 160) << "a failing cloud save never undoes the change";

  EXPECT_EQ(
      TelemetryNamed("host_cloud_sync_state"),
      (std::vector<std::string>{R"({"phase":"initial_sync","result":"applied","error_code":""})",
                                R"({"phase":"save","result":7,"error_code":null})"}));
  EXPECT_EQ(TelemetryNamed("level_complete"), std::vector<std::string>{R"({"level":3})"});
  EXPECT_EQ(TelemetryNamed("host_cloud_save_requested"),
            (std::vector<std::string>{
                R"({"operation_id":1,"phase":"save","reason":"progress","result":"requested"})",
                R"({"operation_id":2,"phase":"save","reason":"progress","result":"requested"})"}));
  EXPECT_TRUE(log.Contains("cloud save failed"));
}

// A minimal shop screen that registers itself as the current one and counts as open while it is
// active. It releases the registration on destroy so that the shared instance does not outlive it.
struct OpenShop : engine::Component, CoinShopScreen {
  bool IsOpen() const override { return isActiveAndEnabled(); }
  void Awake() override { CoinShopScreen::instance.Claim(this); }
  void OnDestroy() override { CoinShopScreen::instance.Release(this); }
};

TEST_F(LumenSdkBootTest, PauseResumeAndQuitReachTheSdk) {
  StartReady();
  // The catalogue fetch begun at ready is waited for and answered by its request id, so that no
  // fetch is still running when the timing below starts.
  ASSERT_TRUE(StepUntil([&] { return Scripted().Call<int>("catalogRequestCount") == 1; }));
  Scripted().Call("answerCatalog", 0, Scripted().Call<std::string>("catalogRequestId", 0),
                  std::string(R"({"httpStatus":404,"code":1,"data":{},"error_code":"X"})"));
  app.Step(2);  // the fetch ends without a retry
  Scripted().Call("clearCalls");

  app.engine().QueueFocus(false);
  app.Step();
  EXPECT_TRUE(Calls("onHostPause").empty()) << "focus loss is not the background";
  app.engine().QueuePause(true);
  app.Step();
  ASSERT_EQ(Calls("saveCloudNow").size(), 1u);
  EXPECT_EQ(Calls("saveCloudNow")[0][0], "background");
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(CallCount("onHostResume"), 1);

  engine::GameObject::Create("shop")->AddComponent<OpenShop>();
  // The wait is measured from the start of the last fetch, and the one that ended in 404 counts.
  // The two long waits add up to 59.95 s; the single steps around them, which also pass time,
  // carry the second resume just over 60 s while the first stays under it.
  app.StepSeconds(58.75);  // just under 59 s since the fetch began
  app.engine().QueuePause(true);
  app.Step();
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(CallCount("requestStoreCatalog"), 0) << "59 s after the last fetch: no refresh";
  app.StepSeconds(1.2);  // just over 60 s
  app.engine().QueuePause(true);
  // The refresh is tied to a resume, so time alone is not enough and each check needs its own
  // pause and resume.
  app.Step();
  app.engine().QueuePause(false);
  app.Step();
  EXPECT_EQ(CallCount("requestStoreCatalog"), 1) << "60 s after: the open shop refreshes";

  Scripted().Call("clearCalls");
  // Kept before the shutdown because the recorded calls can no longer be reached through the
  // bridge afterwards.
  engine::JavaObject sdk = Scripted();  // the bridge forgets it once the SDK has stopped
  app.engine().Shutdown();
  // The quit passes through pause, stop and destroy although the game was in the foreground. The
  // host is detached last, after the SDK's shutdown has been awaited.
  EXPECT_EQ(MethodsOf(sdk), (std::vector<std::string>{"onHostPause", "onHostStop", "onHostDestroy",
                                                      "shutdown", "awaitShutdown", "detachHost"}))
      << "the quit reaches the SDK, then the SDK stops before the game is torn down";
  EXPECT_TRUE(sdk_bridge::OrbitSdkBridge::BridgeObject().IsNull());
}

}  // namespace
}  // namespace game
