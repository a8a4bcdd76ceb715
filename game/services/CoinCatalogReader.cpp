/*
 * Turns a catalogue document into coin offers, all or nothing. Packs are checked one by one and
 * gathered in a local list, which reaches the caller only after the last has passed. The `remote`
 * flag selects both where a price comes from and whether a revision is required, and one set of
 * product ids is carried through all packs to catch repeats.
 */
#include "game/services/CoinCatalogReader.h"

#include <set>

#include "game/profile/LumenRewards.h"
#include "game/services/SdkPayload.h"

namespace game {
namespace {

using PriceMap = CoinCatalogReader::PriceMap;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsBlank(const std::string& text) {
  return text.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

// ^coins[1-9]$
bool IsIcon(const std::string& icon) {
  return icon.size() == 6 && icon.starts_with("coins") && icon[5] >= '1' && icon[5] <= '9';
}

// ^\$[0-9]+\.[0-9]{2}$
bool IsPriceUsd(const std::string& price) {
  // "$0.00" is the shortest price, and the point is third from the end: in "$12.99" it is at index
  // 3, leaving indexes 1 and 2 to the digit loop below.
  if (price.size() < 5 || price[0] != '$') return false;
  std::size_t point = price.size() - 3;
  if (price[point] != '.' || !IsDigit(price[point + 1]) || !IsDigit(price[point + 2])) return false;
  for (std::size_t i = 1; i < point; ++i)
    if (!IsDigit(price[i])) return false;
  return true;
}

// Gives null for a missing member and for one that is not a string. The pointer refers to the
// string inside `object`, so it is valid only while that object lives unchanged.
const std::string* StringMember(const Json& object, const char* name) {
  auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// The pack's coins: "rewards" is an object whose only member "1" holds 1 … 2147483647.
std::optional<int> PackCoins(const Json& pack) {
  auto rewards = pack.find("rewards");
  if (rewards == pack.end() || !rewards->is_object() || rewards->size() != 1) return std::nullopt;
  auto one = rewards->find("1");
  int coins = 0;
  if (one == rewards->end() || !LumenRewards::Quantity(&*one, coins)) return std::nullopt;
  return coins;
}

std::optional<CoinOffer> ReadPack(const Json& pack, bool remote, const PriceMap* prices,
                                  std::set<std::string>& ids) {
  if (!pack.is_object()) return std::nullopt;
  const std::string* id = StringMember(pack, "productId");
  const std::string* icon = StringMember(pack, "icon");
  // The order matters: the id is tested for null before it is read, and the insert both records it
  // and fails when an earlier pack had the same id.
  if (!id || IsBlank(*id) || !ids.insert(*id).second || !icon || !IsIcon(*icon))
    return std::nullopt;
  std::optional<int> coins = PackCoins(pack);
  if (!coins) return std::nullopt;
  std::string price;
  if (remote) {
    // A remote pack's own "priceUsd" is never read; an id absent from the local prices rejects the
    // pack and with it the whole catalogue.
    if (!prices) return std::nullopt;
    auto found = prices->find(*id);
    if (found == prices->end()) return std::nullopt;
    price = found->second;
  } else {
    const std::string* priceUsd = StringMember(pack, "priceUsd");
    if (!priceUsd || !IsPriceUsd(*priceUsd)) return std::nullopt;
    price = *priceUsd;
  }
  return CoinOffer(*id, std::move(price), *icon, *coins);
}

}  // namespace

bool CoinCatalogReader::Read(std::string_view json, bool remote, const PriceMap* localPrices,
                             int& version, std::vector<CoinOffer>& offers) {
  // The outputs are reset before anything can fail, so each early return leaves them empty and at
  // -1.
  version = -1;
  offers.clear();
  std::optional<Json> catalogue = SdkPayload::TryParse(json);
  if (!catalogue) return false;
  int revision = -1;
  if (remote) {
    auto found = catalogue->find("revision");
    // Revision 0 is allowed; Quantity accepts 1 … 2147483647.
    if (found == catalogue->end() || !found->is_number_integer()) return false;
    if (*found == 0) {
      revision = 0;
    } else if (!LumenRewards::Quantity(&*found, revision)) {
      return false;
    }
  }
  auto iap = catalogue->find("iap");
  if (iap == catalogue->end() || !iap->is_array()) return false;
  // An empty "iap" list is accepted and gives success with no offers.
  std::vector<CoinOffer> read;
  std::set<std::string> ids;
  for (const Json& pack : *iap) {
    std::optional<CoinOffer> offer = ReadPack(pack, remote, localPrices, ids);
    if (!offer) return false;
    read.push_back(std::move(*offer));
  }
  version = revision;
  offers = std::move(read);
  return true;
}

}  // namespace game
