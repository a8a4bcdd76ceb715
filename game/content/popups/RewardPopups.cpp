#include "game/content/popups/RewardPopups.h"

namespace game {

void BuildRewardPopups(GamePlayManager&, engine::Transform&) {}

}  // namespace game
