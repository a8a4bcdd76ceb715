#include "game/content/popups/ResultPopups.h"

namespace game {

void BuildResultPopups(GamePlayManager&, engine::Transform&) {}

}  // namespace game
