#pragma once
// One coin pack of the catalogue in force: the store product, the price text the shop shows,
// the picture ("coins1" … "coins9") and the coins it grants. Immutable.

#include <string>

namespace game {

class CoinOffer {
 public:
  CoinOffer(std::string productId, std::string price, std::string icon, int coins)
      : productId_(std::move(productId)),
        price_(std::move(price)),
        icon_(std::move(icon)),
        coins_(coins) {}

  bool operator==(const CoinOffer&) const = default;

  const std::string& ProductId() const { return productId_; }
  const std::string& Price() const { return price_; }
  const std::string& Icon() const { return icon_; }
  int Coins() const { return coins_; }

 private:
  std::string productId_;
  std::string price_;
  std::string icon_;
  int coins_;
};

}  // namespace game
