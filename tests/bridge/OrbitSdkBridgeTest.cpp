// The bridge against the scripted test bridge in a real JVM: forwarding, fallbacks, errors,
// events and cold starts.

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Debug.h"
#include "engine/java/JavaException.h"
#include "engine/java/JavaProxy.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

using engine::JavaObject;

// Each test starts with an attached bridge, so the Java side's record of calls already holds
// attachHost and initialize before the test body begins.
class OrbitSdkBridgeTest : public BridgeFixture {
 protected:
  void SetUp() override {
    // The base class must prepare its part first, since Initialize already calls into Java.
    BridgeFixture::SetUp();
    ASSERT_TRUE(OrbitSdkBridge::Initialize(R"({"config":1})"));
  }
};

TEST_F(OrbitSdkBridgeTest, InitializeAttachesTheListenerThenInitialisesOnce) {
  EXPECT_TRUE(Scripted().Call<bool>("hasListener"));
  // The arguments are recorded as a JSON array. The configuration is passed as a string and not as
  // an object, so its quotes appear escaped inside it.
  EXPECT_EQ(LastArgs("initialize"), "[\"" + data.path().string() + "\",\"{\\\"config\\\":1}\"]");
  JSONObject calls(Scripted().Call<std::string>("calls"));
  // An exact count shows that nothing else was called, and makes the two indexes below valid.
  ASSERT_EQ(calls.Count(), 2);
  EXPECT_EQ(calls[0]->GetField("method")->str(), "attachHost");
  EXPECT_EQ(calls[1]->GetField("method")->str(), "initialize");

  // A second Initialize reports success without reaching Java, so its different configuration has
  // no effect.
  EXPECT_TRUE(OrbitSdkBridge::Initialize(R"({"other":true})"));
  EXPECT_EQ(CallCount("attachHost"), 1);
  EXPECT_EQ(CallCount("initialize"), 1);
}

TEST_F(OrbitSdkBridgeTest, EveryCallReachesJavaWithItsArguments) {
  // One row holds a bridge call, the Java method it must reach and the arguments expected there as
  // JSON text. Rows whose call returns something also check the value inside the lambda.
  struct Case {
    std::function<void()> call;
    const char* method;
    const char* args;
  };
  const Case cases[] = {
      {[] { OrbitSdkBridge::Bootstrap(); }, "bootstrap", "[]"},
      {[] { OrbitSdkBridge::LoginInteractive(); }, "loginInteractive", "[]"},
      {[] { OrbitSdkBridge::AcceptLegalDocuments(); }, "acceptLegalDocuments", "[]"},
      {[] { OrbitSdkBridge::StartPurchase("coins_300"); }, "startPurchase", R"(["coins_300"])"},
      {[] { EXPECT_TRUE(OrbitSdkBridge::StartConsumablePurchase("coins_300", "cp-1")); },
       "startConsumablePurchase", R"(["coins_300","cp-1"])"},
      {[] { OrbitSdkBridge::RegisterConsumableProducts("[]"); }, "registerConsumableProducts",
       R"(["[]"])"},
      {[] { OrbitSdkBridge::FinishPurchase("tx-1", false); }, "finishPurchase",
       R"(["tx-1",false])"},
      {[] { OrbitSdkBridge::MarkCloudDirty("level"); }, "markCloudDirty", R"(["level"])"},
      {[] { OrbitSdkBridge::SaveCloudNow("coins"); }, "saveCloudNow", R"(["coins"])"},
      {[] { OrbitSdkBridge::RedeemCode("ORCHARD100"); }, "redeemCode", R"(["ORCHARD100"])"},
      {[] { OrbitSdkBridge::TrackEvent("level_start", R"({"level":1})"); }, "trackEvent",
       R"(["level_start","{\"level\":1}"])"},
      {[] { OrbitSdkBridge::FlushTelemetry(); }, "flushTelemetry", "[]"},
      {[] { OrbitSdkBridge::RequestBootstrapExit("quit"); }, "requestBootstrapExit", R"(["quit"])"},
      {[] { OrbitSdkBridge::OnHostResume(); }, "onHostResume", "[]"},
      {[] { OrbitSdkBridge::OnHostPause(); }, "onHostPause", "[]"},
      {[] { OrbitSdkBridge::OnHostStop(); }, "onHostStop", "[]"},
      {[] { OrbitSdkBridge::OnHostDestroy(); }, "onHostDestroy", "[]"},
      {[] { EXPECT_TRUE(OrbitSdkBridge::InstallBuiltinUi()); }, "installBuiltinUi", "[]"},
      {[] { EXPECT_TRUE(OrbitSdkBridge::IsSignedIn()); }, "isSignedIn", "[]"},
      {[] { EXPECT_TRUE(OrbitSdkBridge::CanUsePayments()); }, "canUsePayments", "[]"},
      {[] { EXPECT_TRUE(OrbitSdkBridge::CheckpointCloudLocal()); }, "checkpointCloudLocal", "[]"},
      {[] { EXPECT_TRUE(OrbitSdkBridge::SignOut()); }, "signOut", "[]"},
      {[] { EXPECT_FALSE(OrbitSdkBridge::SignOutAndRestart()); }, "signOutAndRestart", "[]"},
      {[] { EXPECT_FALSE(OrbitSdkBridge::RestartApplication()); }, "restartApplication", "[]"},
      {[] { EXPECT_EQ(OrbitSdkBridge::GetUserId(), "scripted-user"); }, "getUserId", "[]"},
      {[] { EXPECT_EQ(OrbitSdkBridge::GetDisplayName(), "Scripted User"); }, "getDisplayName",
       "[]"},
      {[] { EXPECT_EQ(OrbitSdkBridge::GetLocalizedProductPrice("coins_300"), "$0.99"); },
       "getLocalizedProductPrice", R"(["coins_300"])"},
      {[] { EXPECT_EQ(OrbitSdkBridge::GetCachedRemoteSnapshot(), "{}"); },
       "getCachedRemoteSnapshot", "[]"},
  };
  // The arguments are read after each call, so the answer alone is not enough. The two restart
  // rows expect false, which is also what a call that never left C++ would give, and only the
  // record tells them apart.
  for (const Case& c : cases) {
    c.call();
    EXPECT_EQ(LastArgs(c.method), c.args) << c.method;
  }
}

// The scripted results are JSON text: null stands for a Java null, and a pair of quotes for an
// empty string. Null must become the fallback, while an empty snapshot has to come through as it
// is.
TEST_F(OrbitSdkBridgeTest, NullAnswersBecomeTheirFallbacks) {
  for (const char* method :
       {"getUserId", "getDisplayName", "getLocalizedProductPrice", "getCachedRemoteSnapshot"})
    Scripted().Call("setResult", method, "null");
  EXPECT_EQ(OrbitSdkBridge::GetUserId(), "");
  EXPECT_EQ(OrbitSdkBridge::GetDisplayName(), "");
  EXPECT_EQ(OrbitSdkBridge::GetLocalizedProductPrice("x"), "");
  EXPECT_EQ(OrbitSdkBridge::GetCachedRemoteSnapshot(), "{}");
  Scripted().Call("setResult", "getCachedRemoteSnapshot", "\"\"");
  EXPECT_EQ(OrbitSdkBridge::GetCachedRemoteSnapshot(), "") << "only null becomes {}";
}

TEST_F(OrbitSdkBridgeTest, JavaErrorsReachTheCallerExceptForTheRestartCalls) {
  Scripted().Call("setFailure", "bootstrap", "sdk is down");
  try {
    OrbitSdkBridge::Bootstrap();
    // Reached only if nothing was thrown, which the catch block alone would let pass.
    ADD_FAILURE() << "Bootstrap should have thrown";
  } catch (const engine::JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.IllegalStateException");
    EXPECT_EQ(e.JavaMessage(), "sdk is down");
  }
  Scripted().Call("setFailure", "isSignedIn", "no account store");
  EXPECT_THROW(OrbitSdkBridge::IsSignedIn(), engine::JavaException);

  engine::ScopedLogCapture log;
  // The result is set to true first, so the false below can only come from the failure and not
  // from a default answer.
  Scripted().Call("setResult", "signOutAndRestart", "true");
  Scripted().Call("setFailure", "signOutAndRestart", "no restart");
  Scripted().Call("setFailure", "restartApplication", "no process");
  EXPECT_FALSE(OrbitSdkBridge::SignOutAndRestart());
  EXPECT_FALSE(OrbitSdkBridge::RestartApplication());
  // The restart calls swallow the exception, so this line is the only trace of the Java class and
  // message.
  EXPECT_TRUE(log.Contains(
      "[OrbitSDK] signOutAndRestart failed: java.lang.IllegalStateException: no restart",
      engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains(
      "[OrbitSDK] restartApplication failed: java.lang.IllegalStateException: no process",
      engine::LogLevel::Error));
}

// Events are posted to the dispatcher whichever thread Java sends them from, and one Step delivers
// all three in the order they were sent.
TEST_F(OrbitSdkBridgeTest, EventsFromJavaThreadsReachHandlersOnTheMainThreadOnly) {
  std::vector<std::string> seen;
  std::thread::id handledOn;
  Subscribe([&](const std::string& event, const std::string& payload) {
    seen.push_back(event + " " + payload);
    handledOn = std::this_thread::get_id();
  });
  EXPECT_EQ(
      Scripted().Call<std::optional<std::string>>("sendEventOnNewThread", "BootstrapReady", "{}"),
      std::nullopt);
  Scripted().Call("sendEvent", "LoginStateChanged", R"({"state":"signed_in"})");
  // A null payload reaches the handler as an empty string, so the entry expected below is
  // "Nothing" with just the joining space after it.
  Scripted().Call("sendEvent", "Nothing", nullptr);
  EXPECT_TRUE(seen.empty()) << "posted, not run inside the Java call";
  app.Step();
  EXPECT_EQ(seen,
            (std::vector<std::string>{"BootstrapReady {}",
                                      R"(LoginStateChanged {"state":"signed_in"})", "Nothing "}));
  EXPECT_EQ(handledOn, std::this_thread::get_id());
}

// Each handler's exception is caught on its own, so the second still gets the event. The lines are
// counted, not just searched for, to show that the error is logged once.
TEST_F(OrbitSdkBridgeTest, AFailingHandlerDoesNotStopTheNext) {
  engine::ScopedLogCapture log;
  int second = 0;
  Subscribe(
      [](const std::string&, const std::string&) { throw std::runtime_error("first broke"); });
  Subscribe([&](const std::string&, const std::string&) { ++second; });
  Scripted().Call("sendEvent", "PurchaseVerified", "{}");
  app.Step();
  EXPECT_EQ(second, 1);
  int errors = 0;
  for (const auto& line : log.Lines())
    errors += line.text == "[OrbitSDK] handler error: first broke";
  EXPECT_EQ(errors, 1);
}

TEST_F(OrbitSdkBridgeTest, ColdStartStopsAndLetsGoOfTheBridgeButKeepsHandlers) {
  std::vector<std::string> seen;
  Subscribe([&](const std::string& event, const std::string&) { seen.push_back(event); });
  // This handle keeps the first Java object alive after the bridge has let go of it, so its record
  // can still be read.
  JavaObject first = Scripted();
  // Clears what SetUp recorded, so that the list below holds just the calls made by the reset.
  first.Call("clearCalls");

  OrbitSdkBridge::ResetForColdStart();
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().IsNull());
  EXPECT_EQ(OrbitSdkBridge::GetUserId(), "");
  EXPECT_EQ(first.Call<int>("callCount", "getUserId"), 0) << "no Java call while detached";
  JSONObject calls(first.Call<std::string>("calls"));
  // The order matters: the SDK is told to stop, then waited for, and only then is the host
  // detached. GetUserId adds no fourth entry.
  ASSERT_EQ(calls.Count(), 3);
  EXPECT_EQ(calls[0]->GetField("method")->str(), "shutdown");
  EXPECT_EQ(calls[1]->GetField("method")->str(), "awaitShutdown");
  EXPECT_EQ(calls[2]->GetField("method")->str(), "detachHost");

  ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
  JavaObject second = Scripted();
  // Initialising after a reset makes a new Java object and does not attach the old one again.
  EXPECT_FALSE(second.SameObject(first));
  EXPECT_TRUE(second.Call<bool>("hasListener"));

  // The handler was subscribed before the reset and not again, so receiving FromNew proves that
  // subscriptions survive it.
  second.Call("sendEvent", "FromNew", "{}");
  first.Call("sendEvent", "FromOld", "{}");  // the retired listener drops it without an error
  app.Step();
  EXPECT_EQ(seen, (std::vector<std::string>{"FromNew"}));
}

// A provider with the least possible content. The cold-start test needs one that is not null, so
// that the bridge has something to release.
class NoSnapshots : public OrbitSdkSnapshotProvider {
 public:
  std::string BuildSnapshot() override { return "{}"; }
  void ApplySnapshot(const std::string&) override {}
};

// Each bridge object gets every kind of proxy: the listener, a snapshot provider, catalogue
// callbacks answered and not.
TEST_F(OrbitSdkBridgeTest, ThousandsOfColdStartsKeepNothingOfTheBridgesTheyRetired) {
  // Lets go of the bridge that SetUp attached, so that the count taken next is the level with no
  // bridge at all. Every later round must return to it.
  OrbitSdkBridge::ResetForColdStart();
  std::size_t live = engine::JavaProxy::LiveCount();
  JavaObject firstRetired;
  constexpr int kColdStarts = 10000;
  for (int start = 0; start < kColdStarts; ++start) {
    ASSERT_TRUE(OrbitSdkBridge::Initialize("{}"));
    OrbitSdkBridge::SetSnapshotProvider(std::make_shared<NoSnapshots>());
    OrbitSdkBridge::RequestStoreCatalog({});
    OrbitSdkBridge::RequestStoreCatalog({});
    // Answers request 0 and leaves request 1 open, so each round retires one finished callback and
    // one that still waits.
    Scripted().Call("answerCatalogHere", 0, Scripted().Call<std::string>("catalogRequestId", 0),
                    "{}");
    // Runs the posted answer now, so that nothing from this round stays in the queue.
    app.Step();
    // A weak reference does not keep its target alive, so it can later show whether anything else
    // does.
    if (start == 0) firstRetired = JavaObject::New("java.lang.ref.WeakReference", Scripted());
    OrbitSdkBridge::ResetForColdStart();
    // Checked in each round, so a leak stops the test at the first cold start that causes it.
    ASSERT_EQ(engine::JavaProxy::LiveCount(), live) << "cold start " << start;
  }
  // Asks the JVM to collect. Once the object has been collected, the weak reference returns null.
  JavaObject::CallStatic("java.lang.System", "gc");
  EXPECT_TRUE(firstRetired.Call<JavaObject>("get").IsNull())
      << "the first bridge object is still reachable from C++";
}

// Names another bridge class than the default fixture does, one that refuses a bad configuration
// by itself. No Initialize runs in SetUp, so each test makes the first attempt.
class OrbitSdkBridgeInitFailureTest : public BridgeFixture {
 protected:
  OrbitSdkBridgeInitFailureTest() : BridgeFixture("org.orchardtrio.orbit.OrbitBridge") {}
};

TEST_F(OrbitSdkBridgeInitFailureTest, AFailedInitializeLogsEmitsAndLeavesTheBridgeHalfAttached) {
  engine::ScopedLogCapture log;
  std::vector<std::string> seen;
  Subscribe([&](const std::string& event, const std::string& payload) {
    seen.push_back(event + " " + payload);
  });

  EXPECT_FALSE(OrbitSdkBridge::Initialize("not a configuration"));
  // There has been no Step yet, so this event did not go through the dispatcher as the ones from
  // Java do.
  EXPECT_EQ(seen,
            (std::vector<std::string>{R"(OnInitResult {"ok":false,"errorCode":"CONFIG_INVALID"})"}))
      << "emitted at once, on the calling thread";
  EXPECT_TRUE(log.Contains("[OrbitSDK] init failed: java.lang.IllegalArgumentException",
                           engine::LogLevel::Error));

  ASSERT_FALSE(OrbitSdkBridge::BridgeObject().IsNull()) << "the Java object is kept";
  // After a failed start this call answers false without an exception, while Bootstrap passes the
  // Java error on.
  EXPECT_FALSE(OrbitSdkBridge::StartConsumablePurchase("coins_300", "cp-1"));
  EXPECT_THROW(OrbitSdkBridge::Bootstrap(), engine::JavaException) << "other calls reach Java";

  JavaObject halfAttached = OrbitSdkBridge::BridgeObject();
  // A second attempt with a valid configuration succeeds on the same Java object, so a failed
  // start can be repeated without a cold start.
  EXPECT_TRUE(OrbitSdkBridge::Initialize(R"({"schemaVersion":1,"products":[]})"));
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().SameObject(halfAttached));
}

// The failure comes before there is an object to keep, unlike a refused configuration, so the
// bridge stays detached.
TEST_F(OrbitSdkBridgeInitFailureTest, AMissingBridgeClassFailsWithoutABridgeObject) {
  engine::ScopedLogCapture log;
  OrbitSdkBridge::SetBridgeClass("org.orchardtrio.orbit.NoSuchBridge");
  EXPECT_FALSE(OrbitSdkBridge::Initialize("{}"));
  EXPECT_TRUE(OrbitSdkBridge::BridgeObject().IsNull());
  EXPECT_TRUE(log.Contains("[OrbitSDK] init failed: java.lang.ClassNotFoundException",
                           engine::LogLevel::Error));
}

}  // namespace
}  // namespace sdk_bridge
