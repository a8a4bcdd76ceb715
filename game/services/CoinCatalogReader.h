#pragma once
// Reads a coin catalogue document (format in PurchaserManager.h). Plain C++: no engine, so the
// catalogue fuzzer builds it alone.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/CoinOffer.h"

namespace game {

class CoinCatalogReader {
 public:
  /// Product id → price text, ordinal keys.
  using PriceMap = std::map<std::string, std::string, std::less<>>;

  /// Reads a built-in catalogue (`remote` false: prices from "priceUsd", `version` -1) or a
  /// remote one ("revision" into `version`; prices from `localPrices`, and without that map
  /// every pack fails). False, with `offers` empty and `version` -1, at the first fault.
  static bool Read(std::string_view json, bool remote, const PriceMap* localPrices, int& version,
                   std::vector<CoinOffer>& offers);
};

}  // namespace game
