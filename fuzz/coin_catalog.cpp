// Fuzzes the coin catalogue reader with every input read both as a built-in and as a remote
// catalogue (priced from the shipped catalogue). A catalogue either is refused whole (no offers,
// version -1) or yields only packs a shop can sell: unique non-blank products, a picture digit
// 1–9, positive coins, a price, and for a remote one a known product at its built-in price.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/core/Debug.h"
#include "game/services/CoinCatalogReader.h"

namespace {

using game::CoinCatalogReader;
using game::CoinOffer;

CoinCatalogReader::PriceMap g_prices;

void Check(std::string_view text, bool remote) {
  int version = 0;
  std::vector<CoinOffer> offers;
  bool ok = CoinCatalogReader::Read(text, remote, remote ? &g_prices : nullptr, version, offers);
  if (!ok) {
    if (!offers.empty() || version != -1) std::abort();
    return;
  }
  if (remote ? version < 0 : version != -1) std::abort();
  std::set<std::string> ids;
  for (const CoinOffer& offer : offers) {
    if (!ids.insert(offer.ProductId()).second || offer.ProductId().empty()) std::abort();
    if (offer.Icon().size() != 6 || offer.Icon()[5] < '1' || offer.Icon()[5] > '9') std::abort();
    if (offer.Coins() <= 0 || offer.Price().empty()) std::abort();
    if (remote) {
      auto known = g_prices.find(offer.ProductId());
      if (known == g_prices.end() || known->second != offer.Price()) std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Debug::SetEnabled(false);
  std::ifstream in(ORCHARD_SOURCE_DIR "/assets/Shop/coin_store.json");
  std::stringstream text;
  text << in.rdbuf();
  int version = 0;
  std::vector<CoinOffer> builtIn;
  if (!CoinCatalogReader::Read(text.str(), false, nullptr, version, builtIn)) std::abort();
  for (const CoinOffer& offer : builtIn) g_prices.emplace(offer.ProductId(), offer.Price());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Check(text, false);
  Check(text, true);
  return 0;
}
