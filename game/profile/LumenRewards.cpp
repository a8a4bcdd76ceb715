/*
 * Pays coins by editing one copy of the save document, so the balance, the handled mark and the
 * receipt removal reach the disk together or not at all.
 */
#include "game/profile/LumenRewards.h"

#include <climits>
#include <stdexcept>

#include "game/profile/Config.h"
#include "game/profile/LumenSave.h"
#include "game/profile/ProfileHooks.h"

namespace game {

bool LumenRewards::Grant(const std::string& key, const std::string& origin, std::int64_t coins,
                         bool notify, const std::optional<std::string>& receipt) {
  std::shared_ptr<const Json> data = LumenSave::Data();
  if (!data)
    throw std::logic_error("LumenRewards::Grant needs a bound player; call LumenSave::Bind first");
  std::int64_t balance = LumenSave::GetInt("coin", 100);
  // Subtracting keeps the limit test itself from overflowing: with a balance of 2147483600, 47
  // coins pass and 48 are refused.
  if (coins <= 0 || INT_MAX - balance < coins) return false;
  Json copy = *data;
  copy["progress"]["coin"] = balance + coins;
  copy["walletAt"] = LumenSave::WalletTime(copy);
  copy["handled"][key] = origin;
  if (receipt) copy["receipts"].erase(*receipt);
  LumenSave::Commit(std::move(copy));
  Config::PublishCoin(static_cast<int>(balance + coins), notify ? coins : 0);
  RequestCloudSave(receipt ? "redeem_result" : "purchase_result");
  return true;
}

}  // namespace game
