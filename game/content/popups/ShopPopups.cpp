#include "game/content/popups/ShopPopups.h"

namespace game {

void BuildShopPopups(GamePlayManager&, engine::Transform&) {}

}  // namespace game
