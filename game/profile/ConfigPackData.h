#pragma once
// An item pack of the shop: its product and the lines it grants.

#include <string>
#include <vector>

#include "game/profile/Config.h"
#include "game/profile/ConfigItemShopData.h"

namespace game {

struct ConfigPackData {
  Config::IAP_ID idPack = Config::IAP_ID::tilematch_starter_pack;
  std::vector<ConfigItemShopData> configItemShopDatas;
  std::string storeProductId;
  std::string displayPriceUsd;

  bool operator==(const ConfigPackData&) const = default;
};

}  // namespace game
