/*
 * Keeps one process-wide catalogue of coin packs and replaces it as a whole. Load reads the
 * built-in packs, keeps their prices for checking remote ones, and then tries the cached remote
 * text; Apply takes later remote texts through the same reader. Both end in Publish, which tells
 * listeners.
 */
#include "game/services/PurchaserManager.h"

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/io/Resources.h"
#include "game/services/CoinCatalogReader.h"

namespace game {
namespace {

using PriceMap = CoinCatalogReader::PriceMap;

struct Catalogue {
  std::vector<CoinOffer> offers;
  // Starting at -1 lets a remote revision of 0 already count as newer.
  int revision = -1;
  std::optional<PriceMap> prices;
};

Catalogue& InForce() {
  static Catalogue catalogue;
  return catalogue;
}

}  // namespace

const std::vector<CoinOffer>& PurchaserManager::Offers() { return InForce().offers; }

int PurchaserManager::Revision() { return InForce().revision; }

const std::optional<PriceMap>& PurchaserManager::localPrices() { return InForce().prices; }

bool PurchaserManager::TryReadCatalog(std::string_view json, bool remote, int& version,
                                      std::vector<CoinOffer>& offers) {
  const std::optional<PriceMap>& prices = InForce().prices;
  return CoinCatalogReader::Read(json, remote, prices ? &*prices : nullptr, version, offers);
}

void PurchaserManager::Load() {
  std::optional<std::string> text = engine::Resources::LoadText("Shop/coin_store");
  int version = -1;
  std::vector<CoinOffer> builtIn;
  if (!text || !TryReadCatalog(*text, false, version, builtIn)) {
    engine::Debug::LogError("Invalid built-in coin catalog.");
    return;
  }
  PriceMap prices;
  // If a product id occurs twice, emplace keeps the first price.
  for (const CoinOffer& offer : builtIn) prices.emplace(offer.ProductId(), offer.Price());
  // Must come before Apply, which needs these prices to read a remote catalogue.
  InForce().prices = std::move(prices);
  // A remote revision already in force (from before an in-process restart) stays.
  if (!Apply(engine::PlayerPrefs::GetString(Cache)) && Revision() < 0)
    Publish(std::move(builtIn), -1);
}

bool PurchaserManager::Apply(std::string_view json) {
  int version = -1;
  std::vector<CoinOffer> offers;
  if (!TryReadCatalog(json, true, version, offers)) return false;
  // With revision 5 in force, another 5 returns true but publishes nothing; a 6 replaces the
  // packs.
  if (version > Revision()) Publish(std::move(offers), version);
  return true;
}

void PurchaserManager::Publish(std::vector<CoinOffer> offers, int version) {
  InForce().offers = std::move(offers);
  InForce().revision = version;
  // Emitted after both fields are set, so listeners read packs and revision that belong together.
  CatalogChanged.Emit();
}

void PurchaserManager::AvailabilityChanged() { CatalogChanged.Emit(); }

}  // namespace game
