/*
 * Builds the popup groups one after another under a single canvas transform, then adds an
 * EscapeKey to that canvas. The key component and the builders share this transform, so popups
 * belong directly under it.
 */
#include "game/content/popups/PlayPopups.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/content/EscapeKey.h"
#include "game/content/UiElements.h"
#include "game/content/popups/ResultPopups.h"
#include "game/content/popups/RewardPopups.h"
#include "game/content/popups/ShopPopups.h"

namespace game {

void BuildPlayPopups(GamePlayManager& controller) {
  engine::Canvas* canvas = CameraCanvas("PopupCanvas", "Popup", 0, {540, 960});
  engine::Transform& root = canvas->transform();
  BuildResultPopups(controller, root);
  BuildRewardPopups(controller, root);
  BuildShopPopups(controller, root);
  canvas->gameObject().AddComponent<EscapeKey>()->popupCanvas = &root;
}

}  // namespace game
