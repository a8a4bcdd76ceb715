// Coin purchases: the order committed before paying, the grant once per transaction key from
// the order's coins, acknowledgements after the commit, and the notices of each outcome.

#include "engine/io/FaultyFileSystem.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using nlohmann::ordered_json;

// A profile without a saved coin value reads as 100, so one grant of this pack gives 400 and a
// double grant would show as 700.
const CoinOffer kPack("coins_300", "$0.99", "coins1", 300);

// Each test drives one path: Buy writes an order and starts the payment, an SDK event carries the
// order id back, and the test reads the save, the acknowledgements and the notices. BuyPack
// supplies the id that ties these steps together, and Verification builds the event for it.
class LumenSdkPurchaseTest : public ServicesFixture {
 protected:
  /// Buys the pack and answers the order id the SDK was given.
  std::string BuyPack(LumenSdk& session) {
    session.Buy(kPack);
    // The call log keeps earlier starts too, so the newest entry is the one that belongs to this
    // purchase. Its second argument is the order id.
    auto starts = Calls("startConsumablePurchase");
    return starts.empty() ? std::string() : std::string(starts.back()[1]);
  }
  // A payload that passes every check for an order of the pack. Tests spoil one field at a time,
  // so a refusal can be traced to that field. The empty reward adds no coins to those of the
  // order.
  ordered_json Verification(const std::string& origin, const std::string& key) const {
    return {{"clientPurchaseId", origin},
            {"transactionKey", key},
            {"productId", "coins_300"},
            {"authorityMode", "DIRECT_GAMECENTER"},
            {"rewardJson", "{}"}};
  }
};

// The first verification finds the purchase in flight and pays with a notice. The second carries a
// key that is already handled, so it changes no coins and shows nothing, yet it still gets a true
// acknowledgement.
TEST_F(LumenSdkPurchaseTest, ARepeatedVerificationGrantsOnceAndIsAcknowledgedEachTime) {
  LumenSdk& session = StartReady();
  std::string id = BuyPack(session);
  ASSERT_EQ(id.size(), 32u);
  const ordered_json order = (*LumenSave::Data())["orders"][id];
  // An ordered_json object compares its keys in order too, so this fixes the layout of the order
  // as well as its values.
  EXPECT_EQ(order, (ordered_json{{"owner", Owner()}, {"productId", "coins_300"}, {"coins", 300}}))
      << "the order is on disk before the payment starts";
  EXPECT_FALSE(session.CanBuy()) << "a purchase is in flight";

  SendJson("PurchaseVerified", Verification(id, "txn-1"));
  SendJson("PurchaseVerified", Verification(id, "txn-1"));
  // 100 at the start plus 300 once.
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Acks(), (std::vector<std::pair<std::string, bool>>{{"txn-1", true}, {"txn-1", true}}));
  EXPECT_EQ(NoticeCount("Payment successful"), 1);
  EXPECT_EQ(gains, std::vector<std::int64_t>{300});
  EXPECT_TRUE(session.CanBuy());
  EXPECT_EQ(TelemetryNamed("host_cloud_save_requested").size(), 2u)
      << "purchase_intent, then purchase_result";
}

TEST_F(LumenSdkPurchaseTest, VerificationsThatMustNotPayWriteNothing) {
  // The second account's save is written before the session starts, so that the end of the test
  // can show its bytes were left alone.
  ordered_json other = LumenSave::Empty(Owner("player-b"));
  WriteSave(other.dump(), "player-b");
  struct Case {
    const char* name;
    std::function<void(ordered_json&)> change;
    std::optional<bool> ack;  // nullopt: none at all
  };
  LumenSdk& session = StartReady();
  std::string id = BuyPack(session);
  for (const Case& c : {
           Case{"empty key", [](ordered_json& p) { p["transactionKey"] = ""; }, std::nullopt},
           Case{"other authority", [](ordered_json& p) { p["authorityMode"] = "SERVER"; }, false},
           Case{"other product", [](ordered_json& p) { p["productId"] = "coins_1000"; }, false},
           Case{"unknown order", [](ordered_json& p) { p["clientPurchaseId"] = "nope"; }, false},
       }) {
    SCOPED_TRACE(c.name);
    // Clearing the log leaves only this case's acknowledgements in Acks(). The notices are kept on
    // purpose, because they are counted over all the cases after the loop.
    Scripted().Call("clearCalls");
    // The whole file is compared as text, so a stray order, handled key or timestamp would show,
    // not just a change in coins.
    const std::string before = SaveText();
    ordered_json payload = Verification(id, "txn-x");
    c.change(payload);
    SendJson("PurchaseVerified", payload);
    EXPECT_EQ(SaveText(), before);
    if (c.ack)
      EXPECT_EQ(Acks(), (std::vector<std::pair<std::string, bool>>{{"txn-x", *c.ack}}));
    else
      EXPECT_TRUE(Acks().empty());
  }
  EXPECT_EQ(NoticeCount(LumenSdk::PaymentFailure), 1) << "only the purchase in flight is told";

  // An order made by this account, verified while another account is signed in.
  const std::string before = SaveText();
  // Only the SDK's answer to getUserId changes here, and no login event is sent. The verification
  // must therefore be refused by comparing accounts when it arrives, before any rebinding.
  SetUser("player-b");
  Scripted().Call("clearCalls");
  SendJson("PurchaseVerified", Verification(id, "txn-y"));
  EXPECT_EQ(Acks(), (std::vector<std::pair<std::string, bool>>{{"txn-y", false}}));
  EXPECT_EQ(SaveText(), before);
  EXPECT_EQ(SaveText("player-b"), other.dump());
}

// A grant that cannot be written must leave no trace and must be acknowledged false. The second
// delivery of the same key then has to pay, which it could not do if the failed attempt had marked
// the key as handled.
TEST_F(LumenSdkPurchaseTest, AFailedGrantIsAcknowledgedFalseAndPaidAtTheRedelivery) {
  LumenSdk& session = StartReady();
  std::string id = BuyPack(session);
  const std::string before = SaveText();
  engine::FaultyFileSystem faulty;
  // Installed only after BuyPack, so the order's own write is not counted and the first rename to
  // fail is that of the grant. The real file system is put back before the save is read.
  engine::FileSystem::Install(&faulty);
  faulty.FailAt(engine::FileOp::Rename, 1);
  SendJson("PurchaseVerified", Verification(id, "txn-1"));
  engine::FileSystem::Install(nullptr);
  EXPECT_EQ(SaveText(), before);
  EXPECT_TRUE(log.Contains("Purchase persistence failed", engine::LogLevel::Warning));
  EXPECT_EQ(Acks(), (std::vector<std::pair<std::string, bool>>{{"txn-1", false}}));
  EXPECT_EQ(NoticeCount(LumenSdk::PaymentFailure), 1);

  ClearNotices();
  SendJson("PurchaseVerified", Verification(id, "txn-1"));  // redelivered, no longer in flight
  EXPECT_EQ(Coins(), 400);
  EXPECT_TRUE(Notices().empty()) << "a purchase not in flight is granted silently";
  // The silent path skips the coin gain hook as well as the notice.
  EXPECT_EQ(gains, std::vector<std::int64_t>{});
}

// The coins are committed to the local file before the cloud is asked, so an error from
// saveCloudNow is only logged. The acknowledgement stays true and the player still sees the
// success notice.
TEST_F(LumenSdkPurchaseTest, AFailingCloudSaveNeverHidesTheGrant) {
  LumenSdk& session = StartReady();
  std::string id = BuyPack(session);
  SetFailure("saveCloudNow", "offline");
  SendJson("PurchaseVerified", Verification(id, "txn-1"));
  EXPECT_EQ(Coins(), 400);
  EXPECT_EQ(Acks(), (std::vector<std::pair<std::string, bool>>{{"txn-1", true}}));
  EXPECT_EQ(NoticeCount("Payment successful"), 1);
  EXPECT_TRUE(log.Contains("cloud save failed", engine::LogLevel::Warning));
}

TEST_F(LumenSdkPurchaseTest, APaymentThatDoesNotStartKeepsTheOrderAndFreesTheShop) {
  LumenSdk& session = StartReady();
  // The SDK can refuse by returning false or by throwing, and both must end in the same state. The
  // id is still found because the bridge records the call in either case.
  for (bool throws : {false, true}) {
    SCOPED_TRACE(throws ? "throws" : "refused");
    if (throws)
      SetFailure("startConsumablePurchase", "sheet crashed");
    else
      SetResult("startConsumablePurchase", "false");
    ClearNotices();
    std::string id = BuyPack(session);
    EXPECT_EQ(NoticeCount("Unable to start payment"), 1);
    // The order stays because a verification for an unknown order is acknowledged false and pays
    // nothing, so dropping it would lose a payment that is verified after all.
    EXPECT_TRUE((*LumenSave::Data())["orders"].contains(id));
    EXPECT_TRUE(session.CanBuy());
  }
  // Both leftovers of the loop have to go: the thrown failure and the false result set in the
  // first pass.
  ClearFailure("startConsumablePurchase");
  SetResult("startConsumablePurchase", "true");
  Send("PaymentUiStateChanged", R"({"visible":true})");
  const std::string before = SaveText();
  ClearNotices();
  // Buy is called directly because BuyPack would return the id of an earlier start when no new one
  // is made.
  session.Buy(kPack);
  EXPECT_EQ(NoticeCount("Unable to start payment"), 1);
  EXPECT_EQ(SaveText(), before) << "no order while the payment screen shows";
  Send("PaymentUiStateChanged", R"({"visible":"yes"})");
  EXPECT_TRUE(session.CanBuy()) << "only JSON true counts";
  SetFailure("canUsePayments", "gone");
  // An exception from canUsePayments counts as no payments and does not reach the caller.
  EXPECT_FALSE(session.CanBuy());
}

TEST_F(LumenSdkPurchaseTest, EndEventsActOnlyForThePurchaseInFlight) {
  struct Case {
    const char* event;
    const char* message;
    const char* notice;
  };
  LumenSdk& session = StartReady();
  // The last two rows share an event: the message "Payment Error" is shown as it is, while another
  // text such as "sheet gone" becomes the general start failure.
  for (const Case& c : {Case{"PurchaseCanceled", "", "Payment canceled"},
                        Case{"PurchasePending", "", "Payment Error"},
                        Case{"PurchaseStartFailed", "Payment Error", "Payment Error"},
                        Case{"PurchaseStartFailed", "sheet gone", "Unable to start payment"}}) {
    SCOPED_TRACE(std::string(c.event) + " " + c.message);
    std::string id = BuyPack(session);
    ClearNotices();
    SendJson(c.event, {{"clientPurchaseId", "another"}, {"message", c.message}});
    EXPECT_EQ(session.ActivePurchase(), id) << "another id is ignored";
    SendJson(c.event, {{"clientPurchaseId", id}, {"message", c.message}});
    EXPECT_FALSE(session.ActivePurchase());
    // The notices were cleared before the event with the foreign id, so a single entry also proves
    // that event was silent.
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
  }
  // A pending purchase verified later: coins, silently.
  std::string id = BuyPack(session);
  SendJson("PurchasePending", {{"clientPurchaseId", id}});
  ClearNotices();
  SendJson("PurchaseVerified", Verification(id, "txn-late"));
  // The four purchases ended in the loop left orders behind but paid nothing, so the balance is
  // 100 + 300.
  EXPECT_EQ(Coins(), 400);
  EXPECT_TRUE(Notices().empty());
}

TEST_F(LumenSdkPurchaseTest, TheOrderDecidesTheCoinsAndARewardAddsToThem) {
  LumenSdk& session = StartReady();
  std::string id = BuyPack(session);
  // The catalogue now promises 999 coins for the same product. The grant must still use the 300
  // stored in the order when the player bought.
  PurchaserManager::Publish({CoinOffer("coins_300", "$0.99", "coins1", 999)}, 5);
  ordered_json payload = Verification(id, "txn-1");
  payload["rewardJson"] = {{"1", 25}};  // an object counts as its text
  SendJson("PurchaseVerified", payload);
  EXPECT_EQ(Coins(), 100 + 300 + 25);
  // The same order under a second transaction key is a second payment.
  SendJson("PurchaseVerified", Verification(id, "txn-2"));
  // Payments are told apart by transaction key, not by order, so "txn-2" pays the order's 300
  // again: 425 + 300 = 725. This event has no reward, hence no further 25.
  EXPECT_EQ(Coins(), 100 + 300 + 25 + 300);
  EXPECT_TRUE(log.Contains("granted again under transaction txn-2", engine::LogLevel::Warning));
}

}  // namespace
}  // namespace game
