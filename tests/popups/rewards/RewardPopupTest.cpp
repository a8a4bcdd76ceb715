// The reward popup in the game scene: it shows its caller's list as tiles and grants every
// entry when closed, with the overlay raised at once against a second press, then hands play
// back to the controller once hidden.

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/ui/popups/rewards/RewardItem.h"
#include "game/ui/popups/rewards/RewardPopup.h"
#include "popups/rewards/RewardsFixture.h"

namespace game::testing {
namespace {

using RewardPopupTest = RewardsFixture;

TEST_F(RewardPopupTest, CloseGrantsEveryEntryOnceAndHandsPlayBack) {
  GamePlayManager& controller = Open(5);
  UntilPlaying();
  auto* reward = controller.rewardPopup->GetComponent<RewardPopup>();
  ASSERT_TRUE(reward);
  const std::vector<ConfigItemShopData> entries{
      {SHOPITEM::COIN, 30, 0}, {SHOPITEM::UNDO, 2, 0}, {SHOPITEM::SHUFFLE, 1, 0}};
  const auto before = Holdings();
  controller.OpenRewardPopup(entries);
  EXPECT_EQ(Config::gameState, GAME_STATE::WIN);
  Seconds(1.3);
  std::vector<std::string> counts;
  for (int i = 0; i < reward->contentReward->childCount(); ++i)
    if (auto* tile = reward->contentReward->GetChild(i)->gameObject().GetComponent<RewardItem>();
        tile && tile->gameObject().activeSelf())
      counts.push_back(tile->txtCountItem->text());
  EXPECT_EQ(counts, (std::vector<std::string>{"+30", "+2", "+1"}));
  EXPECT_EQ(Plays("reward"), 1);
  EXPECT_EQ(Plays("winstarPop"), 3);  // once per tile
  ASSERT_TRUE(reward->btnClose->gameObject().activeInHierarchy());
  EXPECT_EQ(Holdings(), before);  // nothing before the close

  Tap(reward->btnClose->gameObject());
  Seconds(0.45);
  const auto after = Plus(before, entries);
  EXPECT_EQ(Holdings(), after);
  EXPECT_TRUE(reward->lockGroup->activeSelf());
  EXPECT_EQ(Plays("blockCash"), 1);
  EXPECT_EQ(controller.txtUndoCount->text(), std::to_string(after.at(SHOPITEM::UNDO)));
  Tap(reward->btnClose->gameObject());  // the raised overlay takes the second press
  Seconds(1.0);
  EXPECT_EQ(Holdings(), after);
  EXPECT_FALSE(reward->gameObject().activeSelf());
  EXPECT_EQ(Config::gameState, GAME_STATE::PLAYING);
}

}  // namespace
}  // namespace game::testing
