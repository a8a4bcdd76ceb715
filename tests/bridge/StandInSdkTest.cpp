// Whole flows through the bridge against the desktop stand-in SDK (org.orchardtrio.orbit):
// start-up, a consumable purchase, its redelivery after a restart, gift codes, the catalogue.

#include <gtest/gtest.h>

#include "sdk_bridge/bridge/PurchaseResult.h"
#include "tests/bridge/BridgeFixture.h"

namespace sdk_bridge {
namespace {

// Runs complete SDK sessions through the bridge from one JSON configuration and checks the events
// that come back. SetUp subscribes a recorder before it boots the SDK, so a test body begins after
// "BootstrapReady". WaitFor steps frames and moves a cursor through the shared event list, so
// waits have to stand in the order in which the events arrive. Restart tests call
// ResetForColdStart and then Start again, while the list and the cursor carry on from where they
// were.
constexpr const char* kConfig = R"({
  "schemaVersion": 1,
  "payments": {"enabled": true, "outcome": "approve", "sheetMs": 20},
  "cloud": {"enabled": true, "saveDelayMs": 0},
  "products": [{"productId": "coins_300", "price": "$0.99", "rewardJson": {"gold": 300}}],
  "giftCodes": [{"code": "ORCHARD100", "rewardJson": {"1": 100}},
                {"code": "SPRING2024", "errorCode": "SERVER_REJECTED", "message": "Code expired"}],
  "catalog": {"answer": "ok", "delayMs": 0, "revision": 3,
              "iap": [{"productId": "coins_300", "icon": "coins1", "rewards": {"1": 330}}]}
})";

class Profile : public OrbitSdkSnapshotProvider {
 public:
  std::string BuildSnapshot() override { return R"({"coins":120})"; }
  void ApplySnapshot(const std::string&) override {}
};

class StandInSdkTest : public BridgeFixture {
 protected:
  StandInSdkTest() : BridgeFixture("org.orchardtrio.orbit.OrbitBridge") {}

  void SetUp() override {
    BridgeFixture::SetUp();
    // Subscribed before Start(), because WaitFor looks only at recorded events. Start() does not
    // subscribe again, so this one subscription also has to serve the restarts.
    Subscribe([this](const std::string& event, const std::string& payload) { events.emplace_back(event, payload); });
    Start();
  }

  /// Initialises and boots the SDK the way the game does, until "BootstrapReady".
  void Start() {
    // A failed ASSERT returns from Start() alone. In SetUp the framework then skips the test body,
    // but a test that calls Start() itself runs on.
    ASSERT_TRUE(OrbitSdkBridge::Initialize(kConfig));
    ASSERT_TRUE(OrbitSdkBridge::InstallBuiltinUi());
    OrbitSdkBridge::SetSnapshotProvider(std::make_shared<Profile>());
    OrbitSdkBridge::Bootstrap();
    WaitFor("BootstrapReady");
  }

  /// Steps frames until an event of that name arrives after the last one waited for; its payload.
  JSONObject WaitFor(const std::string& name) {
    std::size_t found = events.size();
    bool arrived = StepUntil([&] {
      for (std::size_t i = seen_; i < events.size(); ++i)
        if (events[i].first == name) {
          found = i;
          return true;
        }
      return false;
    });
    EXPECT_TRUE(arrived) << "no " << name;
    if (!arrived) return JSONObject();
    // Events before the match are passed over for good: with seen_ at 3 and a match at index 5,
    // the next search begins at 6.
    seen_ = found + 1;
    return JSONObject(events[found].second);
  }

  std::vector<std::pair<std::string, std::string>> events;

 private:
  std::size_t seen_ = 0;
};

TEST_F(StandInSdkTest, StartUpSignsAGuestIn) {
  EXPECT_TRUE(OrbitSdkBridge::IsSignedIn());
  EXPECT_FALSE(OrbitSdkBridge::GetUserId().empty());
  EXPECT_EQ(OrbitSdkBridge::GetLocalizedProductPrice("coins_300"), "$0.99");
}

TEST_F(StandInSdkTest, APurchaseIsVerifiedFinishedAndNeverRedelivered) {
  ASSERT_TRUE(OrbitSdkBridge::CanUsePayments());
  ASSERT_TRUE(OrbitSdkBridge::StartConsumablePurchase("coins_300", "cp-1"));
  EXPECT_TRUE(WaitFor("PaymentUiStateChanged")["visible"]->b());
  // The same event name twice works because the first wait moved the cursor past the opening of
  // the sheet, leaving its closing to be found here.
  EXPECT_FALSE(WaitFor("PaymentUiStateChanged")["visible"]->b());

  JSONObject verified = WaitFor("PurchaseVerified");
  PurchaseResult result = PurchaseResult::Parse(verified.ToString());
  EXPECT_EQ(verified["clientPurchaseId"]->str(), "cp-1");
  EXPECT_EQ(result.ProductId(), "coins_300");
  EXPECT_EQ(result.AuthorityMode(), "DIRECT_GAMECENTER");
  // The reward is the 300 gold of the product's own rewardJson, not the 330 that the catalogue
  // entry shows.
  EXPECT_EQ(JSONObject(result.RewardJson().value_or(""))["gold"]->i(), 300);
  ASSERT_FALSE(result.TransactionKey().empty());

  OrbitSdkBridge::FinishPurchase(result.TransactionKey(), true);
  JSONObject finished = WaitFor("PurchaseFinished");
  EXPECT_EQ(finished["transactionKey"]->str(), result.TransactionKey());
  EXPECT_TRUE(finished["localHandled"]->b());

  // Marks the end of the first session, so that its own PurchaseVerified is not taken for a
  // redelivery.
  std::size_t before = events.size();
  OrbitSdkBridge::ResetForColdStart();
  Start();
  // Ten more frames give a redelivery the chance to turn up after "BootstrapReady".
  app.Step(10);
  for (std::size_t i = before; i < events.size(); ++i)
    EXPECT_NE(events[i].first, "PurchaseVerified") << "a finished purchase came again";
}

TEST_F(StandInSdkTest, AnUnfinishedPurchaseIsDeliveredAgainAtTheNextStart) {
  ASSERT_TRUE(OrbitSdkBridge::StartConsumablePurchase("coins_300", "cp-2"));
  std::string key = PurchaseResult::Parse(WaitFor("PurchaseVerified").ToString()).TransactionKey();

  OrbitSdkBridge::ResetForColdStart();
  Start();
  // Start() has moved the cursor past "BootstrapReady", so this finds only a delivery that follows
  // the restart's boot.
  JSONObject again = WaitFor("PurchaseVerified");
  EXPECT_EQ(again["transactionKey"]->str(), key);
  EXPECT_TRUE(again["redelivered"]->b());
}

TEST_F(StandInSdkTest, AGiftCodeIsRedeemedOncePerAccount) {
  OrbitSdkBridge::RedeemCode("ORCHARD100");
  JSONObject first = WaitFor("RedeemResult");
  EXPECT_TRUE(first["ok"]->b());
  EXPECT_FALSE(first["transactionKey"]->str().value_or("").empty());
  EXPECT_EQ(JSONObject(first["rewardJson"]->str().value_or(""))["1"]->i(), 100);

  OrbitSdkBridge::RedeemCode("ORCHARD100");
  JSONObject second = WaitFor("RedeemResult");
  EXPECT_FALSE(second["ok"]->b());
  EXPECT_EQ(second["errorCode"]->str(), "SERVER_REJECTED");

  OrbitSdkBridge::RedeemCode("SPRING2024");
  EXPECT_EQ(WaitFor("RedeemResult")["message"]->str(), "Code expired");
  // A code missing from the configuration gets its own error, distinct from the SERVER_REJECTED of
  // a used one.
  OrbitSdkBridge::RedeemCode("NO-SUCH-CODE");
  EXPECT_EQ(WaitFor("RedeemResult")["errorCode"]->str(), "REDEEM_INVALID_CODE");
}

TEST_F(StandInSdkTest, TheCatalogueArrivesInItsEnvelope) {
  std::optional<std::string> answer;
  OrbitSdkBridge::RequestStoreCatalog([&](const std::string& json) { answer = json; });
  ASSERT_TRUE(StepUntil([&] { return answer.has_value(); }));
  JSONObject envelope(*answer);
  EXPECT_EQ(envelope["httpStatus"]->i(), 200);
  EXPECT_EQ(envelope["code"]->i(), 0);
  EXPECT_EQ(envelope["error_code"]->str(), "");
  EXPECT_EQ(envelope["data"]->GetField("revision")->i(), 3);
  EXPECT_EQ(envelope["data"]->GetField("iap")->Count(), 1);
}

}  // namespace
}  // namespace sdk_bridge
