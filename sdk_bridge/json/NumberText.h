#pragma once
// Locale-free number text for the bridge's JSON: the shortest round-trip form of a double and
// the parser that reads it back.

#include <optional>
#include <string>
#include <string_view>

namespace sdk_bridge {

/// The shortest text that reads back to `value`: plain digits for decimal exponents from -4 to
/// 14 ("100000", "0.0001", "1.5"), otherwise scientific with a signed exponent of at least two
/// digits ("1E+15", "1E-05"). Non-finite values give "NaN", "Infinity" and "-Infinity".
std::string FormatRoundTrip(double value);

/// Reads a whole decimal number (optional sign, digits, point, exponent); nullopt when the text
/// is not one or its value is beyond the range of a double. Values too small round to zero.
std::optional<double> ParseInvariantDouble(std::string_view text);

}  // namespace sdk_bridge
