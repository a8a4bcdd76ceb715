/*
 * Extends the base entry's start by writing the pack's count for each kind that is switched on.
 */
#include "game/ui/popups/shops/ItemShopIAP_Item.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/profile/Config.h"

namespace game {

void ItemShopIAP_Item::Start() {
  // Keeps the base wiring of the buy button.
  ItemShopIAP::Start();
  using SHOPITEM = Config::SHOPITEM;
  const struct {
    bool has;
    engine::Ref<engine::Text>& text;
    SHOPITEM kind;
  } lines[] = {{HasItemCoin, txtCount_ItemCoin, SHOPITEM::COIN},
               {HasItemUndo, txtCount_ItemUndo, SHOPITEM::UNDO},
               {HasItemSuggest, txtCount_ItemSuggest, SHOPITEM::SUGGEST},
               {HasItemShuffle, txtCount_ItemShuffle, SHOPITEM::SHUFFLE}};
  // A kind whose flag is off or whose text is missing is left untouched.
  for (const auto& line : lines)
    if (line.has && line.text)
      line.text->SetText(
          "x" + std::to_string(Config::GetCountItem_Pack_ItemType(line.kind, configPackData)));
}

}  // namespace game
