// The exactly-once model: seeded random sequences of SDK events against the real session, the
// real grants and the real store on a temporary folder whose file layer fails once at a random
// step. Verifications and gift answers come duplicated, reordered, for orders of another
// account, with restarts and sign-outs in between. After each sequence, on a healthy disk,
// a restart and the SDK's redelivery, every verified purchase of the account is paid once, every
// gift answer at most once, the balance is the sum of what was paid, no key is both a receipt
// and handled, and the other account's file is untouched.
//
// MODEL_SEQUENCES sets the number of sequences (default 10000); MODEL_SEED replays one run.

#include <random>

#include "engine/io/FaultyFileSystem.h"
#include "tests/services/ServicesFixture.h"

namespace game {
namespace {

using nlohmann::ordered_json;

int EnvInt(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

struct Purchase {
  std::string origin;
  std::string key;
  int coins;
};

class ExactlyOnceModelTest : public ServicesFixture {
 protected:
  /// A new process (or the in-process restart of a sign-out) signed in as `user`.
  LumenSdk& Restart(const std::string& user, bool signOut) {
    if (LumenSdk* old = LumenSdk::Instance.get()) {
      if (signOut) {
        old->Logout();
      } else {
        engine::Destroy(&old->gameObject());
        LumenSave::Unbind();
        Config::ResetProfile();
        sdk_bridge::OrbitSdkBridge::ResetForColdStart();
      }
      app.Step();
    }
    LumenSdk* session = LumenSdk::StartSession();
    EXPECT_TRUE(StepUntil([&] { return !Scripted().IsNull() && CallCount("bootstrap") > 0; }));
    SetUser(user);
    Send("BootstrapReady", "{}");
    Config::currCoin = Config::GetCoin();  // as the loading scene does once ready
    return *session;
  }

  /// The SDK reports another account signed in; the session binds it.
  void SignInAs(const std::string& user) {
    SetUser(user);
    Send("LoginStateChanged", R"({"state":"signed_in"})");
    ASSERT_EQ(LumenSave::Owner(), Owner(user));
  }

  ordered_json Verification(const Purchase& p, const std::string& product = "coins_300") const {
    return {{"clientPurchaseId", p.origin},
            {"transactionKey", p.key},
            {"productId", product},
            {"authorityMode", "DIRECT_GAMECENTER"},
            {"rewardJson", "{}"}};
  }
  ordered_json Redemption(const std::string& key, int coins) const {
    return {{"ok", true},
            {"transactionKey", key},
            {"authorityMode", "DIRECT_GAMECENTER"},
            {"rewardJson", ordered_json{{"1", coins}}}};
  }
  /// Sends a verification and checks its acknowledgement against the file on disk.
  void Verify(const ordered_json& payload) {
    int before = CallCount("finishPurchase");
    SendJson("PurchaseVerified", payload);
    ASSERT_EQ(CallCount("finishPurchase"), before + 1) << "one acknowledgement per delivery";
    nlohmann::json ack = nlohmann::json::parse(LastArgs("finishPurchase"));
    ordered_json onDisk = OnDisk(user_);
    bool handledOnDisk = onDisk["handled"].value(std::string(payload["transactionKey"]), "") ==
                         payload["clientPurchaseId"];
    ASSERT_EQ(ack[1].get<bool>(), handledOnDisk) << "acknowledged " << payload.dump();
  }

  /// The document in `user`'s save file, checked as a load checks it; a new one when none.
  ordered_json OnDisk(const std::string& user) const {
    std::string text = SaveText(user);
    return text.empty() ? LumenSave::Empty(Owner(user))
                        : LumenSave::Parse(text, Owner(user), false);
  }

  std::string user_;
};

TEST_F(ExactlyOnceModelTest, RandomSequencesPayEveryTransactionExactlyOnce) {
  const int sequences = EnvInt("MODEL_SEQUENCES", 10000);
  const unsigned seed =
      static_cast<unsigned>(EnvInt("MODEL_SEED", std::random_device{}() % 1000000000 + 1));
  std::printf("exactly-once model: %d sequences, seed %u (MODEL_SEED=%u replays)\n", sequences,
              seed, seed);
  std::mt19937 random(seed);
  auto pick = [&](int n) { return std::uniform_int_distribution(0, n - 1)(random); };
  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);
  const CoinOffer pack("coins_300", "$0.99", "coins1", 300);
  int counter = 0;

  for (int sequence = 0; sequence < sequences; ++sequence) {
    SCOPED_TRACE("sequence " + std::to_string(sequence) + ", seed " + std::to_string(seed));
    user_ = "model-" + std::to_string(seed) + "-" + std::to_string(sequence);
    const std::string other = user_ + "-b";
    // The other account signs in on this device and orders a pack, then this account.
    LumenSdk* session = LumenSdk::Instance ? LumenSdk::Instance.get() : &Restart(other, false);
    Scripted().Call("clearCalls");  // the scripted SDK's record of calls grows with every event
    SignInAs(other);
    session->Buy(pack);
    ASSERT_TRUE(session->ActivePurchase());
    Purchase foreign{*session->ActivePurchase(), "tf" + std::to_string(++counter), 300};
    SendJson("PurchaseCanceled", {{"clientPurchaseId", foreign.origin}});
    const std::string otherFile = SaveText(other);
    SignInAs(user_);

    std::vector<Purchase> purchases;                      // orders of this account
    std::map<std::string, int> worth;                     // key → coins it is worth when paid
    std::optional<std::pair<std::string, int>> inFlight;  // gift answer awaited
    std::vector<std::pair<std::string, int>> answered;    // gift answers sent
    for (int step = 0, steps = 4 + pick(8); step < steps; ++step) {
      switch (pick(9)) {
        case 0:
          if (session->CanBuy()) {
            session->Buy(pack);
            if (session->ActivePurchase())
              purchases.push_back(
                  {*session->ActivePurchase(), "tp" + std::to_string(++counter), 300});
          }
          break;
        case 1:
        case 2:
          if (!purchases.empty()) {
            const Purchase& p = purchases[pick(static_cast<int>(purchases.size()))];
            worth[p.key] = p.coins;
            Verify(Verification(p));
          }
          break;
        case 3: {  // must not pay: another account's order, another product, another authority
          const int variant = pick(3);
          if (variant == 0) {
            Verify(Verification(foreign));
          } else if (!purchases.empty()) {
            ordered_json payload =
                Verification(purchases[pick(static_cast<int>(purchases.size()))]);
            payload["transactionKey"] = "tx" + std::to_string(++counter);
            if (variant == 1)
              payload["productId"] = "coins_1000";
            else
              payload["authorityMode"] = "SERVER";
            Verify(payload);
          }
          break;
        }
        case 4:
          if (!session->RedeemOwner() && !LumenSdk::unresolvedOldRedeem) {
            session->Redeem("CODE");
            if (session->RedeemOwner())
              inFlight = {{"tr" + std::to_string(++counter), 1 + pick(500)}};
          }
          break;
        case 5:
          if (inFlight && pick(2)) {
            worth[inFlight->first] = inFlight->second;
            answered.push_back(*inFlight);
            SendJson("RedeemResult", Redemption(inFlight->first, inFlight->second));
            inFlight.reset();
          } else if (!answered.empty()) {  // an old answer again
            auto [key, coins] = answered[pick(static_cast<int>(answered.size()))];
            SendJson("RedeemResult", Redemption(key, coins));
          }
          break;
        case 6: {
          constexpr engine::FileOp kOps[] = {engine::FileOp::Open, engine::FileOp::Write,
                                             engine::FileOp::Sync, engine::FileOp::Rename};
          faulty.FailAt(kOps[pick(4)], 1 + pick(3));
          break;
        }
        case 7:
          faulty.Heal();
          session = &Restart(user_, pick(2) == 1);
          inFlight.reset();
          break;
        case 8:
          if (session->ActivePurchase())
            SendJson(pick(2) ? "PurchaseCanceled" : "PurchasePending",
                     {{"clientPurchaseId", *session->ActivePurchase()}});
          break;
      }
      ASSERT_EQ(Config::currCoin, Coins()) << "the coin cache follows the file";
    }

    // Healthy disk, a new process, and the SDK's redelivery of what it verified.
    faulty.Heal();
    session = &Restart(user_, false);
    if (LumenSdk::unresolvedOldRedeem) SendJson("RedeemResult", Redemption("late", 1));
    for (const Purchase& p : purchases)
      if (worth.contains(p.key)) Verify(Verification(p));
    EXPECT_FALSE(session->ActivePurchase());
    EXPECT_FALSE(session->RedeemOwner());

    ordered_json document = OnDisk(user_);
    std::int64_t expected = 100;
    for (const auto& [key, origin] : document["handled"].items()) {
      ASSERT_TRUE(worth.contains(key)) << key << " was paid but never validly delivered";
      expected += worth[key];
      EXPECT_FALSE(document["receipts"].contains(key)) << key << " is a receipt and handled";
    }
    EXPECT_TRUE(document["receipts"].empty()) << "pending receipts are delivered at ready";
    EXPECT_EQ(document["progress"].value("coin", 100), expected) << "each key paid at most once";
    EXPECT_EQ(Config::currCoin, expected);
    for (const Purchase& p : purchases) {
      EXPECT_TRUE(document["orders"].contains(p.origin)) << "orders are never removed";
      if (worth.contains(p.key)) {
        EXPECT_EQ(document["handled"].value(p.key, ""), p.origin);
      }
    }
    EXPECT_EQ(SaveText(other), otherFile) << "the other account's file is untouched";
    if (HasFailure()) break;
  }
  engine::FileSystem::Install(nullptr);
}

}  // namespace
}  // namespace game
