#pragma once
// Reads reward descriptions: JSON texts that name items and amounts, of which only the coin
// item counts. Accepted shapes, which may nest:
//   array                        the sum of its elements
//   object with "item_id"        one entry: id = text of "item_id", amount = "item_count"
//   other object                 members "items", "rewards", "itemMap", "item_map" add the worth
//                                of their value; any other member is one entry (name = id)
//   anything else                0
// An entry is worth its amount when the id is the coin item and the amount a valid quantity;
// otherwise 0, with the warning "Skipped unsupported reward entry" in the log.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/Json.h"

namespace game {

class RewardReader {
 public:
  /// The item id of coins.
  static constexpr std::string_view kCoinItemId = "1";

  /// True when `token` is a JSON integer in 1 … 2147483647, stored into `count`; otherwise
  /// false and `count` is 0. `token` may be null (absent).
  static bool Quantity(const Json* token, int& count);
  /// Coins that the reward text `json` is worth: 0 for empty or blank text, and 0 with the
  /// warning "Invalid additional reward JSON" for text that is not JSON.
  static std::int64_t Coins(std::string_view json);
  /// Coins that a parsed reward is worth (shapes above). Works without recursion, so nesting
  /// depth is not limited by the stack.
  static std::int64_t Read(const Json& node);
  /// Worth of one entry: `amount` when `id` is the coin item and `amount` a valid quantity.
  static int Entry(const std::optional<std::string>& id, const Json* amount);
  /// A scalar read as text: a string as is, a number or boolean as its JSON text; nullopt for
  /// null, objects and arrays.
  static std::optional<std::string> TextOf(const Json& token);
};

}  // namespace game
