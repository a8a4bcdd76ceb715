// The result popups' plain rules: the win's coins, the chest's stars, the stars shown and the
// paid continue.
#include <gtest/gtest.h>

#include "game/ui/popups/result/ResultRules.h"

namespace game::result {
namespace {

// Feeds tables of plain numbers to the result rules and compares what they return. No scene,
// profile or engine is set up, so odd inputs such as negative stars can be passed straight in.
TEST(ResultRulesTest, WinCoinsFollowTheStarsAndKeepTheValueOtherwise) {
  struct Row {
    int stars, current, coins;
  };
  // Outside 1 to 3 stars the current value comes back: 0 stars with 7 gives 7, and 4 stars with 0
  // gives 0.
  for (const Row& row : {Row{1, 0, 2}, Row{2, 0, 3}, Row{3, 0, 5}, Row{0, 0, 0}, Row{0, 7, 7},
                         Row{4, 0, 0}, Row{-1, 3, 3}})
    EXPECT_EQ(WinCoins(row.stars, row.current), row.coins) << row.stars << " stars";
}

TEST(ResultRulesTest, TheChestGainsTheImprovementOnTheLevelsRecordOnly) {
  struct Row {
    int stars, record, added;
  };
  // A worse result never takes stars away: 2 over a record of 3 adds 0, not -1.
  for (const Row& row : {Row{3, 0, 3}, Row{3, 2, 1}, Row{2, 3, 0}, Row{0, 0, 0}, Row{1, 1, 0}})
    EXPECT_EQ(ChestStarsAdded(row.stars, row.record), row.added)
        << row.stars << " stars over a record of " << row.record;
}

TEST(ResultRulesTest, ShownStarsAreBetweenNoneAndThreeAndTheSlotsThereAre) {
  struct Row {
    int stars, slots, shown;
  };
  // Clamped at both ends: -2 shows none, and 3 stars in 2 slots show 2.
  for (const Row& row : {Row{0, 3, 0}, Row{-2, 3, 0}, Row{2, 3, 2}, Row{5, 3, 3}, Row{3, 2, 2}})
    EXPECT_EQ(ShownStars(row.stars, row.slots), row.shown) << row.stars << " in " << row.slots;
}

TEST(ResultRulesTest, AContinueCostsAHundredCoinsOncePerShowing) {
  EXPECT_EQ(DecideContinue(99, false), ContinueOutcome::OpenShop);
  EXPECT_EQ(DecideContinue(0, false), ContinueOutcome::OpenShop);
  EXPECT_EQ(DecideContinue(100, false), ContinueOutcome::Revive);
  // The used showing is decided before the balance, so 50 coins no longer open the shop either.
  EXPECT_EQ(DecideContinue(5000, true), ContinueOutcome::Ignored);
  EXPECT_EQ(DecideContinue(50, true), ContinueOutcome::Ignored);
}

}  // namespace
}  // namespace game::result
