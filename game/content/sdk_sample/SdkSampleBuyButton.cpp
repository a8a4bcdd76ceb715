/*
 * Passes a tap on to the status board, if one is set.
 */
#include "game/content/sdk_sample/SdkSampleBuyButton.h"

namespace game {

void SdkSampleBuyButton::OnMouseUpAsButton() {
  if (status) status->BuyCoins();
}

}  // namespace game
