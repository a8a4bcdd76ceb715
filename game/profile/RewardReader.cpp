/*
 * Turns reward JSON into a number of coins. Coins sorts out blank and unreadable text, Read walks
 * the parsed tree, and Entry values each item with the help of Quantity. ProfileDocument uses
 * Quantity and TextOf for its own checks.
 */
#include "game/profile/RewardReader.h"

#include <climits>
#include <vector>

#include "engine/core/Debug.h"

namespace game {
namespace {

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos;
}

bool IsContainerName(std::string_view name) {
  return name == "items" || name == "rewards" || name == "itemMap" || name == "item_map";
}

}  // namespace

bool RewardReader::Quantity(const Json* token, int& count) {
  count = 0;
  if (!token) return false;
  // Read as unsigned first, because a value above the signed 64-bit range would come out wrong
  // through the signed branch below.
  if (token->is_number_unsigned()) {
    std::uint64_t value = token->get<std::uint64_t>();
    if (value == 0 || value > INT_MAX) return false;
    count = static_cast<int>(value);
    return true;
  }
  if (!token->is_number_integer()) return false;
  std::int64_t value = token->get<std::int64_t>();
  if (value <= 0 || value > INT_MAX) return false;
  count = static_cast<int>(value);
  return true;
}

std::int64_t RewardReader::Coins(std::string_view json) {
  if (IsBlank(json)) return 0;
  Json parsed = Json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (parsed.is_discarded()) {
    engine::Debug::LogWarning("Invalid additional reward JSON");
    return 0;
  }
  return Read(parsed);
}

std::int64_t RewardReader::Read(const Json& node) {
  // An explicit stack instead of recursion: the text comes from outside. The visiting order
  // does not matter, since the sum and the (identical) warnings come out the same.
  std::int64_t total = 0;
  std::vector<const Json*> pending{&node};
  while (!pending.empty()) {
    // Refers to a node of the JSON tree, not to the stack's slot, so it stays valid after pop_back
    // and while children are pushed.
    const Json& current = *pending.back();
    pending.pop_back();
    if (current.is_array()) {
      for (const Json& element : current) pending.push_back(&element);
    } else if (current.is_object()) {
      // "item_id" makes the whole object a single entry, and its other members are not visited.
      if (auto id = current.find("item_id"); id != current.end()) {
        auto amount = current.find("item_count");
        total += Entry(TextOf(*id), amount == current.end() ? nullptr : &*amount);
        continue;
      }
      // For example, {"1":20,"items":[{"item_id":1,"item_count":5}]} adds 20 here and 5 when the
      // array is popped, 25 in all.
      for (auto it = current.begin(); it != current.end(); ++it) {
        if (IsContainerName(it.key()))
          pending.push_back(&it.value());
        else
          total += Entry(it.key(), &it.value());
      }
    }
  }
  return total;
}

int RewardReader::Entry(const std::optional<std::string>& id, const Json* amount) {
  int count = 0;
  // An absent id never equals the coin id, so it takes the warning path like any foreign item.
  if (id == kCoinItemId && Quantity(amount, count)) return count;
  engine::Debug::LogWarning("Skipped unsupported reward entry");
  return 0;
}

std::optional<std::string> RewardReader::TextOf(const Json& token) {
  if (token.is_string()) return token.get<std::string>();
  if (token.is_number() || token.is_boolean()) return token.dump();
  return std::nullopt;
}

}  // namespace game
