#pragma once
// ShopIAPGroup: a group of shop entries that refreshes them together, and whenever it shows.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class ItemShopIAP;

class ShopIAPGroup : public engine::Component {
 public:
  ShopIAPGroup() = default;
  bool operator==(const ShopIAPGroup&) const = default;

  std::vector<engine::Ref<ItemShopIAP>> listItemShopIAPs;

  /// InitIAP on each entry.
  void InitShopIAP();

 protected:
  void OnEnable() override { InitShopIAP(); }
};

}  // namespace game
