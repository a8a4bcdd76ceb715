/*
 * Fills a tile while it is hidden and reveals it later on request.
 */
#include "game/ui/popups/rewards/RewardItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/kit/VelaUIView.h"
#include "game/ui/popups/rewards/RewardGrants.h"

namespace game {

void RewardItem::InitSpinItem(const ConfigItemShopData& data) {
  configItemShopData = data;
  if (txtCountItem) txtCountItem->SetText(RewardCountText(data.countItem));
  if (view) view->gameObject().SetActive(false);
}

void RewardItem::ShowView() {
  if (!view) return;
  // InitSpinItem switched this object off, so it is activated before its animation starts.
  view->gameObject().SetActive(true);
  view->ShowView();
}

}  // namespace game
