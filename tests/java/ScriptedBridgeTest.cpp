// The scriptable bridge class that bridge tests run against: it records calls, answers from a
// table, and sends events, snapshot requests and catalogue answers on Java threads.

#include <gtest/gtest.h>

#include <set>

#include "JavaTestSupport.h"
#include "engine/java/JavaException.h"

namespace {

using engine::JavaArgs;
using engine::JavaException;
using engine::JavaObject;
using engine::JavaProxy;
using engine::JavaValue;
using javatest::EventRecorder;
using javatest::kScriptedClass;
using json = nlohmann::json;

// Java's binary name for a nested class joins it to the outer class with '$', the form that class
// lookup by name takes.
std::string Nested(const char* name) { return std::string(kScriptedClass) + "$" + name; }

// Each test gets a fresh bridge with a recorder attached as its host listener. attachHost is
// itself a bridge call, so it is already the first entry in the call log when a test body starts.
class ScriptedBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bridge = JavaObject(kScriptedClass);
    events = std::make_shared<EventRecorder>(Nested("HostEventListener"));
    bridge.Call("attachHost", events->Object());
  }
  json Calls() { return json::parse(bridge.Call<std::string>("calls")); }

  JavaObject bridge;
  std::shared_ptr<EventRecorder> events;
};

TEST_F(ScriptedBridgeTest, RecordsEveryCallWithItsArguments) {
  javatest::TempDir dir;
  bridge.Call("initialize", JavaObject::New(javatest::kActivityClass, dir.Path().string()),
              "{\"a\":1}");
  EXPECT_TRUE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-1"));
  bridge.Call("finishPurchase", "txn-1", false);
  bridge.Call("trackEvent", "level_start", "{\"level\":1}");
  // The path is pasted into the JSON text unescaped, so it must hold no quote or backslash. The
  // activity is logged as that path, while the listener is logged as the fixed mark <object>.
  EXPECT_EQ(Calls(), json::parse(R"([
      {"method":"attachHost","args":["<object>"]},
      {"method":"initialize","args":[")" +
                                 dir.Path().string() + R"(","{\"a\":1}"]},
      {"method":"startConsumablePurchase","args":["coins_300","cp-1"]},
      {"method":"finishPurchase","args":["txn-1",false]},
      {"method":"trackEvent","args":["level_start","{\"level\":1}"]}])"));
  EXPECT_EQ(bridge.Call<int>("callCount", "finishPurchase"), 1);
  EXPECT_EQ(bridge.Call<std::string>("lastArgs", "trackEvent"),
            R"(["level_start","{\"level\":1}"])");
  // bootstrap has not been called in this test, so there are no last arguments and Java's null
  // arrives as nullopt.
  EXPECT_EQ(bridge.Call<std::optional<std::string>>("lastArgs", "bootstrap"), std::nullopt);
  bridge.Call("clearCalls");
  EXPECT_EQ(Calls(), json::array());
}

TEST_F(ScriptedBridgeTest, AnswersAndFailuresComeFromTheTable) {
  EXPECT_EQ(bridge.Call<std::string>("getUserId"), "scripted-user");
  EXPECT_TRUE(bridge.Call<bool>("installBuiltinUi"));
  // Results are set as JSON text: null turns into a null string and false into a boolean, each
  // replacing the default answer checked above.
  bridge.Call("setResult", "getUserId", "null");
  bridge.Call("setResult", "installBuiltinUi", "false");
  EXPECT_EQ(bridge.Call<std::optional<std::string>>("getUserId"), std::nullopt);
  EXPECT_FALSE(bridge.Call<bool>("installBuiltinUi"));

  bridge.Call("setFailure", "bootstrap", "server down");
  try {
    bridge.Call("bootstrap");
    // FAIL returns from the test, so a call that does not throw cannot go on to the checks after
    // the catch.
    FAIL();
  } catch (const JavaException& e) {
    EXPECT_EQ(e.JavaClass(), "java.lang.IllegalStateException");
    EXPECT_EQ(e.JavaMessage(), "server down");
  }
  // The call is logged even though it threw. A null message then takes the failure out of the
  // table, and the last bootstrap must return normally, since an exception there would fail the
  // test.
  EXPECT_EQ(bridge.Call<int>("callCount", "bootstrap"), 1);
  bridge.Call("setFailure", "bootstrap", nullptr);
  bridge.Call("bootstrap");
}

TEST_F(ScriptedBridgeTest, SendsEventsFromAnyJavaThread) {
  bridge.Call("sendEvent", "BootstrapReady", "{}");
  auto ready = events->WaitFor("BootstrapReady");
  ASSERT_TRUE(ready);
  EXPECT_EQ(ready->thread, std::this_thread::get_id());  // sendEvent: the calling thread

  EXPECT_EQ(bridge.Call<std::optional<std::string>>("sendEventOnNewThread", "LoginStateChanged",
                                                    R"({"state":"signed_in"})"),
            std::nullopt);
  EXPECT_NE(events->WaitFor("LoginStateChanged")->thread, std::this_thread::get_id());

  // The braces make the delay a 64-bit integer, the width of a Java long; a plain 20 would be an
  // int.
  bridge.Call("sendEventLater", "RedeemResult", R"({"ok":true})", std::int64_t{20});
  EXPECT_EQ(events->WaitFor("RedeemResult")->payload["ok"], true);

  constexpr int kThreads = 8, kEach = 500;
  EXPECT_EQ(
      bridge.Call<std::optional<std::string>>("sendEventsFromThreads", "Tick", kThreads, kEach),
      std::nullopt);
  // next[t] is the sequence number due from thread t. Events of different threads may interleave,
  // so order is checked per thread. If a thread's numbers came as 0, 1, 3, the 3 would meet next =
  // 2 and add one to outOfOrder, then next would become 4, so one gap counts once.
  std::vector<int> next(kThreads, 0);
  std::set<std::thread::id> threads;
  int outOfOrder = 0;
  for (const javatest::Event& e : events->Events()) {
    if (e.name != "Tick") continue;
    int thread = e.payload["thread"];
    outOfOrder += e.payload["seq"] != next[thread];
    next[thread] = e.payload["seq"].get<int>() + 1;
    threads.insert(e.thread);
  }
  EXPECT_EQ(outOfOrder, 0);
  // With nothing out of order, an end value of 500 means each thread's 0 to 499 arrived exactly
  // once.
  EXPECT_EQ(next, std::vector<int>(kThreads, kEach));
  EXPECT_EQ(threads.size(), static_cast<std::size_t>(kThreads));
}

TEST_F(ScriptedBridgeTest, SnapshotCallsRunOnJavaThreadsAndReportTheirOutcome) {
  // The three handlers cover the three kinds of outcome: a string, a boolean the test steers by
  // passing equal or different arguments, and an exception.
  struct Provider : JavaProxy {
    Provider() : JavaProxy({Nested("HostSnapshotProvider")}) {
      On("buildSnapshot", [](const JavaArgs&) { return JavaValue(R"({"coins":1})"); });
      On("tryApplySnapshot", [](const JavaArgs& a) {
        return JavaValue(a.at(0).As<std::string>() == a.at(1).As<std::string>());
      });
      // The return type is spelled out because a lambda that only throws would otherwise be
      // deduced to return void.
      On("applySnapshot",
         [](const JavaArgs&) -> JavaValue { throw std::runtime_error("bad doc"); });
    }
  };
  auto snapshots = std::make_shared<Provider>();
  bridge.Call("setSnapshotProvider", snapshots->Object());
  EXPECT_TRUE(bridge.Call<bool>("hasSnapshotProvider"));
  // Starting a call yields a ticket, and awaiting that ticket yields the outcome as JSON text. A
  // string result stays a string inside it, which is why the snapshot's own quotes appear escaped
  // below.
  auto outcome = [&](const char* method, const char* first = "", const char* second = "") {
    int ticket = bridge.Call<int>("startSnapshotCall", method, first, second);
    return json::parse(bridge.Call<std::string>("awaitSnapshotCall", ticket, std::int64_t{10000}));
  };
  EXPECT_EQ(outcome("buildSnapshot"),
            json::parse(R"({"done":true,"ok":true,"value":"{\"coins\":1}"})"));
  EXPECT_EQ(outcome("tryApplySnapshot", "a", "a")["value"], true);
  EXPECT_EQ(outcome("tryApplySnapshot", "a", "b")["value"], false);
  json failed = outcome("applySnapshot", "{}");
  EXPECT_EQ(failed["ok"], false);
  // The C++ exception thrown in the handler reaches the Java caller as a NativeException that
  // carries its what() text.
  EXPECT_EQ(failed["errorClass"], "org.orchardtrio.engine.NativeException");
  EXPECT_EQ(failed["error"], "bad doc");
}

TEST_F(ScriptedBridgeTest, CatalogueRequestsWaitForTheTestsAnswer) {
  auto callback =
      std::make_shared<EventRecorder>(Nested("HostStoreCatalogCallback"), "onStoreCatalogResult");
  bridge.Call("requestStoreCatalog", "req-1", callback->Object());
  EXPECT_EQ(bridge.Call<int>("catalogRequestCount"), 1);
  EXPECT_EQ(bridge.Call<std::string>("catalogRequestId", 0), "req-1");
  // The callback receives the id given in the answer, not the id of the request, so a test can
  // play a mismatched reply. Request 0 can still be answered afterwards, this time under its own
  // id.
  EXPECT_EQ(bridge.Call<std::optional<std::string>>("answerCatalog", 0, "someone-else", "{}"),
            std::nullopt);
  bridge.Call("answerCatalog", 0, "req-1", R"({"httpStatus":200})");
  EXPECT_TRUE(callback->WaitFor("someone-else"));
  EXPECT_EQ(callback->WaitFor("req-1")->payload["httpStatus"], 200);
}

}  // namespace
