#pragma once
// Reward grants: reads reward descriptions (RewardReader) and adds coins to the bound player in
// one commit that also records the transaction as handled, so that a purchase or gift code is
// paid exactly once even across a crash. Callers test "handled"[key] before granting. Main
// thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/profile/Json.h"
#include "game/profile/RewardReader.h"

namespace game {

class LumenRewards {
 public:
  /// The item id of coins, the only item granted this way.
  static constexpr std::string_view CoinItemId = RewardReader::kCoinItemId;

  /// True when `token` is a JSON integer in 1 … 2147483647 (stored into `count`).
  static bool Quantity(const Json* token, int& count) {
    return RewardReader::Quantity(token, count);
  }
  /// Coins that a reward text is worth; 0 for empty or unreadable text.
  static std::int64_t Coins(std::string_view json) { return RewardReader::Coins(json); }

  /// Adds `coins` to the balance, records "handled"[key] = `origin`, removes the gift-code
  /// receipt `receipt` if given, all in one commit; then publishes the balance (with the
  /// "coin +" notice when `notify`) and requests the cloud save "redeem_result" (with a
  /// receipt) or "purchase_result". Returns false and changes nothing when `coins` ≤ 0 or the
  /// balance would pass 2147483647. Throws IoError when the commit fails (nothing changes),
  /// std::logic_error while no player is bound.
  static bool Grant(const std::string& key, const std::string& origin, std::int64_t coins,
                    bool notify, const std::optional<std::string>& receipt);
};

}  // namespace game
