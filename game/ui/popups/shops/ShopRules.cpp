/*
 * Stateless helpers for the shop popups, each computing its result from its arguments alone,
 * except that the midnight calculation also uses the device's time zone. An unusable icon name
 * gives nullopt and an unusable time gives zero, so callers have no errors to catch.
 */
#include "game/ui/popups/shops/ShopRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace game::shops {

std::optional<std::size_t> OfferIconIndex(std::string_view icon, std::size_t pictureCount) {
  // One character is read, so "coins12" counts as 1 and gives index 0.
  constexpr std::size_t kDigitAt = 5;  // "coins" is five letters
  if (icon.size() <= kDigitAt) return std::nullopt;
  const char digit = icon[kDigitAt];
  if (digit < '1' || digit > '9') return std::nullopt;
  const std::size_t index = static_cast<std::size_t>(digit - '1');
  if (index >= pictureCount) return std::nullopt;
  return index;
}

// NaN also fails the comparison with 0 and reads as "00:00:00". 3725.9 becomes 3725, then 1 hour
// and a rest of 125, giving "01:02:05".
std::string CountdownText(float seconds) {
  // Capped far below where the hours would overflow their integer.
  const double clamped = seconds > 0 ? std::min(std::floor(static_cast<double>(seconds)), 1e15) : 0;
  const long long total = static_cast<long long>(clamped);
  const long long hours = total / 3600;
  const long long rest = total - 3600 * hours;
  char text[64];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", hours, rest / 60, rest % 60);
  return text;
}

double SecondsToLocalMidnight(std::int64_t utcMilliseconds) {
  // Rounds down before 1970 too, where plain division would round towards zero: -1 ms gives second
  // -1 and a fraction of 0.999.
  const std::int64_t wholeSeconds =
      utcMilliseconds >= 0 ? utcMilliseconds / 1000 : -((999 - utcMilliseconds) / 1000);
  const std::time_t now = static_cast<std::time_t>(wholeSeconds);
  std::tm local{};
  localtime_r(&now, &local);
  std::tm midnight = local;
  // mktime normalises a day past the month's end, so 32 January becomes 1 February.
  midnight.tm_mday += 1;
  midnight.tm_hour = midnight.tm_min = midnight.tm_sec = 0;
  midnight.tm_isdst = -1;  // whatever daylight saving says at that midnight
  const std::time_t next = std::mktime(&midnight);
  const double fraction = static_cast<double>(utcMilliseconds - wholeSeconds * 1000) / 1000.0;
  return static_cast<double>(next - now) - fraction;
}

}  // namespace game::shops
