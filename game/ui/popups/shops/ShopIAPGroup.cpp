/*
 * Asks each wired entry to refresh its buy button, skipping empty slots.
 */
#include "game/ui/popups/shops/ShopIAPGroup.h"

#include "game/ui/popups/shops/ItemShopIAP.h"

namespace game {

void ShopIAPGroup::InitShopIAP() {
  for (const auto& entry : listItemShopIAPs)
    if (entry) entry->InitIAP();
}

}  // namespace game
