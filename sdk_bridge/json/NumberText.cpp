/*
 * Converts doubles to text and back independently of the process locale. FormatRoundTrip lets
 * to_chars find the shortest digits and then places the point and zeros itself.
 * ParseInvariantDouble relies on from_chars and turns to strtod_l only for values reported as out
 * of range.
 */
#include "sdk_bridge/json/NumberText.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <system_error>

namespace sdk_bridge {
namespace {

// Scientific notation is used outside this window of decimal exponents.
constexpr int kMinFixedExponent = -4;
constexpr int kMaxFixedExponent = 14;

// strtod in the "C" locale, for the rare out-of-range texts that from_chars refuses to value.
double ParseOutOfRange(const std::string& text) {
  // Created on first use and kept for later calls.
  static locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  return strtod_l(text.c_str(), nullptr, c_locale);
}

}  // namespace

std::string FormatRoundTrip(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  // -0.0 compares equal to 0, so its sign has to be read with signbit.
  if (value == 0) return std::signbit(value) ? "-0" : "0";

  // Shortest digits as d.ddde±x, then laid out again.
  char buffer[64];
  auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  std::string_view scientific(buffer, written.ptr - buffer);
  std::size_t e = scientific.find('e');
  std::string_view mantissa = scientific.substr(0, e);
  // atoi copes with the sign and leading zero of exponents such as +05; the copy supplies the
  // terminator it needs.
  int exponent = std::atoi(std::string(scientific.substr(e + 1)).c_str());

  std::string result;
  if (mantissa.front() == '-') {
    result += '-';
    mantissa.remove_prefix(1);
  }
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;

  if (exponent >= kMinFixedExponent && exponent <= kMaxFixedExponent) {
    if (exponent < 0) {
      result += "0.";
      // 0.00012 has digits 12 and exponent -4, so three zeros go between the point and the digits.
      result.append(static_cast<std::size_t>(-exponent - 1), '0');
      result += digits;
    } else {
      std::size_t whole = static_cast<std::size_t>(exponent) + 1;
      // whole counts the digits before the point. 1e5 has one digit and whole 6, so five zeros are
      // added; 123.45 has whole 3 and splits into 123 and 45.
      if (digits.size() <= whole) {
        result += digits;
        result.append(whole - digits.size(), '0');
      } else {
        result.append(digits, 0, whole);
        result += '.';
        result.append(digits, whole);
      }
    }
    return result;
  }

  result += digits[0];
  if (digits.size() > 1) {
    result += '.';
    result.append(digits, 1);
  }
  result += exponent < 0 ? "E-" : "E+";
  int magnitude = std::abs(exponent);
  if (magnitude < 10) result += '0';
  result += std::to_string(magnitude);
  return result;
}

std::optional<double> ParseInvariantDouble(std::string_view text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto parsed = std::from_chars(text.data(), end, value, std::chars_format::general);
  // For an out-of-range number from_chars still moves ptr past its text, so this rejects trailing
  // characters in that case too.
  if (parsed.ptr != end) return std::nullopt;
  if (parsed.ec == std::errc()) return value;
  if (parsed.ec != std::errc::result_out_of_range) return std::nullopt;
  value = ParseOutOfRange(std::string(text));
  // Overflow is refused while underflow is kept: 1e999 gives nullopt, 1e-999 gives 0.
  if (std::isinf(value)) return std::nullopt;
  return value;
}

}  // namespace sdk_bridge
