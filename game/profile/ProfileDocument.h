#pragma once
// The save-file format: one JSON document per player, checked in full whenever it is read and
// before it is written.
//
//   {"schemaVersion":1, "owner":<64 hex digits>, "walletAt":<ms since 1970 UTC, 64-bit ≥ 0>,
//    "progress":{key: int 0…2147483647, "levelStar": "[\"1_3\",\"2_2\"]"},
//    "orders":{purchaseId: {"owner", "productId", "coins"}},
//    "receipts":{transactionKey: {"owner", "reward", "generation", "receivedAt", "state"}},
//    "handled":{transactionKey: origin string}}
//
// Other top-level members are kept as they are. Every check failure is an InvalidDataError
// with one fixed message per kind of member.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/profile/Json.h"

namespace game {

class ProfileDocument {
 public:
  /// Deepest nesting of arrays and objects a document may have; deeper text is refused before
  /// parsing, so copying and writing a document never recurse without bound.
  static constexpr int kMaxDepth = 64;

  /// A new document for `owner`: version 1, "walletAt" 0, the four collections empty.
  static Json Empty(const std::string& owner);
  /// Parses and checks `json` as the document of `owner`; with `allowEmpty`, the text "{}"
  /// gives Empty(owner). Returns the parsed object as it stands. Throws InvalidDataError (the
  /// JSON reader's message for text that is not a JSON object).
  static Json Parse(std::string_view json, const std::string& owner, bool allowEmpty);
  /// Checks a whole document of `owner`. Throws InvalidDataError.
  static void Validate(const Json& document, const std::string& owner);
  /// Checks one value for "progress"[key]. Throws InvalidDataError.
  static void CheckProgressValue(const std::string& key, const Json& value);
  /// The "walletAt" a coin change of the checked `document` stamps: `nowMilliseconds`, but at
  /// least one more than the stamp it holds. Throws InvalidDataError when that stamp is already
  /// INT64_MAX (a file may hold it; no later stamp exists).
  static std::int64_t NextWalletAt(const Json& document, std::int64_t nowMilliseconds);
  /// Whether `data` holds anything beyond a new player's state. Throws InvalidDataError when a
  /// progress value cannot be read as an integer.
  static bool HasProgress(const Json& data);
  /// The (level, stars) pairs of a "levelStar" text, in stored order. Throws InvalidDataError
  /// "Invalid level stars" unless every element is "<level>_<stars>" with 32-bit integers,
  /// stars ≥ 0 and no level twice.
  static std::vector<std::pair<int, int>> ReadLevelStars(std::string_view text);
};

}  // namespace game
