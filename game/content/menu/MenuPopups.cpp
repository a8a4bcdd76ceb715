#include "game/content/menu/MenuPopups.h"

namespace game {

void BuildMenuPopups(MenuManager& /*menu*/, engine::Transform& /*canvas*/) {}

}  // namespace game
