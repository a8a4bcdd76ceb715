#pragma once
// Reading the JSON texts the SDK sends (event payloads, catalogue answers). Members are read
// by kind: a string as given, a number as its text, and only where a reward is expected an
// object or array as its compact text; any other kind counts as absent. Flags count only
// when they are JSON true.

#include <optional>
#include <string>
#include <string_view>

#include "game/profile/Json.h"

namespace game {

class SdkPayload {
 public:
  /// Deepest nesting of arrays and objects accepted.
  static constexpr int kMaxDepth = 64;

  /// Parses `json` as a JSON object. Throws std::invalid_argument naming the fault for text
  /// that is not JSON, nested deeper than kMaxDepth, or not an object.
  static Json Parse(std::string_view json);
  /// Like Parse, but nullopt instead of an error.
  static std::optional<Json> TryParse(std::string_view json);

  /// The member as text: a string as given, a number as its JSON text; otherwise nullopt.
  static std::optional<std::string> Text(const Json& payload, std::string_view name);
  /// Text, and also an object or array as its compact text (reward descriptions).
  static std::optional<std::string> RewardText(const Json& payload, std::string_view name);
  /// True only when the member is JSON true.
  static bool IsTrue(const Json& payload, std::string_view name);
  /// The member itself, or JSON null when absent.
  static Json ValueOrNull(const Json& payload, std::string_view name);
};

}  // namespace game
