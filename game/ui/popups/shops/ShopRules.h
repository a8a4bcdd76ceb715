#pragma once
// The shops' plain rules: which pack picture an offer's icon names, the countdown's text, and
// how long until the next local midnight (when the daily free coins come back).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game::shops {

/// The position in the pack pictures of icon "coinsN" (the digit at index 5, minus one):
/// "coins1" → 0. Nullopt when the icon has no digit there or it points past `pictureCount`.
std::optional<std::size_t> OfferIconIndex(std::string_view icon, std::size_t pictureCount);

/// "hh:mm:ss" of `seconds` (truncated, at least two digits each, hours unbounded); a negative
/// time reads as 0.
std::string CountdownText(float seconds);

/// Seconds from `utcMilliseconds` to the next midnight of the device's time zone (daylight
/// saving included): 86400 at midnight itself, never 0.
double SecondsToLocalMidnight(std::int64_t utcMilliseconds);

}  // namespace game::shops
