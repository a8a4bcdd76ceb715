/*
 * Tests that LumenRewards::Grant pays a transaction as one commit: coins, the handled entry and,
 * for a gift code, the removal of its receipt reach the document together. The cached balance, the
 * notice and the cloud save request follow only when that commit succeeds. Tests prepare a balance
 * or receipt by committing an edited copy of the document, then compare memory, disk and cache.
 */
#include <filesystem>

#include "NoticeScreen.h"
#include "ProfileTest.h"
#include "engine/io/FaultyFileSystem.h"
#include "game/profile/LumenRewards.h"
#include "game/profile/ProfileErrors.h"

namespace game {
namespace {

class GrantTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    LumenSave::Bind(kUser);
    Config::currCoin = Config::GetCoin();
  }
  // Sets store and cache to the same balance; the direct commit bypasses Config, so the cache has
  // to be set by hand.
  void WithBalance(int coins) {
    Json copy = *LumenSave::Data();
    copy["progress"]["coin"] = coins;
    LumenSave::Commit(copy);
    Config::currCoin = coins;
  }
  // Adds a pending receipt for the bound player, leaving receipts already present in place.
  void WithReceipt(const std::string& key) {
    Json copy = *LumenSave::Data();
    copy["receipts"][key] = {{"owner", Owner()},
                             {"reward", R"({"1":20})"},
                             {"generation", 1},
                             {"receivedAt", 1},
                             {"state", "pending"}};
    LumenSave::Commit(copy);
  }
  static std::vector<std::string> Notices() { return NoticeScreen::Notices(); }

  NoticeScreen screen_;
};

TEST_F(GrantTest, APurchaseGrantAddsCoinsRecordsItsOrderAndStampsTheWallet) {
  ASSERT_TRUE(LumenRewards::Grant("tx-1", "order-1", 1000, true, std::nullopt));
  const Json& data = *LumenSave::Data();
  EXPECT_EQ(data["progress"]["coin"], 1100);
  EXPECT_EQ(data["handled"]["tx-1"], "order-1");
  EXPECT_EQ(data["walletAt"], kNow);
  EXPECT_EQ(SaveText(), data.dump());
  EXPECT_EQ(Config::currCoin, 1100);
  EXPECT_EQ(Notices(), std::vector<std::string>{"coin +1000"});
  EXPECT_EQ(LogCount("Cloud save requested: purchase_result"), 1);
}

TEST_F(GrantTest, AGiftCodeGrantRemovesItsReceiptInTheSameCommit) {
  WithReceipt("tx-2");
  WithReceipt("tx-3");
  ASSERT_TRUE(LumenRewards::Grant("tx-2", "redeem", 20, false, "tx-2"));
  // Parses the file itself, so the checks below cover what was written and not just the document
  // in memory.
  Json onDisk = LumenSave::Parse(SaveText(), Owner(), false);
  EXPECT_EQ(onDisk["handled"]["tx-2"], "redeem");
  EXPECT_FALSE(onDisk["receipts"].contains("tx-2"));
  EXPECT_TRUE(onDisk["receipts"].contains("tx-3"));
  EXPECT_EQ(onDisk["progress"]["coin"], 120);
  EXPECT_TRUE(Notices().empty());  // not notified
  EXPECT_EQ(LogCount("Cloud save requested: redeem_result"), 1);
}

TEST_F(GrantTest, NothingOrTooMuchIsRefusedWithoutAnyChange) {
  struct Case {
    int balance;
    std::int64_t coins;
    bool granted;
  };
  // 2147483600 + 47 is exactly the largest int and is paid; 48 would pass it. The amount is 64
  // bits wide, so 1 << 40 must be refused, not cut down to an int.
  for (Case c :
       {Case{2147483600, 47, true}, Case{2147483600, 48, false}, Case{100, 0, false},
        Case{100, -5, false}, Case{0, 2147483647, true}, Case{100, std::int64_t{1} << 40, false}}) {
    WithBalance(c.balance);
    auto before = LumenSave::Data();
    EXPECT_EQ(LumenRewards::Grant("tx", "o", c.coins, true, std::nullopt), c.granted)
        << c.balance << " + " << c.coins;
    if (c.granted) {
      EXPECT_EQ((*LumenSave::Data())["progress"]["coin"], 2147483647);
    } else {
      // Compares shared pointers: a refusal must leave the very same document object in place, not
      // an equal copy.
      EXPECT_EQ(LumenSave::Data(), before);
      EXPECT_EQ(Config::currCoin, c.balance);
    }
    // Start each case from a document without the transaction.
    Json copy = *LumenSave::Data();
    copy["handled"].erase("tx");
    LumenSave::Commit(copy);
  }
}

TEST_F(GrantTest, AFailedCommitRecordsNothingPublishesNothingAndReachesTheCaller) {
  WithReceipt("tx-2");
  const std::string saved = SaveText();
  auto before = LumenSave::Data();
  engine::FaultyFileSystem faulty;
  engine::FileSystem::Install(&faulty);
  // Fails the first write of the commit, so the receipt stays in the document and the grant can be
  // tried again.
  faulty.FailAt(engine::FileOp::Write, 1);

  EXPECT_THROW(LumenRewards::Grant("tx-2", "redeem", 20, true, "tx-2"), IoError);
  EXPECT_EQ(LumenSave::Data(), before);
  EXPECT_EQ(SaveText(), saved);
  EXPECT_EQ(Config::currCoin, 100);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(LogCount("Cloud save requested: redeem_result"), 0);
}

TEST_F(GrantTest, GrantingNeedsABoundPlayer) {
  LumenSave::Unbind();
  // With no player bound this is a logic_error, distinct from the IoError of a failed save.
  EXPECT_THROW(LumenRewards::Grant("tx", "o", 5, true, std::nullopt), std::logic_error);
}

}  // namespace
}  // namespace game
