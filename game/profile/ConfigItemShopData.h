#pragma once
// One reward or shop line: what it gives, how many, and its coin price (0 for rewards).

#include "game/profile/Config.h"

namespace game {

struct ConfigItemShopData {
  Config::SHOPITEM shopItemType = Config::SHOPITEM::COIN;
  int countItem = 0;
  int price = 0;

  bool operator==(const ConfigItemShopData&) const = default;
};

}  // namespace game
