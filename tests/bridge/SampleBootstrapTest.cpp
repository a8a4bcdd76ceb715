// The sample host: start-up from the configuration file, purchase handling with its once-only
// ledger, lifecycle notices, log-out, and the store-catalogue helpers; against the scripted
// bridge, and one whole session against the stand-in SDK.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/StreamingAssetRequests.h"
#include "sdk_bridge/sample/SampleBootstrap.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

using engine::PlayerPrefs;

class SampleBootstrapTest : public BridgeFixture {
 protected:
  // The bridge class is a parameter so that a derived fixture can run the same helpers against
  // another SDK class.
  explicit SampleBootstrapTest(std::string bridgeClass = kScriptedBridgeClass)
      : BridgeFixture(std::move(bridgeClass)) {}

  // Only creates the object and its component. The start itself goes on over later frames, so a
  // test that needs the SDK has to step afterwards.
  SampleBootstrap* Place() {
    return engine::GameObject::Create("Host")->AddComponent<SampleBootstrap>();
  }

  /// Places the host and steps until the SDK was asked to bootstrap.
  SampleBootstrap* PlaceAndStart() {
    SampleBootstrap* host = Place();
    // IsNull comes first because there is no bridge object to ask for its calls until the host has
    // initialised the SDK. "bootstrap" is the last call of the start, so the others are recorded
    // by then.
    EXPECT_TRUE(StepUntil([&] { return !Scripted().IsNull() && CallCount("bootstrap") > 0; }));
    return host;
  }

  std::vector<std::string> Methods() const { return MethodsOf(Scripted()); }
  // Takes the object as an argument so that its calls can still be read after the bridge has let
  // go of it.
  static std::vector<std::string> MethodsOf(const engine::JavaObject& sdk) {
    std::vector<std::string> methods;
    // The calls arrive as the text of a JSON array with one object per call, in the order they
    // were made.
    JSONObject calls(sdk.Call<std::string>("calls"));
    for (const auto& call : calls.Children())
      methods.push_back(call->GetField("method")->str().value_or(""));
    return methods;
  }

  // Steps one frame after sending, so a test can check the effects as soon as this returns.
  void Send(const std::string& event, const std::string& payload) {
    Scripted().Call("sendEvent", event, payload);
    app.Step();
  }

  // Captures from before the host is placed until the test ends. A line found by Contains may
  // therefore stem from any earlier step of the same test.
  engine::ScopedLogCapture log;
};

TEST_F(SampleBootstrapTest, StartsTheSdkFromTheConfigurationFile) {
  PlaceAndStart();
  // Compares the whole list, so an extra call or another order fails too: the host is attached
  // first, and the snapshot provider is in place before bootstrap.
  EXPECT_EQ(Methods(), (std::vector<std::string>{"attachHost", "initialize", "installBuiltinUi",
                                                 "setSnapshotProvider", "bootstrap"}));
  // The arguments are a JSON array, and the second one is a string that itself holds JSON, hence
  // the second parse.
  JSONObject args(LastArgs("initialize"));
  EXPECT_TRUE(JSONObject(args[1]->str().value_or("")).HasField("schemaVersion"))
      << "the file's text is passed as it is";
  Send("BootstrapReady", "{}");
  EXPECT_TRUE(log.Contains("[OrbitSDK] ready: scripted-user", engine::LogLevel::Info));
  Send("BootstrapExitRequested", "{}");
  EXPECT_TRUE(log.Contains("[OrbitSDK] exit requested — host decides the action"));
}

TEST_F(SampleBootstrapTest, ForwardsTheApplicationLifecycle) {
  PlaceAndStart();
  // Drops the calls of the start, so the expected list below begins with the loss of focus.
  Scripted().Call("clearCalls");
  app.engine().QueueFocus(false);
  app.Step();
  app.engine().QueuePause(true);
  app.Step();
  app.engine().QueuePause(false);
  app.Step();
  engine::JavaObject sdk = Scripted();  // the bridge forgets it once the SDK has stopped
  app.engine().Shutdown();
  // Losing focus gives the first onHostPause, pausing gives onHostPause and onHostStop, and
  // resuming gives onHostResume. The engine's shutdown accounts for the rest: the host goes
  // through pause, stop and destroy before the SDK is shut down, and it is detached only after the
  // wait for the SDK's end.
  EXPECT_EQ(MethodsOf(sdk),
            (std::vector<std::string>{"onHostPause", "onHostPause", "onHostStop", "onHostResume",
                                      "onHostPause", "onHostStop", "onHostDestroy", "shutdown",
                                      "awaitShutdown", "detachHost"}));
}

TEST_F(SampleBootstrapTest, GrantsEachPurchaseOnceAndAcknowledgesRepeats) {
  PlaceAndStart();
  const std::string verified = R"({"transactionKey":"tx-1","rewardJson":"{\"gold\":50}"})";
  Send("PurchaseVerified", verified);
  // A fresh profile holds 120 coins, so a reward of 50 makes 170.
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 170);
  EXPECT_EQ(LastArgs("finishPurchase"), R"(["tx-1",true])");
  EXPECT_EQ(LastArgs("saveCloudNow"), R"(["purchase_result"])");
  EXPECT_TRUE(log.Contains(R"([OrbitSDK] grant reward handled=True: {"gold":50})"));

  // The same key arrives again. It is acknowledged a second time, but the coins stay at 170 and no
  // further save is asked for.
  Send("PurchaseVerified", verified);
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 170);
  EXPECT_EQ(CallCount("finishPurchase"), 2);
  EXPECT_EQ(CallCount("saveCloudNow"), 1) << "a repeat is only acknowledged";

  Send("PurchaseVerified", R"({"transactionKey":"tx-2","rewardJson":"{}"})");
  EXPECT_EQ(LastArgs("finishPurchase"), R"(["tx-2",true])") << "no gold: still processed";

  // Without a key the grant could not be recorded as done, so the reward is refused: the 9 gold
  // are not added, and finishPurchase stays at the three calls made for tx-1, its repeat and tx-2.
  Send("PurchaseVerified", R"({"rewardJson":"{\"gold\":9}"})");
  EXPECT_TRUE(log.Contains(R"([OrbitSDK] grant reward handled=False: {"gold":9})"));
  EXPECT_EQ(CallCount("finishPurchase"), 3) << "a purchase without a key is not acknowledged";

  // Server grants are acknowledged by key but leave the local wallet alone: at the end the coins
  // are still 170, although this projection names 5.
  Send("ServerGrantResult",
       R"({"transactionKey":"tx-3","grantId":"g-1","projection":{"coins":5}})");
  EXPECT_TRUE(log.Contains(R"([OrbitSDK] refresh projection: {"coins":5})"));
  Send("ServerGrantResult", R"({"transactionKey":"tx-4","grantId":"g-1"})");
  EXPECT_EQ(LastArgs("finishPurchase"), R"(["tx-4",true])");
  EXPECT_EQ(CallCount("saveCloudNow"), 3);
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 170);
}

TEST_F(SampleBootstrapTest, AfterARestartTheStoredLedgerStopsASecondGrant) {
  SampleBootstrap* first = PlaceAndStart();
  Send("PurchaseVerified", R"({"transactionKey":"tx-1","rewardJson":"{\"gold\":50}"})");
  engine::Destroy(&first->gameObject());
  // Runs a frame so that the first host is gone before the second one is placed.
  app.Step();

  Place();  // a new run: its in-memory ledger is empty
  // The call record spans both hosts here, so the second start shows as a count of 2. Waiting for
  // a count above 0 would succeed at once, before the new host had started.
  ASSERT_TRUE(StepUntil([&] { return CallCount("bootstrap") == 2; }));
  Send("PurchaseVerified", R"({"transactionKey":"tx-1","rewardJson":"{\"gold\":50}"})");
  // A second grant would give 220. The repeat is still acknowledged, which brings finishPurchase
  // to 2.
  EXPECT_EQ(PlayerPrefs::GetInt("orbsdk_sample.coins"), 170);
  EXPECT_EQ(CallCount("finishPurchase"), 2);
}

TEST_F(SampleBootstrapTest, LogOutKeepsASignedInAccountOrStartsAgain) {
  SampleBootstrap* host = PlaceAndStart();
  // At this point the SDK has not been told to report a signed-out user, so the request only logs
  // a warning and the session goes on.
  host->RequestLogout();
  EXPECT_TRUE(log.Contains("[OrbitSDK] sign out failed; the current account is kept",
                           engine::LogLevel::Warning));

  // Keeps the old object for the comparison below, since the bridge drops its own reference during
  // the log-out.
  engine::JavaObject before = Scripted();
  before.Call("setResult", "isSignedIn", "false");
  host->RequestLogout();
  // The old object is released within RequestLogout itself, while the new one appears only over
  // the following frames.
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().IsNull());
  // The new object has its own call record, so its first bootstrap counts as 1 and not 2.
  ASSERT_TRUE(StepUntil([&] { return !Scripted().IsNull() && CallCount("bootstrap") == 1; }));
  EXPECT_FALSE(Scripted().SameObject(before));

  Send("BootstrapReady", "{}");
  // Counts the lines instead of using Contains, because a subscription left over from before the
  // log-out would log the same line a second time.
  int ready = 0;
  for (const auto& line : log.Lines()) ready += line.text.starts_with("[OrbitSDK] ready: ");
  EXPECT_EQ(ready, 1) << "the old subscription is gone";

  // When the SDK answers that it restarts the process, the host must not begin a cold start of its
  // own, so the bridge object stays.
  Scripted().Call("setResult", "signOutAndRestart", "true");
  host->RequestLogout();
  EXPECT_FALSE(OrbitSdkBridge::BridgeObject().IsNull()) << "the SDK restarts the process";
}

TEST_F(SampleBootstrapTest, AConfigurationThatTakesTooLongAbortsTheStart) {
  // A read that blocks until released; shared with the reader thread, which may outlive the test.
  struct Gate {
    std::mutex mutex;
    std::condition_variable released;
    bool open = false;
  };
  auto gate = std::make_shared<Gate>();
  // The lambda holds its own reference to the gate, which keeps the mutex and the condition
  // variable alive for a reader thread that is still waiting when the test returns.
  engine::StreamingAssetRequests::Current().SetReader([gate](const std::string&) {
    std::unique_lock lock(gate->mutex);
    gate->released.wait(lock, [&] { return gate->open; });
    return engine::StreamingAssetRequests::ReadResult{"{}", ""};
  });
  Place();
  // Checks both sides of the limit: after 4.9 s the host still waits, and after 5.1 s in all it
  // has given up.
  app.StepSeconds(4.9);
  EXPECT_FALSE(log.Contains("[OrbitSDK] config load timed out; aborting bootstrap"));
  app.StepSeconds(0.2);
  EXPECT_TRUE(log.Contains("[OrbitSDK] config load timed out; aborting bootstrap",
                           engine::LogLevel::Error));
  {
    // The flag changes under the mutex, so the reader cannot test it, find it closed and then miss
    // the notification. A reader that gets there later sees it open and does not wait.
    std::lock_guard lock(gate->mutex);
    gate->open = true;
  }
  gate->released.notify_all();
  // Gives the late result a few frames to arrive. It carries valid JSON, so only the earlier abort
  // keeps it from starting the SDK.
  app.Step(3);
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().IsNull()) << "nothing was initialised";
}

TEST_F(SampleBootstrapTest, AnUnreadableConfigurationIsReported) {
  engine::StreamingAssetRequests::Current().SetReader([](const std::string&) {
    // A missing text marks the failure, and the second member is the reason that ends up in the
    // log line.
    return engine::StreamingAssetRequests::ReadResult{std::nullopt, "no such file"};
  });
  Place();
  EXPECT_TRUE(StepUntil([&] {
    return log.Contains("[OrbitSDK] config load failed: no such file", engine::LogLevel::Error);
  }));
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().IsNull());
}

class SampleBootstrapStandInTest : public SampleBootstrapTest {
 protected:
  SampleBootstrapStandInTest() : SampleBootstrapTest("org.orchardtrio.orbit.OrbitBridge") {}

  // Steps until a ready line appears that differs from the one returned last, and returns the user
  // named in it. The log keeps old lines, so without lastReady_ a second call would return the
  // first user again. If no new line appears, the result is empty; the same user getting ready
  // again counts as no new line.
  std::string ReadyUser() {
    std::string user;
    StepUntil([&] {
      for (const auto& line : log.Lines())
        if (line.text.starts_with("[OrbitSDK] ready: ") && line.text != lastReady_)
          user = line.text;
      return !user.empty();
    });
    lastReady_ = user;
    // Cuts off the prefix, so "[OrbitSDK] ready: abc" gives "abc". The min keeps the start within
    // the text: for an empty one it is 0, where the full prefix length would make substr throw.
    return user.substr(std::min(user.size(), std::string("[OrbitSDK] ready: ").size()));
  }

 private:
  std::string lastReady_;
};

TEST_F(SampleBootstrapStandInTest, AWholeSession) {
  SampleBootstrap* host = Place();
  std::string firstUser = ReadyUser();
  ASSERT_FALSE(firstUser.empty());

  ASSERT_TRUE(OrbitSdkBridge::StartConsumablePurchase("coins_300", "cp-1"));
  // The reward is an empty object: no gold to add, yet the purchase counts as handled and its key
  // is recorded.
  ASSERT_TRUE(StepUntil([&] { return log.Contains("[OrbitSDK] grant reward handled=True: {}"); }));
  auto processed = SampleSnapshotProvider::ReadList(SampleSnapshotProvider::KeyTransactions);
  // Must stop the test on failure, because processed[0] is read below.
  ASSERT_EQ(processed.size(), 1u);

  // The purchase asked for a cloud save: the SDK builds the snapshot through the proxy.
  std::filesystem::path cloud = data.path() / "orbit-sdk" / "cloud";
  EXPECT_TRUE(StepUntil([&] {
    // The directory may not exist until the first save is written, and iterating over a missing
    // one would throw. Returning false just tries again after the next step.
    if (!std::filesystem::is_directory(cloud)) return false;
    for (const auto& file : std::filesystem::recursive_directory_iterator(cloud)) {
      if (!file.is_regular_file()) continue;
      std::ifstream in(file.path());
      std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Searches the raw text of each file, so the check does not depend on how the cloud copies
      // are named or laid out.
      if (text.find(processed[0]) != std::string::npos) return true;
    }
    return false;
  })) << "no cloud copy holds the transaction";

  host->RequestLogout();
  std::string secondUser = ReadyUser();
  EXPECT_FALSE(secondUser.empty());
  EXPECT_NE(secondUser, firstUser) << "a new guest after signing out";
}

TEST_F(SampleBootstrapTest, CatalogueTextIsRecognised) {
  // A catalogue is an object whose "products" is an array. The rejected texts are a blank, an
  // object in place of the array, a catalogue wrapped in an array, and malformed JSON with a
  // trailing comma.
  EXPECT_TRUE(SampleBootstrap::IsStoreCatalogJson(R"({"products":[]})"));
  EXPECT_FALSE(SampleBootstrap::IsStoreCatalogJson(" "));
  EXPECT_FALSE(SampleBootstrap::IsStoreCatalogJson(R"({"products":{}})"));
  EXPECT_FALSE(SampleBootstrap::IsStoreCatalogJson(R"([{"products":[]}])"));
  EXPECT_FALSE(SampleBootstrap::IsStoreCatalogJson(R"({"products":[1,]})"));
}

TEST_F(SampleBootstrapTest, EnabledConsumablesAreRegisteredAndABadEntryRejectsAll) {
  // The catalogue helpers are static and need no host, only an initialised bridge to register
  // with.
  ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
  // Of the four entries two remain: the first has no "enabled" member and counts as enabled,
  // no_ads is not consumable, and old is switched off. Skipping such entries is not an error, so
  // the result is true.
  EXPECT_TRUE(SampleBootstrap::RegisterConsumableProductsFromCatalog(
      R"({"products":[{"productId":"coins_\"300","productKind":"consumable"},)"
      R"({"productId":"no_ads","productKind":"non_consumable"},)"
      R"({"productId":"old","productKind":"consumable","enabled":false},)"
      R"({"productId":"coins_1000","productKind":"consumable","enabled":true}]})"));
  // The product list is JSON text inside a JSON array of arguments, so its quotes are escaped
  // twice: the quote in coins_"300 becomes \" in the list and \\\" here. Only the id and the kind
  // are passed on; "enabled" is left out.
  EXPECT_EQ(LastArgs("registerConsumableProducts"),
            R"(["[{\"productId\":\"coins_\\\"300\",\"productKind\":\"consumable\"},)"
            R"({\"productId\":\"coins_1000\",\"productKind\":\"consumable\"}]"])");

  // An empty text is a valid way to say "no products": it registers an empty list instead of being
  // rejected.
  EXPECT_TRUE(SampleBootstrap::RegisterConsumableProductsFromCatalog(""));
  EXPECT_EQ(LastArgs("registerConsumableProducts"), R"(["[]"])");

  // An unknown kind, a missing id, an empty id, and a number after a valid entry.
  for (const char* bad : {R"({"products":[{"productId":"vip","productKind":"subscription"}]})",
                          R"({"products":[{"productKind":"consumable"}]})",
                          R"({"products":[{"productId":"","productKind":"consumable"}]})",
                          R"({"products":[{"productId":"x","productKind":"consumable"},7]})"}) {
    EXPECT_FALSE(SampleBootstrap::RegisterConsumableProductsFromCatalog(bad)) << bad;
  }
  // Still the two calls from above. The valid product "x" was not registered either, so a rejected
  // catalogue changes nothing, not even in part.
  EXPECT_EQ(CallCount("registerConsumableProducts"), 2);
  EXPECT_TRUE(
      log.Contains("[OrbitSDK] store snapshot rejected; keeping the previous catalog: invalid "
                   "store product entry",
                   engine::LogLevel::Warning));
}

TEST_F(SampleBootstrapTest, CatalogueSnapshotsFallBackToTheCacheThenTheLocalCatalogue) {
  ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
  const std::string remote = R"({"products":[{"productId":"remote","productKind":"consumable"}]})";
  const std::string local = R"({"products":[{"productId":"local","productKind":"consumable"}]})";
  // Unpacks the first product of the last registration: the first argument is a string, which is
  // parsed again as the product array.
  auto registered = [&] {
    return JSONObject(JSONObject(LastArgs("registerConsumableProducts"))[0]->str().value_or(""))[0];
  };

  // With no remote text and nothing cached yet, the local catalogue is all that is left.
  EXPECT_TRUE(SampleBootstrap::ApplyStoreCatalogSnapshot("", local));
  EXPECT_EQ(registered()->GetField("productId")->str(), "local");

  EXPECT_TRUE(SampleBootstrap::ApplyStoreCatalogSnapshot(remote, local));
  EXPECT_EQ(registered()->GetField("productId")->str(), "remote");
  // Reads the preferences back from storage, so the check fails if the cache was only set in
  // memory.
  PlayerPrefs::Reload();
  EXPECT_EQ(PlayerPrefs::GetString(SampleBootstrap::StoreCatalogCacheKey), remote)
      << "cached and saved";

  // Well-formed JSON without "products", such as an error reply, is not taken as a catalogue and
  // does not replace the cached one.
  EXPECT_TRUE(SampleBootstrap::ApplyStoreCatalogSnapshot("{\"httpStatus\":500}", local));
  EXPECT_EQ(registered()->GetField("productId")->str(), "remote") << "the cache beats the fallback";

  PlayerPrefs::DeleteKey(SampleBootstrap::StoreCatalogCacheKey);
  // With no cache and an unusable fallback, the call still succeeds and registers an empty list.
  EXPECT_TRUE(SampleBootstrap::ApplyStoreCatalogSnapshot("", "not a catalogue"));
  EXPECT_EQ(LastArgs("registerConsumableProducts"), R"(["[]"])");
}

}  // namespace
}  // namespace sdk_bridge
