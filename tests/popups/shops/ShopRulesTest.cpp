// The shops' plain rules: pack pictures by icon, the countdown's text, and the seconds to the
// next local midnight in a zone with daylight saving.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/ui/popups/shops/ShopRules.h"
#include "tests/popups/shops/ShopScene.h"

namespace game::shops {
namespace {

using testing::LocalZone;

TEST(ShopRulesTest, AnIconNamesThePictureOfItsDigitOrNone) {
  const struct {
    const char* icon;
    std::size_t pictures;
    std::optional<std::size_t> index;
  } cases[] = {
      {"coins1", 5, 0},
      {"coins5", 5, 4},
      {"coins6", 5, std::nullopt},
      {"coins9", 9, 8},
      {"coins0", 9, std::nullopt},
      {"coins", 9, std::nullopt},
      {"coinsX", 9, std::nullopt},
      {"", 9, std::nullopt},
      {"coins3", 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(OfferIconIndex(c.icon, c.pictures), c.index) << c.icon;
}

TEST(ShopRulesTest, TheCountdownReadsWholeSecondsWithUnboundedHours) {
  const struct {
    float seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},  {-3, "00:00:00"},   {0.99f, "00:00:00"},    {59.9f, "00:00:59"},
               {61, "00:01:01"}, {3600, "01:00:00"}, {86399.5f, "23:59:59"}, {360000, "100:00:00"}};
  for (const auto& c : cases) EXPECT_EQ(CountdownText(c.seconds), c.text) << c.seconds;
}

TEST(ShopRulesTest, TheNextLocalMidnightCountsTheDayAsTheZoneHasIt) {
  LocalZone berlin("Europe/Berlin");
  const struct {
    const char* when;
    std::int64_t utcMilliseconds;
    double seconds;
  } cases[] = {
      // 2024-01-15 12:00:00 UTC is 13:00 in Berlin: 11 hours to go.
      {"winter noon", 1705320000000, 11 * 3600},
      {"half a second before midnight", 1705359599500, 0.5},
      {"midnight itself", 1705359600000, 86400},
      // 2024-03-31, the clocks go forward at 02:00: 01:00 local (00:00 UTC) to midnight is 22 h.
      {"spring forward", 1711843200000, 22 * 3600},
      // 2024-10-27, the clocks go back at 03:00: 00:30 local (22:30 UTC the day before) is 24.5 h.
      {"fall back", 1729981800000, 24.5 * 3600},
  };
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(SecondsToLocalMidnight(c.utcMilliseconds), c.seconds) << c.when;
}

}  // namespace
}  // namespace game::shops
