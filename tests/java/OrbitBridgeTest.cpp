// The stand-in services SDK (java/, OrbitBridge) driven from C++ through JavaObject and
// JavaProxy, as the bridge drives it: configuration, guest account, cloud copies, the payment
// sheet's outcomes, re-delivery, gift codes, catalogue, telemetry and sign-out.

#include <gtest/gtest.h>

#include "JavaTestSupport.h"
#include "engine/java/JavaException.h"

namespace {

using engine::JavaArgs;
using engine::JavaException;
using engine::JavaObject;
using engine::JavaProxy;
using engine::JavaValue;
using javatest::Event;
using javatest::EventRecorder;
using javatest::kBridgeClass;
using json = nlohmann::json;

// The host's snapshot as one string in memory, with every call recorded.
class MemorySnapshots : public JavaProxy {
 public:
  // With `acceptApply` false each guarded apply is refused, as by a host whose snapshot has
  // changed in the meantime.
  explicit MemorySnapshots(std::string local, bool acceptApply = true)
      : JavaProxy({"org.orchardtrio.orbit.OrbitBridge$HostSnapshotProvider"}),
        local_(std::move(local)) {
    // Local() has returned and released the mutex before Note takes it. The two locks must never
    // nest, because std::mutex is not recursive.
    On("buildSnapshot", [this](const JavaArgs&) { return JavaValue(Note("build", Local())); });
    On("migrateSnapshot",
       [this](const JavaArgs& a) { return JavaValue(Note("migrate", a.at(0).As<std::string>())); });
    // The test is on the exact text "{}", so any other spelling of an empty object would count as
    // data.
    On("hasPersistableData", [this](const JavaArgs& a) {
      return JavaValue(Note("hasPersistable", a.at(0).As<std::string>()) != "{}");
    });
    On("tryApplySnapshot", [this, acceptApply](const JavaArgs& a) {
      // Recorded before the lock is taken, since Note locks the same mutex, and recorded even when
      // the apply is then refused. The single lock below covers both the comparison and the
      // assignment, so a SetLocal from another thread cannot slip in between. Argument 0 is the
      // snapshot the caller believes is current, argument 1 the replacement.
      Note("tryApply", a.at(1).As<std::string>());
      std::lock_guard lock(mutex_);
      if (!acceptApply || a.at(0).As<std::string>() != local_) return JavaValue(false);
      local_ = a.at(1).As<std::string>();
      return JavaValue(true);
    });
    // Replaces the snapshot without comparing; the separate name in the call list lets a test tell
    // this path from the guarded one.
    On("applySnapshot", [this](const JavaArgs& a) {
      SetLocal(Note("apply", a.at(0).As<std::string>()));
      return JavaValue();
    });
  }
  std::string Local() {
    std::lock_guard lock(mutex_);
    return local_;
  }
  void SetLocal(std::string text) {
    std::lock_guard lock(mutex_);
    local_ = std::move(text);
  }
  std::vector<std::string> Calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  // Returns the value it was given, so a handler can record the call and produce its answer in one
  // expression.
  std::string Note(const char* call, std::string value) {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    return value;
  }
  std::mutex mutex_;
  std::string local_;
  std::vector<std::string> calls_;
};

// The recorder stores the callback's first argument as the event name, and for this callback that
// is the request id, so tests wait for "req-1" and not for a kind of event.
std::shared_ptr<EventRecorder> CatalogAnswers() {
  return std::make_shared<EventRecorder>(
      "org.orchardtrio.orbit.OrbitBridge$HostStoreCatalogCallback", "onStoreCatalogResult");
}

json BaseConfig() {
  // All delays are 0, so the tests need not wait. coins_300 names no outcome and follows the
  // general "approve"; the other four products each force or miss one step of a payment. The
  // reward of coins_300 is 5 here and 330 in the catalogue, so a test can tell which of the two it
  // was given. Tests also rely on the positions: five products and two gift codes.
  return json::parse(R"({
    "schemaVersion": 1,
    "cloud": {"saveDelayMs": 0},
    "payments": {"outcome": "approve", "sheetMs": 0, "pendingVerifyMs": 0},
    "products": [
      {"productId": "coins_300", "price": "$0.99", "rewardJson": {"1": 5}},
      {"productId": "coins_cancel", "outcome": "cancel"},
      {"productId": "coins_pending", "outcome": "pending"},
      {"productId": "coins_fail", "outcome": "fail"},
      {"productId": "coins_nosheet", "outcome": "start_failure"}
    ],
    "giftCodes": [
      {"code": "ORCHARD100", "rewardJson": {"1": 100}},
      {"code": "OLD", "errorCode": "SERVER_REJECTED", "message": "Code expired"}
    ],
    "catalog": {"revision": 3, "iap": [{"productId": "coins_300", "icon": "coins1",
                                        "rewards": {"1": 330}}]}
  })");
}

class OrbitBridgeTest : public ::testing::Test {
 protected:
  // A fresh bridge object over the same data directory: what a restart of the game sees.
  JavaObject Start(const json& config = BaseConfig(), std::shared_ptr<JavaProxy> provider = {}) {
    // A new recorder for each start, so Names() and Events() show nothing from an earlier bridge.
    // It is attached before initialize, and the provider is set before any bootstrap, which is
    // where the snapshot is first asked for. Start itself signs nobody in.
    events = std::make_shared<EventRecorder>(javatest::kHostEventListener);
    bridge = JavaObject(kBridgeClass);
    bridge.Call("attachHost", events->Object());
    bridge.Call("initialize", Activity(), config.dump());
    if (provider) bridge.Call("setSnapshotProvider", provider->Object());
    return bridge;
  }

  // Each start within a test passes the same directory, which is how the account, cloud copies and
  // unfinished purchases carry over from one bridge to the next.
  JavaObject Activity() { return JavaObject::New(javatest::kActivityClass, dir.Path().string()); }

  // Bootstraps and answers the signed-in user id.
  std::string Bootstrap() {
    bridge.Call("bootstrap");
    // Takes only the BootstrapReady event. The login and sync events of the same bootstrap stay in
    // the recorder, and a later Next for those names returns them first.
    auto ready = events->WaitFor("BootstrapReady");
    EXPECT_TRUE(ready);
    return ready ? ready->payload.value("userId", "") : "";
  }

  Event Next(const std::string& name) {
    // Events with other names are passed over, so a series of Next calls checks order only among
    // events of one name. On timeout the failure is recorded and an empty Event returned, and the
    // test goes on.
    auto event = events->WaitFor(name);
    EXPECT_TRUE(event) << "no " << name;
    return event.value_or(Event{});
  }

  std::filesystem::path Sdk(const std::string& file) { return dir.Path() / "orbit-sdk" / file; }

  javatest::TempDir dir;
  std::shared_ptr<EventRecorder> events;
  JavaObject bridge;
};

TEST_F(OrbitBridgeTest, InvalidConfigurationsMakeInitializeThrow) {
  struct Case {
    const char* name;
    std::function<void(json&)> change;
    const char* messagePart;
  };
  // Each case spoils one thing in a fresh BaseConfig. The indexes in the messages follow from its
  // lengths: five products take 0 to 4, so the repeated one is products[5], and the code added to
  // two others is giftCodes[2].
  const Case cases[] = {
      {"not JSON", [](json& c) { c = "{"; }, "is not a JSON object"},
      {"schema", [](json& c) { c["schemaVersion"] = 2; }, "schemaVersion must be 1"},
      {"misspelt setting", [](json& c) { c["payment"] = json::object(); },
       "payment is not a known setting"},
      {"outcome", [](json& c) { c["payments"]["outcome"] = "maybe"; },
       "payments.outcome must be one of approve, cancel, pending, fail, start_failure"},
      {"no products", [](json& c) { c.erase("products"); }, "products is missing"},
      {"repeated product", [](json& c) { c["products"].push_back(c["products"][0]); },
       "products[5].productId repeats coins_300"},
      {"code without outcome",
       [](json& c) {
         c["giftCodes"].push_back({{"code", "X"}});
       },
       "giftCodes[2].rewardJson give either"},
      {"codes differ only in case", [](json& c) { c["giftCodes"][1]["code"] = "orchard100"; },
       "repeats orchard100"},
      {"negative delay", [](json& c) { c["payments"]["sheetMs"] = -1; }, "at least 0"},
  };
  for (const Case& c : cases) {
    json config = BaseConfig();
    c.change(config);
    // A new bridge for each case, because a bridge that is already initialized refuses a second
    // initialize, as the end of this test shows, and that would hide the reason being tested.
    JavaObject fresh(kBridgeClass);
    try {
      // The "not JSON" case replaces the whole configuration with the string "{". It is sent raw,
      // since dump() would put quotes around it and so make valid JSON of it.
      fresh.Call("initialize", Activity(),
                 config.is_string() ? config.get<std::string>() : config.dump());
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const JavaException& e) {
      EXPECT_EQ(e.JavaClass(), "java.lang.IllegalArgumentException") << c.name;
      EXPECT_NE(e.JavaMessage().find(c.messagePart), std::string::npos)
          << c.name << ": " << e.JavaMessage();
    }
  }
  Start();
  EXPECT_THROW(bridge.Call("initialize", Activity(), BaseConfig().dump()), JavaException);
}

TEST_F(OrbitBridgeTest, ShippedConfigurationIsAccepted) {
  std::string text = javatest::ReadFile(std::filesystem::path(ORCHARD_SOURCE_DIR) /
                                        "assets/StreamingAssets/config/orbsdk_direct_config.json");
  // ReadFile gives an empty string for a file it cannot open, so the test stops here with a clear
  // failure instead of an exception from json::parse.
  ASSERT_FALSE(text.empty());
  Start(json::parse(text));
  EXPECT_TRUE(bridge.Call<bool>("installBuiltinUi"));
  EXPECT_EQ(bridge.Call<std::string>("getLocalizedProductPrice", "coins_300"), "$0.99");
}

TEST_F(OrbitBridgeTest, BootstrapSignsInAGuestWhoStaysAcrossRestarts) {
  Start();
  EXPECT_FALSE(bridge.Call<bool>("isSignedIn"));
  bridge.Call("bootstrap");
  Event login = Next("LoginStateChanged");
  EXPECT_EQ(login.payload["state"], "signed_in");
  std::string user = login.payload["userId"];
  EXPECT_FALSE(user.empty());
  Event ready = Next("BootstrapReady");
  EXPECT_EQ(ready.payload["userId"], user);
  EXPECT_NE(ready.thread, std::this_thread::get_id());
  EXPECT_EQ(bridge.Call<std::string>("getUserId"), user);
  // The id is kept in this file, in the directory that the second Start below uses again.
  EXPECT_EQ(json::parse(javatest::ReadFile(Sdk("account.json")))["userId"], user);

  Start();
  EXPECT_EQ(Bootstrap(), user);
}

TEST_F(OrbitBridgeTest, SnapshotIsUploadedAtBootstrapAndOnSave) {
  auto snapshots = std::make_shared<MemorySnapshots>(R"({"coins":5})");
  Start(BaseConfig(), snapshots);
  std::string user = Bootstrap();
  Event sync = Next("CloudSyncStateChanged");
  EXPECT_EQ(sync.payload,
            json({{"phase", "initial_sync"}, {"state", "started"}, {"errorCode", ""}}));
  // "uploaded" is awaited before the cloud file is read; reading straight after BootstrapReady
  // could come before the write.
  EXPECT_EQ(Next("CloudSyncStateChanged").payload["state"], "uploaded");
  json copy = json::parse(javatest::ReadFile(Sdk("cloud/" + user + ".json")));
  EXPECT_EQ(copy["data"], R"({"coins":5})");
  EXPECT_EQ(copy["revision"], 1);

  // The changed text is what causes a new upload and takes the revision from 1 to 2. Saving the
  // same text again further down ends in "up_to_date".
  snapshots->SetLocal(R"({"coins":6})");
  bridge.Call("saveCloudNow", "progress");
  Event save = Next("CloudSyncStateChanged");
  EXPECT_EQ(save.payload["phase"], "save");
  EXPECT_EQ(save.payload["state"], "uploaded");
  EXPECT_EQ(json::parse(javatest::ReadFile(Sdk("cloud/" + user + ".json")))["revision"], 2);
  EXPECT_EQ(bridge.Call<std::string>("getCachedRemoteSnapshot"), R"({"coins":6})");

  // The same snapshot again is not uploaded twice.
  bridge.Call("saveCloudNow", "progress");
  EXPECT_EQ(Next("CloudSyncStateChanged").payload["state"], "up_to_date");
}

TEST_F(OrbitBridgeTest, NewerCloudCopyReplacesTheLocalSnapshotThroughGuardedApply) {
  auto first = std::make_shared<MemorySnapshots>(R"({"coins":5})");
  Start(BaseConfig(), first);
  std::string user = Bootstrap();
  // These two take "started" and "uploaded". Waiting for the second matters: an upload still under
  // way could overwrite the file that is written next.
  Next("CloudSyncStateChanged");
  Next("CloudSyncStateChanged");
  // Another device saved revision 7.
  javatest::WriteFile(
      Sdk("cloud/" + user + ".json"),
      json({{"userId", user}, {"revision", 7}, {"data", R"({"coins":99})"}}).dump());

  // A host that changed its snapshot meanwhile refuses the guarded apply: its copy is kept.
  auto refusing = std::make_shared<MemorySnapshots>(R"({"coins":8})", false);
  Start(BaseConfig(), refusing);
  Bootstrap();
  Next("CloudSyncStateChanged");
  // The cloud holds revision 7 with 99 coins, but the host refuses it, so the host's 8 coins are
  // uploaded over it as revision 7 + 1 = 8.
  EXPECT_EQ(Next("CloudSyncStateChanged").payload["state"], "uploaded");
  EXPECT_EQ(refusing->Local(), R"({"coins":8})");
  json copy = json::parse(javatest::ReadFile(Sdk("cloud/" + user + ".json")));
  EXPECT_EQ(copy["data"], R"({"coins":8})");
  EXPECT_EQ(copy["revision"], 8);

  javatest::WriteFile(
      Sdk("cloud/" + user + ".json"),
      json({{"userId", user}, {"revision", 9}, {"data", R"({"coins":99})"}}).dump());
  // This host accepts, because the snapshot it is asked to replace is still the {"coins":5} it
  // holds. The call list below has "tryApply" and no "apply", so the unguarded path was not used.
  auto second = std::make_shared<MemorySnapshots>(R"({"coins":5})");
  Start(BaseConfig(), second);
  Bootstrap();
  Next("CloudSyncStateChanged");
  EXPECT_EQ(Next("CloudSyncStateChanged").payload["state"], "applied");
  EXPECT_EQ(second->Local(), R"({"coins":99})");
  EXPECT_EQ(second->Calls(),
            (std::vector<std::string>{"migrate", "hasPersistable", "build", "tryApply"}));
}

TEST_F(OrbitBridgeTest, ApprovedPurchaseIsVerifiedOnceFinished) {
  json slowSheet = BaseConfig();
  slowSheet["payments"]["sheetMs"] = 300;  // long enough to try a second purchase meanwhile
  Start(slowSheet);
  std::string user = Bootstrap();
  EXPECT_TRUE(bridge.Call<bool>("canUsePayments"));
  ASSERT_TRUE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-1"));
  // This and the next check must run within the 300 ms that the sheet stays open. The purchase is
  // refused by its return value, and "cp-1" goes on undisturbed.
  EXPECT_FALSE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-2"));  // sheet open
  EXPECT_FALSE(bridge.Call<bool>("canUsePayments"));
  EXPECT_EQ(Next("PaymentUiStateChanged").payload["visible"], true);
  EXPECT_EQ(Next("PaymentUiStateChanged").payload["visible"], false);
  Event verified = Next("PurchaseVerified");
  EXPECT_EQ(verified.payload["clientPurchaseId"], "cp-1");
  EXPECT_EQ(verified.payload["productId"], "coins_300");
  EXPECT_EQ(verified.payload["authorityMode"], "DIRECT_GAMECENTER");
  // The reward is the one from the product's configuration, 5, and not the catalogue's 330; it
  // travels as JSON text inside the payload.
  EXPECT_EQ(verified.payload["rewardJson"], R"({"1":5})");
  std::string key = verified.payload["transactionKey"];
  EXPECT_FALSE(key.empty());
  EXPECT_TRUE(bridge.Call<bool>("canUsePayments"));

  bridge.Call("finishPurchase", key, true);
  Event finished = Next("PurchaseFinished");
  EXPECT_EQ(finished.payload["transactionKey"], key);
  EXPECT_EQ(finished.payload["finalizationState"], "FINALIZED");

  Start();
  Bootstrap();
  bridge.Call("redeemCode", "");  // a marker: every event before it has arrived
  Next("RedeemResult");
  // Names() also lists events that WaitFor has taken, so nothing is overlooked. Waiting for an
  // event that should not come would cost the full 10 s timeout.
  for (const std::string& name : events->Names()) EXPECT_NE(name, "PurchaseVerified");
}

TEST_F(OrbitBridgeTest, UnfinishedPurchasesAreDeliveredAgainAtTheNextBootstrap) {
  Start();
  Bootstrap();
  ASSERT_TRUE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-1"));
  std::string key = Next("PurchaseVerified").payload["transactionKey"];
  bridge.Call("finishPurchase", key, false);  // not granted: the store keeps it
  EXPECT_EQ(Next("PurchaseFinished").payload["finalizationState"], "DEFERRED");

  // Two restarts, because one would not show that a re-delivery leaves the purchase unfinished: it
  // has to come back the second time with the same key too.
  for (int restart = 0; restart < 2; ++restart) {
    Start();
    Bootstrap();
    Event again = Next("PurchaseVerified");
    EXPECT_EQ(again.payload["transactionKey"], key);
    EXPECT_EQ(again.payload["clientPurchaseId"], "cp-1");
    EXPECT_EQ(again.payload["redelivered"], true);
  }
  // Finished on a bridge that only received the re-delivery, not on the one that sold the item;
  // the next start then delivers nothing.
  bridge.Call("finishPurchase", key, true);
  Next("PurchaseFinished");
  Start();
  Bootstrap();
  bridge.Call("redeemCode", "");
  Next("RedeemResult");
  for (const std::string& name : events->Names()) EXPECT_NE(name, "PurchaseVerified");
}

TEST_F(OrbitBridgeTest, PaymentOutcomesFromTheConfiguration) {
  struct Case {
    const char* product;
    const char* event;
    const char* message;
    bool sheet;
  };
  const Case cases[] = {
      {"coins_cancel", "PurchaseCanceled", "Payment canceled", true},
      {"coins_pending", "PurchasePending", "Payment pending", true},
      {"coins_fail", "PurchaseStartFailed", "Payment Error", true},
      {"coins_nosheet", "PurchaseStartFailed", "Payment sheet unavailable", false},
  };
  Start();
  Bootstrap();
  // Numbers the purchases from 1 in table order, so coins_pending, the second row, becomes "cp-2",
  // the id expected after the loop.
  int id = 0;
  for (const Case& c : cases) {
    std::string purchase = "cp-" + std::to_string(++id);
    ASSERT_TRUE(bridge.Call<bool>("startConsumablePurchase", c.product, purchase)) << c.product;
    Event outcome = Next(c.event);
    EXPECT_EQ(outcome.payload["clientPurchaseId"], purchase);
    EXPECT_EQ(outcome.payload["message"], c.message);
    std::size_t sheets = 0;
    // The name is tested first because the payload is const here, and reading a missing key from a
    // const json is undefined. Summing the bools counts the sheet events of this purchase: 2 for
    // one opened and closed, 0 when no sheet appeared. Both must arrive before the outcome, as the
    // count is taken right after it.
    for (const Event& e : events->Events())
      sheets += e.name == "PaymentUiStateChanged" && e.payload["clientPurchaseId"] == purchase;
    EXPECT_EQ(sheets, c.sheet ? 2u : 0u) << c.product;
  }
  // The pending purchase is approved later (pendingVerifyMs 0) and verified silently.
  EXPECT_EQ(Next("PurchaseVerified").payload["clientPurchaseId"], "cp-2");
}

TEST_F(OrbitBridgeTest, PurchasesThatCannotStartAnswerFalse) {
  json off = BaseConfig();
  off["payments"]["enabled"] = false;
  Start(off);
  Bootstrap();
  EXPECT_FALSE(bridge.Call<bool>("canUsePayments"));
  EXPECT_FALSE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-1"));

  Start();  // payments on, but nobody signed in yet
  bridge.Call("signOut");
  EXPECT_FALSE(bridge.Call<bool>("startConsumablePurchase", "coins_300", "cp-1"));
  Bootstrap();
  // Somebody is signed in and payments are on, so these two refusals come from the arguments
  // alone: an unknown product, then an empty purchase id.
  EXPECT_FALSE(bridge.Call<bool>("startConsumablePurchase", "coins_unknown", "cp-1"));
  EXPECT_FALSE(bridge.Call<bool>("startConsumablePurchase", "coins_300", ""));
  // Registering makes the product known to the running bridge, and the same call now succeeds.
  // "cp-1" is free to use, since its earlier attempts never started.
  bridge.Call("registerConsumableProducts", R"([{"productId":"coins_unknown"}])");
  EXPECT_TRUE(bridge.Call<bool>("startConsumablePurchase", "coins_unknown", "cp-1"));
  EXPECT_EQ(Next("PurchaseVerified").payload["productId"], "coins_unknown");
}

TEST_F(OrbitBridgeTest, GiftCodesAreRedeemedOncePerAccount) {
  Start();
  std::string first = Bootstrap();
  struct Case {
    const char* code;
    bool ok;
    const char* errorCode;
    const char* message;
  };
  // The order counts: the first row uses up the code that the second tries again. That first row
  // also shows that spaces around a code and its case do not matter, and "   " is treated as empty
  // for the same reason.
  const Case cases[] = {
      {"  orchard100 ", true, "", "ok"},
      {"ORCHARD100", false, "SERVER_REJECTED", "Gift code already used"},
      {"NOPE", false, "REDEEM_INVALID_CODE", "Gift code not found"},
      {"old", false, "SERVER_REJECTED", "Code expired"},
      {"   ", false, "EMPTY_INPUT", "Gift code is empty"},
  };
  for (const Case& c : cases) {
    bridge.Call("redeemCode", c.code);
    json result = Next("RedeemResult").payload;
    EXPECT_EQ(result["ok"], c.ok) << c.code;
    EXPECT_EQ(result["errorCode"], c.errorCode) << c.code;
    EXPECT_EQ(result["message"], c.message) << c.code;
    if (c.ok) {
      EXPECT_EQ(result["authorityMode"], "DIRECT_GAMECENTER");
      EXPECT_EQ(result["rewardJson"], R"({"1":100})");
      EXPECT_FALSE(result["transactionKey"].get<std::string>().empty());
    }
  }
  // The answer is about length, not "Gift code not found", so an overlong code is turned away
  // before it is looked up.
  bridge.Call("redeemCode", std::string(129, 'A'));
  EXPECT_EQ(Next("RedeemResult").payload["message"], "Gift code is too long");

  // A new guest after sign-out may redeem the code again.
  EXPECT_TRUE(bridge.Call<bool>("signOut"));
  // This is the event of the first login, which Bootstrap left in the recorder; it has to be taken
  // before the sign-out's own event can be read.
  EXPECT_EQ(Next("LoginStateChanged").payload["state"], "signed_in");
  EXPECT_EQ(Next("LoginStateChanged").payload["state"], "signed_out");
  bridge.Call("redeemCode", "ORCHARD100");
  EXPECT_EQ(Next("RedeemResult").payload["errorCode"], "UNAUTHORIZED");
  std::string second = Bootstrap();
  EXPECT_NE(second, first);
  bridge.Call("redeemCode", "ORCHARD100");
  EXPECT_EQ(Next("RedeemResult").payload["ok"], true);
}

TEST_F(OrbitBridgeTest, StoreCatalogueAnswersInTheEnvelope) {
  struct Case {
    const char* answer;
    int httpStatus;
    const char* errorCode;
  };
  const Case cases[] = {{"ok", 200, ""},
                        {"server_error", 503, "SERVER_ERROR"},
                        {"network_error", 0, "NETWORK_ERROR"}};
  for (const Case& c : cases) {
    json config = BaseConfig();
    config["catalog"]["answer"] = c.answer;
    Start(config);
    // The test must hold this pointer until the answer has come. A proxy that C++ has released
    // drops void calls quietly, and the wait would then just time out.
    auto answers = CatalogAnswers();
    bridge.Call("requestStoreCatalog", "req-1", answers->Object());
    auto answer = answers->WaitFor("req-1");
    ASSERT_TRUE(answer) << c.answer;
    EXPECT_NE(answer->thread, std::this_thread::get_id());
    EXPECT_EQ(answer->payload["httpStatus"], c.httpStatus) << c.answer;
    EXPECT_EQ(answer->payload["error_code"], c.errorCode) << c.answer;
    if (c.httpStatus == 200) {
      EXPECT_EQ(answer->payload["code"], 0);
      EXPECT_EQ(answer->payload["data"]["revision"], 3);
      // The iap list comes through unchanged, rewards included, while `products` names only
      // coins_300 although five products are configured.
      EXPECT_EQ(answer->payload["data"]["iap"], BaseConfig()["catalog"]["iap"]);
      EXPECT_EQ(answer->payload["data"]["products"],
                json::parse(R"([{"productId":"coins_300","productKind":"consumable"}])"));
    }
  }
  // A bridge that was never initialized still answers through the callback and does not throw, so
  // a caller needs only one way to handle errors.
  JavaObject uninitialized(kBridgeClass);
  auto answers = CatalogAnswers();
  uninitialized.Call("requestStoreCatalog", "req-2", answers->Object());
  EXPECT_EQ(answers->WaitFor("req-2")->payload["error_code"], "SDK_NOT_READY");
}

TEST_F(OrbitBridgeTest, TelemetryIsAppendedAsJsonLines) {
  Start();
  bridge.Call("trackEvent", "level_start", R"({"level":3})");
  // Malformed properties neither throw nor leave a line; the file below goes straight from
  // level_start to level_complete.
  bridge.Call("trackEvent", "broken", "{not json");
  bridge.Call("trackEvent", "level_complete", R"({"level":3,"stars":2})");
  // The file is read at once, with no event to wait for, so the lines have to be flushed first.
  bridge.Call("flushTelemetry");
  std::string text = javatest::ReadFile(Sdk("telemetry.jsonl"));
  EXPECT_EQ(text,
            "{\"name\":\"level_start\",\"properties\":{\"level\":3}}\n"
            "{\"name\":\"level_complete\",\"properties\":{\"level\":3,\"stars\":2}}\n");
}

TEST_F(OrbitBridgeTest, SignOutForgetsTheAccountAndRestartIsLeftToTheHost) {
  Start();
  Bootstrap();
  EXPECT_TRUE(bridge.Call<bool>("signOut"));
  EXPECT_FALSE(bridge.Call<bool>("isSignedIn"));
  // Java answers null once nobody is signed in, and only the optional type can tell that apart
  // from an empty id.
  EXPECT_EQ(bridge.Call<std::optional<std::string>>("getUserId"), std::nullopt);
  EXPECT_FALSE(std::filesystem::exists(Sdk("account.json")));
  // False this time, because there is no account left to sign out.
  EXPECT_FALSE(bridge.Call<bool>("signOut"));
  EXPECT_FALSE(bridge.Call<bool>("signOutAndRestart"));
  EXPECT_FALSE(bridge.Call<bool>("restartApplication"));
  // Nothing is asserted about these calls; a Java exception from any of them would reach C++ and
  // fail the test.
  bridge.Call("onHostPause");
  bridge.Call("onHostResume");
  bridge.Call("onHostStop");
  bridge.Call("onHostDestroy");
}

}  // namespace
