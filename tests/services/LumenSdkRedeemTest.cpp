// Gift codes: one redemption in flight, its deadline (wall-clock time), the receipt committed
// before the grant, receipts delivered at the next ready, the error table, and sign-out with a code
// in flight.

#include "engine/io/FaultyFileSystem.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using nlohmann::ordered_json;

// An accepted answer from the SDK. In the reward, the entry "1" holds the coins, so the default
// pays 50 and brings a new profile from 100 to 150.
ordered_json Success(const std::string& key, const ordered_json& reward = {{"1", 50}}) {
  return {{"ok", true},
          {"transactionKey", key},
          {"authorityMode", "DIRECT_GAMECENTER"},
          {"rewardJson", reward}};
}

// Tests start a redemption with Redeem, send the SDK's answer as a RedeemResult event, then
// compare coins, receipts and notices with the recorded RedeemChanged values.
class LumenSdkRedeemTest : public ServicesFixture {
 protected:
  void SetUp() override {
    ServicesFixture::SetUp();
    changes.clear();
  }
  LumenSdk& ReadyWatched() {
    LumenSdk& session = StartReady();
    // Subscribed after the session is ready, so receipts delivered during the start are not
    // recorded. The value is true only for an answer paid in time. The start of a redemption, the
    // deadline and a late answer report false.
    session.RedeemChanged.Add([this](bool delivered) { changes.push_back(delivered); });
    return session;
  }
  std::vector<bool> changes;
};

TEST_F(LumenSdkRedeemTest, ACodeIsPaidOnceAndTheSecondAnswerIsRefused) {
  LumenSdk& session = ReadyWatched();
  session.Redeem("ORCHARD100");
  EXPECT_EQ(Calls("redeemCode").at(0)[0], "ORCHARD100");
  // RedeemOwner holds the account that sent the code and is empty when no redemption is in flight,
  // so the tests also use it to see that one has ended.
  EXPECT_EQ(session.RedeemOwner(), Owner());
  ClearNotices();
  session.Redeem("AGAIN");
  EXPECT_EQ(Notices(), std::vector<std::string>{LumenSdk::RedeemFailure}) << "one at a time";

  ClearNotices();
  SendJson("RedeemResult", Success("redeem-1"));
  const ordered_json& data = *LumenSave::Data();
  EXPECT_EQ(Coins(), 150);
  // The handled table maps a transaction key to what it paid for. A gift code stores the word
  // "redeem" where a purchase stores its order id.
  EXPECT_EQ(data["handled"]["redeem-1"], "redeem");
  EXPECT_FALSE(data["receipts"].contains("redeem-1")) << "the grant drops the receipt";
  EXPECT_EQ(Notices(), std::vector<std::string>{"Redeemed successfully"});
  EXPECT_EQ(gains, std::vector<std::int64_t>{50});
  // One entry for the start and one for the payment. The refused second code adds none.
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_FALSE(session.RedeemOwner());

  session.Redeem("ORCHARD100");
  ClearNotices();
  // The SDK accepts the code again under the same key. The handled table recognises the key, so
  // the player is told the code was used and the balance stays at 150.
  SendJson("RedeemResult", Success("redeem-1"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"You have already used this gift code"});
  EXPECT_EQ(Coins(), 150);
}

TEST_F(LumenSdkRedeemTest, AfterTheDeadlineALateAnswerPaysSilently) {
  LumenSdk& session = ReadyWatched();
  session.Redeem("SLOW");
  // The fixture ties the deadline to the frame clock, so 59.5 seconds of frames stay inside the
  // limit and one more second passes it.
  app.StepSeconds(59.5);
  EXPECT_FALSE(session.RedeemTimedOut());
  ClearNotices();
  app.StepSeconds(1);
  EXPECT_TRUE(session.RedeemTimedOut());
  EXPECT_EQ(Notices(), std::vector<std::string>{LumenSdk::RedeemFailure});
  // Passing the deadline reports a change but does not end the redemption, which is why the next
  // code is still refused.
  EXPECT_EQ(changes, (std::vector<bool>{false, false}));
  session.Redeem("OTHER");
  EXPECT_EQ(Calls("redeemCode").size(), 1u) << "still in flight after the deadline";

  ClearNotices();
  // The late answer still pays, since the code has been spent, but without notice or gain
  // animation because the player was already told it failed. It also frees the slot for "NEXT".
  SendJson("RedeemResult", Success("redeem-late"));
  EXPECT_EQ(Coins(), 150);
  EXPECT_TRUE(Notices().empty());
  EXPECT_TRUE(gains.empty());
  EXPECT_EQ(changes, (std::vector<bool>{false, false, false}));
  session.Redeem("NEXT");
  EXPECT_EQ(Calls("redeemCode").size(), 2u);
}

// Headless frames run far ahead of the wall clock, while the SDK answers in wall-clock time.
TEST_F(LumenSdkRedeemTest, TheGameMeasuresTheDeadlineInWallClockTimeNotInFrames) {
  // An empty clock puts the default one back in place of the fixture's frame clock.
  LumenSdk::SetDeadlineClock({});
  LumenSdk& session = ReadyWatched();
  session.Redeem("SLOW");
  app.StepSeconds(2 * LumenSdk::RedeemDeadlineSeconds);
  EXPECT_FALSE(session.RedeemTimedOut());
  ClearNotices();
  SendJson("RedeemResult", Success("redeem-3"));
  EXPECT_EQ(Notices(), std::vector<std::string>{"Redeemed successfully"});
  EXPECT_EQ(Coins(), 150);
}

TEST_F(LumenSdkRedeemTest, AReceiptWhoseGrantFailedIsPaidSilentlyAtTheNextStart) {
  LumenSdk& session = ReadyWatched();
  session.Redeem("CODE");
  // Installed after the start, so the count begins with the answer's own writes: rename 1 stores
  // the receipt and rename 2 would store the coins.
  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);
  faulty.FailAt(engine::FileOp::Rename, 2);  // the receipt is written, the grant is not
  ClearNotices();
  SendJson("RedeemResult", Success("redeem-2", {{"1", 70}}));
  engine::FileSystem::Install(nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{LumenSdk::RedeemFailure});
  EXPECT_EQ(Coins(), 100);
  // Read from the file and not from memory, because only what reached the disk can be recovered by
  // the next start.
  EXPECT_EQ(LumenSave::Parse(SaveText(), Owner(), false)["receipts"]["redeem-2"]["state"],
            "pending");

  // A new process: nothing bound, a new session.
  engine::Destroy(&session.gameObject());
  app.Step();
  LumenSave::Unbind();
  StartReady();
  // The start finds the pending receipt and pays its 70 on top of 100.
  EXPECT_EQ(Coins(), 170);
  EXPECT_TRUE((*LumenSave::Data())["receipts"].empty());
  EXPECT_TRUE(gains.empty()) << "delivered at start without the gain animation";
}

TEST_F(LumenSdkRedeemTest, AnswersThatMustNotPayEndTheRedemption) {
  // Written up front so that the account switch at the end has a real save whose bytes can be
  // compared.
  ordered_json b = LumenSave::Empty(Owner("player-b"));
  WriteSave(b.dump(), "player-b");
  LumenSdk& session = ReadyWatched();
  struct Case {
    const char* name;
    ordered_json answer;
    const char* notice;
  };
  // Each pass calls Redeem again, which only works if the answer before it ended its redemption.
  // The string "true" counts as a failure, so that row's notice comes from its errorCode.
  for (const Case& c : {
           Case{"empty key", Success(""), LumenSdk::RedeemFailure},
           Case{"other authority",
                {{"ok", true}, {"transactionKey", "k"}, {"authorityMode", "SERVER"}},
                LumenSdk::RedeemFailure},
           Case{"ok is not JSON true",
                {{"ok", "true"}, {"errorCode", "NETWORK_ERROR"}},
                "Network error. Please check your connection and try again"},
           Case{"no coins", Success("redeem-0", ordered_json::object()),
                "Redeem failed. Reward is invalid"},
       }) {
    SCOPED_TRACE(c.name);
    session.Redeem("X");
    ClearNotices();
    SendJson("RedeemResult", c.answer);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.notice});
    EXPECT_FALSE(session.RedeemOwner());
    EXPECT_EQ(Coins(), 100);
  }
  EXPECT_TRUE((*LumenSave::Data())["receipts"].contains("redeem-0")) << "a 0-coin receipt stays";

  // The account changed while a code was in flight: nothing paid, but the state ends.
  session.Redeem("X");
  // Unlike a bare change of user id, the login event also tells the session. The answer then
  // belongs to an account that is no longer signed in, and neither save may receive its receipt or
  // coins.
  SetUser("player-b");
  Send("LoginStateChanged", R"({"state":"signed_in"})");
  ClearNotices();
  SendJson("RedeemResult", Success("redeem-b"));
  EXPECT_FALSE(session.RedeemOwner());
  EXPECT_EQ(Notices(), std::vector<std::string>{LumenSdk::RedeemFailure});
  EXPECT_FALSE((*LumenSave::Data())["receipts"].contains("redeem-b"));
  EXPECT_EQ(SaveText("player-b"), b.dump());
}

TEST_F(LumenSdkRedeemTest, ReceiptsAtReadyArePaidOnceAndAFailingDiskStopsTheDelivery) {
  ordered_json document = LumenSave::Empty(Owner());
  // The reward is stored as JSON text inside the receipt, so it is dumped here and not nested as
  // an object.
  auto receipt = [&](int coins) {
    return ordered_json{{"owner", Owner()},
                        {"reward", ordered_json{{"1", coins}}.dump()},
                        {"generation", 0},
                        {"receivedAt", kNow},
                        {"state", "pending"}};
  };
  document["receipts"]["paid-before"] = receipt(40);  // only a copied document holds both
  document["handled"]["paid-before"] = "redeem";
  document["receipts"]["r1"] = receipt(5);
  document["receipts"]["r2"] = receipt(6);
  WriteSave(document.dump());

  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);
  // Renames at ready: the preferences (first bind on this device), dropping "paid-before",
  // then paying "r1", which fails.
  faulty.FailAt(engine::FileOp::Rename, 3);
  LumenSdk& session = StartReady();
  engine::FileSystem::Install(nullptr);
  EXPECT_TRUE(session.Ready()) << "readiness goes on";
  EXPECT_EQ(CallCount("requestStoreCatalog"), 1);
  EXPECT_TRUE(log.Contains("Redeem receipt retained for recovery", engine::LogLevel::Warning));
  ordered_json onDisk = LumenSave::Parse(SaveText(), Owner(), false);
  EXPECT_FALSE(onDisk["receipts"].contains("paid-before")) << "dropped without coins";
  // No coin value was ever written, so the default of 100 shows that neither the dropped 40 nor
  // the failed 5 was paid.
  EXPECT_EQ(onDisk["progress"].value("coin", 100), 100);
  // "r1" failed and "r2" was not tried after it, so both remain.
  EXPECT_EQ(onDisk["receipts"].size(), 2u) << "the rest wait for the next start";

  engine::Destroy(&session.gameObject());
  app.Step();
  LumenSave::Unbind();
  StartReady();
  // 100 + 5 + 6. The 40 of "paid-before" would make it 151.
  EXPECT_EQ(Coins(), 111);
  EXPECT_TRUE((*LumenSave::Data())["receipts"].empty());
}

TEST(LumenSdkRedeemErrorTest, TheFirstMatchingRowGivesTheNotice) {
  struct Row {
    const char* code;
    const char* message;
    const char* notice;
  };
  // Row order matters where several texts match: "expired and already used" reports the used code,
  // and "TOO LONG" wins over EMPTY_INPUT. Message words match in either case, but codes do not:
  // "server_rejected" falls through to the general failure although its message says expired.
  for (const Row& row : {
           Row{"REDEEM_BUSY", "", "Another gift code is being redeemed. Please try again later"},
           Row{"ACTIVITY_UNAVAILABLE", "x", "This gift code event has ended"},
           Row{"AUTH_NETWORK", "", "Network error. Please check your connection and try again"},
           Row{"AUTH_TOKEN_EXPIRED", "", "Your session has expired. Please sign in again"},
           Row{"TERMS_NOT_ACCEPTED", "",
               "Please accept the terms of service before redeeming a gift code"},
           Row{"REDEEM_INVALID_CODE", "", "This gift code is not valid"},
           Row{"EMPTY_INPUT", "Code is TOO LONG", "This gift code is not valid"},
           Row{"EMPTY_INPUT", "", "Enter a gift code first"},
           Row{"SERVER_REJECTED", "Code EXPIRED", "This gift code has expired"},
           Row{"SERVER_REJECTED", "expired and already used",
               "You have already used this gift code"},
           Row{"SERVER_REJECTED", "活动已结束", "This gift code event has ended"},
           Row{"SERVER_REJECTED", "usage limit reached", "This gift code is not valid"},
           Row{"SERVER_REJECTED", "兑换码不能为空", "Enter a gift code first"},
           Row{"SERVER_REJECTED", "no reason", LumenSdk::RedeemFailure},
           Row{"server_rejected", "expired", LumenSdk::RedeemFailure},
           Row{"UNKNOWN", "", LumenSdk::RedeemFailure},
       }) {
    EXPECT_EQ(LumenSdk::RedeemError(row.code, row.message), row.notice)
        << row.code << " / " << row.message;
  }
}

TEST_F(LumenSdkRedeemTest, SignOutRestartsInProcessAndDropsTheOldAnswer) {
  LumenSdk& session = ReadyWatched();
  int cleanups = 0;
  // ColdStartCleanup outlives the test and the lambda refers to a local counter, so the token is
  // needed to remove it again.
  auto token = LumenSdk::ColdStartCleanup.Add([&] { ++cleanups; });
  session.Redeem("X");
  session.Logout();
  EXPECT_TRUE(session.Closing());
  EXPECT_FALSE(LumenSdk::Instance);
  EXPECT_FALSE(LumenSave::Owner());
  // This flag is static, so it survives the session and makes the next one wait for the answer
  // still owed to the old code.
  EXPECT_TRUE(LumenSdk::unresolvedOldRedeem);
  EXPECT_EQ(cleanups, 1);
  LumenSdk::ColdStartCleanup.Remove(token);
  for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects())
    EXPECT_FALSE(root->activeSelf()) << root->name() << ": the scene is stopped";
  app.Step();
  EXPECT_TRUE(engine::GameObject::Find("FirstRoot")) << "build index 0 loaded again";
  EXPECT_TRUE(Scripted().IsNull()) << "the bridge forgot the old SDK object";

  LumenSdk& next = StartReady();
  ClearNotices();
  next.Redeem("Y");
  // Refused although this session has sent no code: an answer arriving now could not be told apart
  // from the old one.
  EXPECT_EQ(Notices(), std::vector<std::string>{LumenSdk::RedeemFailure});
  SendJson("RedeemResult", Success("redeem-old"));
  EXPECT_FALSE(LumenSdk::unresolvedOldRedeem);
  EXPECT_EQ(Coins(), 100) << "the old answer is dropped";
  next.Redeem("Y");
  // The new SDK object has its own call log, so "X" is not in it. The single entry is the second
  // "Y", and the refused one never reached the SDK.
  EXPECT_EQ(Calls("redeemCode").size(), 1u);
}

}  // namespace
}  // namespace game
