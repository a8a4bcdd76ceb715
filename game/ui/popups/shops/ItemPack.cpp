/*
 * Writes a pack line's count and plays its view, skipping whichever of the two isn't wired.
 */
#include "game/ui/popups/shops/ItemPack.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/ui/kit/VelaUIView.h"

namespace game {

void ItemPack::SetItemPack(const ConfigItemShopData& data) {
  if (txtCountItem) txtCountItem->SetText("x" + std::to_string(data.countItem));
}

void ItemPack::ShowItemPack() {
  if (itemPackView) itemPackView->ShowView();
}

}  // namespace game
