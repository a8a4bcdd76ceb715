// The whole purchase and gift-code flows against our Java SDK through real JNI: a guest signs
// in, a pack is bought through the simulated payment sheet, gift codes are redeemed, and a
// verification the SDK delivers again at the next start is acknowledged without paying twice.

#include "sdk_bridge/bridge/OrbitSdkBridge.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using nlohmann::json;

class StandInSdkFlowTest : public ServicesFixture {
 protected:
  StandInSdkFlowTest()
      : ServicesFixture(std::string(sdk_bridge::OrbitSdkBridge::kDefaultBridgeClass)) {}

  LumenSdk& SignIn() {
    LumenSdk* session = LumenSdk::StartSession();
    EXPECT_TRUE(StepUntil([&] { return session->Ready(); })) << "no BootstrapReady";
    return *session;
  }
  json SdkFile(const std::string& name) const {
    std::ifstream in(data.path() / "orbit-sdk" / name);
    return json::parse(in);
  }
  /// A new process: the session, the binding and the bridge object are gone.
  void Restart(LumenSdk& session) {
    engine::Destroy(&session.gameObject());
    app.Step();
    LumenSave::Unbind();
    sdk_bridge::OrbitSdkBridge::ResetForColdStart();
  }
};

TEST_F(StandInSdkFlowTest, AGuestBuysAPackAndRedeemsACodeExactlyOnce) {
  LumenSdk& session = SignIn();
  const std::string user = SdkFile("account.json")["userId"];
  ASSERT_FALSE(user.empty());
  EXPECT_EQ(LumenSave::Path(),
            (data.path() / "profiles" / (LumenSave::Digest(user) + ".json")).string());

  ASSERT_TRUE(StepUntil([&] { return session.CanBuy(); }));
  session.Buy(PurchaserManager::Offers().at(0));
  ASSERT_TRUE(StepUntil([&] { return Coins() == 400; })) << "the 300-coin pack";
  ASSERT_TRUE(StepUntil(
      [&] { return SdkFile("purchases.json")["transactions"][0]["state"] == "FINALIZED"; }));
  EXPECT_EQ(NoticeCount("Payment successful"), 1);
  EXPECT_EQ(gains, std::vector<std::int64_t>{300});

  session.Redeem("orchard100");  // codes ignore case
  ASSERT_TRUE(StepUntil([&] { return !session.RedeemOwner(); }));
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(NoticeCount("Redeemed successfully"), 1);
  session.Redeem("ORCHARD100");
  ASSERT_TRUE(StepUntil([&] { return !session.RedeemOwner(); }));
  EXPECT_EQ(Coins(), 500);
  EXPECT_EQ(NoticeCount("You have already used this gift code"), 1);

  // The SDK has the transaction as unfinished again (its acknowledgement was lost) and
  // delivers it again at the next start.
  json ledger = SdkFile("purchases.json");
  ledger["transactions"][0]["state"] = "VERIFIED";
  std::ofstream(data.path() / "orbit-sdk/purchases.json") << ledger.dump();
  Restart(session);
  LumenSdk& again = SignIn();
  ASSERT_TRUE(StepUntil(
      [&] { return SdkFile("purchases.json")["transactions"][0]["state"] == "FINALIZED"; }));
  EXPECT_EQ(Coins(), 500) << "granted once whatever the SDK repeats";
  (void)again;

  std::ifstream telemetry(data.path() / "orbit-sdk/telemetry.jsonl");
  std::string line;
  int saves = 0;
  while (std::getline(telemetry, line))
    saves += json::parse(line)["name"] == "host_cloud_save_requested";
  EXPECT_GE(saves, 3) << "purchase intent, purchase result, redeem result";
}

}  // namespace
}  // namespace game
