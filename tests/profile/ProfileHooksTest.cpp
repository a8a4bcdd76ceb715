// The profile reports coin gains and cloud-save requests to whoever installed a hook, and does
// its quiet default when nobody did; the game installs the coin-gain notices at start.

#include <string>
#include <vector>

#include "NoticeScreen.h"
#include "ProfileTest.h"
#include "game/content/GameContent.h"
#include "game/profile/LumenRewards.h"

namespace game {
namespace {

class ProfileHooksTest : public ProfileTest {
 protected:
  void SetUp() override {
    ProfileTest::SetUp();
    LumenSave::Bind(kUser);
    Config::currCoin = Config::GetCoin();
  }
};

TEST_F(ProfileHooksTest, WithoutHooksGainsShowNothingAndCloudSavesAreLogged) {
  // No engine runs here: a gain with nobody to show it must not need one.
  Config::SetCoin(150);
  ASSERT_TRUE(LumenRewards::Grant("tx-1", "order-1", 10, true, std::nullopt));
  EXPECT_EQ(Config::currCoin, 160);
  EXPECT_EQ(LogCount("Cloud save requested: progress"), 1);
  EXPECT_EQ(LogCount("Cloud save requested: purchase_result"), 1);
}

TEST_F(ProfileHooksTest, InstalledHooksGetEveryGainAndRequestInsteadOfTheDefault) {
  std::vector<std::int64_t> gains;
  std::vector<std::string> requests;
  SetCoinGainHook([&](std::int64_t amount) { gains.push_back(amount); });
  SetCloudSaveHook([&](std::string_view reason) { requests.emplace_back(reason); });

  Config::SetCoin(150);  // a gain of 50
  Config::SetCoin(120);  // spending: no gain
  Config::SetCoin(120);  // unchanged
  ASSERT_TRUE(LumenRewards::Grant("tx-1", "order-1", 30, true, std::nullopt));
  ASSERT_TRUE(LumenRewards::Grant("tx-2", "redeem", 5, false, std::nullopt));  // not notified
  Config::SetCurrLevel(2);

  EXPECT_EQ(gains, (std::vector<std::int64_t>{50, 30}));
  EXPECT_EQ(requests, (std::vector<std::string>{"progress", "progress", "purchase_result",
                                                "purchase_result", "level_complete"}));
  EXPECT_EQ(LogCount("Cloud save requested"), 0);

  SetCloudSaveHook(nullptr);  // removed: the default again
  Config::SetCoin(10);
  EXPECT_EQ(LogCount("Cloud save requested: progress"), 1);
  EXPECT_EQ(requests.size(), 5u);
}

TEST_F(ProfileHooksTest, TheGameShowsCoinGainsAsMergingNotices) {
  NoticeScreen screen;
  SetCoinGainHook(nullptr);  // only what the game installs
  RegisterGameContent();
  Config::SetCoin(105);
  Config::SetCoin(108);
  EXPECT_EQ(NoticeScreen::Notices(), std::vector<std::string>{"coin +8"});
}

}  // namespace
}  // namespace game
