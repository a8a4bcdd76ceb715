#pragma once
// The levels that exist: 1 to the last shipped one.

#include "game/profile/ConfigTypes.h"

namespace game {

/// `level` brought into 1…MAX_LEVEL.
constexpr int BoundLevel(int level) {
  return level < 1 ? 1 : level > ConfigTypes::MAX_LEVEL ? ConfigTypes::MAX_LEVEL : level;
}

}  // namespace game
