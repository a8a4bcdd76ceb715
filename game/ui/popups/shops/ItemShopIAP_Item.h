#pragma once
// ItemShopIAP_Item: an entry that lists the contents of an item pack ("x5" boosters of each kind
// it holds). It has no coin offer, so its buy button stays disabled.

#include "engine/core/Object.h"
#include "game/ui/popups/shops/ItemShopIAP.h"

namespace game {

class ItemShopIAP_Item : public ItemShopIAP {
 public:
  ItemShopIAP_Item() = default;
  bool operator==(const ItemShopIAP_Item&) const = default;

  bool HasItemCoin = false;
  engine::Ref<engine::Text> txtCount_ItemCoin;
  bool HasItemUndo = false;
  engine::Ref<engine::Text> txtCount_ItemUndo;
  bool HasItemSuggest = false;
  engine::Ref<engine::Text> txtCount_ItemSuggest;
  bool HasItemShuffle = false;
  engine::Ref<engine::Text> txtCount_ItemShuffle;

 protected:
  void Start() override;
};

}  // namespace game
