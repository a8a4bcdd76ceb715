// The chest popup in the game scene, opened through the controller as the game opens it: the
// opening on game time with its sounds, one claim per opening with its grants, the cash sound
// and the refreshed booster counts, the counter emptied at the claim of a full chest only, a second
// open ignored.

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/Text.h"
#include "game/ui/popups/rewards/ChestPopup.h"
#include "game/ui/popups/rewards/RewardItem.h"
#include "popups/rewards/RewardsFixture.h"

namespace game::testing {
namespace {

class ChestPopupTest : public RewardsFixture {
 protected:
  ChestPopup& OpenChest(bool isFullStar) {
    GamePlayManager& controller = Open(5);
    UntilPlaying();
    auto* chest = controller.chestPopup->GetComponent<ChestPopup>();
    if (!chest) throw std::logic_error("the game scene has no chest popup");
    controller.OpenChestPopup(isFullStar);
    return *chest;
  }
};

TEST_F(ChestPopupTest, ClaimGrantsOnceAndRefreshesTheBoosterCounts) {
  Config::SetChestCountStar(15);
  ChestPopup& chest = OpenChest(true);
  const auto before = Holdings();
  Seconds(3.2);
  EXPECT_EQ(Plays("sfx_popup"), 1);
  EXPECT_EQ(Plays("phaogiay"), 1);
  EXPECT_FALSE(chest.btnClaim->gameObject().activeSelf());
  int shown = 0;
  for (int i = 0; i < chest.contentReward->childCount(); ++i)
    if (auto* tile = chest.contentReward->GetChild(i)->gameObject().GetComponent<RewardItem>()) {
      EXPECT_TRUE(tile->gameObject().activeSelf());
      EXPECT_EQ(tile->txtCountItem->text(),
                "+" + std::to_string(tile->configItemShopData.countItem));
      ++shown;
    }
  EXPECT_EQ(shown, static_cast<int>(chest.listDatas.size()));
  Seconds(0.6);
  ASSERT_TRUE(chest.btnClaim->gameObject().activeInHierarchy());
  EXPECT_EQ(Config::GetChestCountStar(), 15);  // nothing spent before the claim

  Tap(chest.btnClaim->gameObject());
  Seconds(0.5);
  const auto after = Plus(before, chest.listDatas);
  EXPECT_EQ(Holdings(), after);
  EXPECT_EQ(Config::GetChestCountStar(), 0);
  EXPECT_EQ(Plays("blockCash"), 1);
  EXPECT_EQ(Controller().txtSuggestCount->text(), std::to_string(after.at(SHOPITEM::SUGGEST)));
  EXPECT_TRUE(chest.lockGroup->activeSelf());

  chest.Claim();  // a second claim of the same opening
  Seconds(1.0);
  EXPECT_EQ(Holdings(), after);
  EXPECT_EQ(Plays("blockCash"), 1);
  EXPECT_FALSE(chest.gameObject().activeSelf());
  for (const auto* fx : {&chest.fx1, &chest.fx2, &chest.fx3})
    EXPECT_FALSE((*fx)->gameObject().activeSelf());
}

TEST_F(ChestPopupTest, OnlyTheClaimOfAFullChestEmptiesTheCounter) {
  for (bool isFullStar : {true, false}) {
    SCOPED_TRACE(isFullStar ? "full chest" : "not full");
    Config::SetChestCountStar(isFullStar ? 15 : 7);
    ChestPopup& chest = OpenChest(isFullStar);
    Seconds(3.7);
    chest.Claim();
    EXPECT_EQ(Config::GetChestCountStar(), isFullStar ? 0 : 7);
  }
}

TEST_F(ChestPopupTest, ASecondOpenWhileOpenIsIgnoredAndTheOpeningRunsOnGameTime) {
  ChestPopup& chest = OpenChest(true);
  Seconds(1.0);
  const std::vector<ConfigItemShopData> rolled = chest.listDatas;
  const engine::Vec3 landed = chest.objChest2->transform().localPosition();
  Controller().OpenChestPopup(false);
  app.Step();
  EXPECT_EQ(chest.listDatas.size(), rolled.size());
  for (std::size_t i = 0; i < rolled.size(); ++i)
    EXPECT_EQ(chest.listDatas[i].countItem, rolled[i].countItem);
  EXPECT_NEAR(chest.objChest2->transform().localPosition().y, landed.y, 12);  // not sent back

  engine::Time::SetTimeScale(0);
  Seconds(4);
  EXPECT_FALSE(chest.btnClaim->gameObject().activeSelf());
  engine::Time::SetTimeScale(1);
  Seconds(3);
  EXPECT_TRUE(chest.btnClaim->gameObject().activeSelf());
}

}  // namespace
}  // namespace game::testing
