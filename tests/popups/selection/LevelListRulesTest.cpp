// The level list's rules without the screen.

#include <gtest/gtest.h>

#include "game/ui/popups/selection/LevelListRules.h"

namespace game {
namespace {

TEST(LevelListRules, TilesFollowTheHighestLevelReached) {
  struct Case {
    InfoLevel info;
    bool hackMode;
    LevelTileLook look;
  };
  const LevelTileLook locked{false, true, false, false, 0};
  const Case cases[] = {
      {{1, 3}, false, {true, false, true, true, 3}},  // passed: its stars lit
      {{4, 1}, false, {true, false, true, true, 1}},
      {{2, 0}, false, {true, false, true, true, 0}},
      {{3, 7}, false, {true, false, true, true, 3}},  // more than three recorded: three
      {{5, 2}, false, {true, false, true, true, 0}},  // current: every star dark
      {{6, 0}, false, locked},
      {{1000, 3}, false, locked},
      {{6, 2}, true, {true, false, true, true, 2}},  // the tester switch: as passed
      {{5, 2}, true, {true, false, true, true, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LookOfLevel(c.info, 5, c.hackMode), c.look)
        << "level " << c.info.level << " stars " << c.info.star << " hack " << c.hackMode;
}

TEST(LevelListRules, ListsEveryLevelWithItsRecordedStars) {
  nlohmann::ordered_map<int, int> recorded;
  recorded[7] = 2;
  recorded[1] = 3;
  recorded[1000] = 1;
  recorded[1001] = 3;  // beyond the list: not listed
  const auto levels = ListLevels(kLevelListCount, recorded);
  ASSERT_EQ(levels.size(), 1000u);
  EXPECT_EQ(levels.front(), InfoLevel(1, 3));
  EXPECT_EQ(levels[1], InfoLevel(2, 0));
  EXPECT_EQ(levels[6], InfoLevel(7, 2));
  EXPECT_EQ(levels.back(), InfoLevel(1000, 1));
}

TEST(LevelListRules, StarTotalAndOpeningRow) {
  EXPECT_EQ(StarTotalText(42), "42/3000");
  EXPECT_EQ(StarTotalText(0), "0/3000");
  // The current level's row second from the top; the top row stays first.
  EXPECT_EQ(OpeningItem(1, 5), 0);
  EXPECT_EQ(OpeningItem(5, 5), 0);
  EXPECT_EQ(OpeningItem(6, 5), 0);
  EXPECT_EQ(OpeningItem(300, 5), 294);
  EXPECT_EQ(OpeningItem(1001, 5), 994);  // past the last level: the last row
  EXPECT_EQ(OpeningItem(0, 0), 0);
}

}  // namespace
}  // namespace game
