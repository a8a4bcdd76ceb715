#pragma once
// The coin catalogue in force. The built-in catalogue ("Shop/coin_store") fixes the products
// that may ever be sold and their prices; the store may send newer revisions that re-arrange
// those products and change their coins and pictures. The last accepted revision is cached in
// the preferences. Revisions only grow for the life of the process; a catalogue with one bad
// pack is refused whole.
//
//   built-in: {"iap":[{"productId","icon":"coins1","priceUsd":"$0.99","rewards":{"1":300}}]}
//   remote:   {"revision":2,"iap":[{"productId","icon","rewards":{"1":330}}]}   (price: built-in)
//
// Main thread.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/services/CoinCatalogReader.h"
#include "game/services/CoinOffer.h"

namespace game {

class PurchaserManager {
 public:
  /// Preference key of the last accepted remote catalogue.
  static constexpr const char* Cache = "vanta.coin_catalog.v1";

  /// Raised when the catalogue or the ability to buy changes; shops re-read Offers and CanBuy.
  static inline engine::Event<> CatalogChanged;

  /// The packs in force, in catalogue order.
  static const std::vector<CoinOffer>& Offers();
  /// Revision of the catalogue in force; -1 for the built-in one.
  static int Revision();
  /// Product id → price text of the built-in catalogue; nullopt until a valid one was loaded.
  static const std::optional<CoinCatalogReader::PriceMap>& localPrices();

  /// Loads the built-in catalogue, then applies the cached remote one; without a valid cache
  /// the built-in packs are published (unless a remote revision is already in force). A
  /// missing or invalid built-in catalogue logs "Invalid built-in coin catalog." and changes
  /// nothing, so every remote catalogue is refused. Called at each session start.
  static void Load();
  /// Reads a remote catalogue and publishes it when its revision is newer than the one in
  /// force. True when the text is a valid remote catalogue, newer or not.
  static bool Apply(std::string_view json);
  /// Reads a catalogue: built-in (`remote` false: prices from "priceUsd", `version` -1) or
  /// remote ("revision" into `version`, prices from localPrices). False, with `offers` empty,
  /// at the first fault.
  static bool TryReadCatalog(std::string_view json, bool remote, int& version,
                             std::vector<CoinOffer>& offers);
  /// Makes `offers` the catalogue in force at `version` and raises CatalogChanged.
  static void Publish(std::vector<CoinOffer> offers, int version);
  /// Raises CatalogChanged without changing anything (CanBuy may have changed).
  static void AvailabilityChanged();
};

}  // namespace game
