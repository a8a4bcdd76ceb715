#pragma once
// The shapes of the prototype's levels 1 … 20: a bottom floor cut from a grid (a rectangle, a
// diamond, a ring or a cross) and each floor above laid over the one below it, either over
// four tiles (a pyramid step) or over two side by side (a bridge step). Deterministic.

#include "game/prototype/rules/PrototypeLevel.h"

namespace protolevels {

inline constexpr int kLevelCount = 20;

/// Level `number` (1 … kLevelCount) as the game ships it.
game::prototype::PrototypeLevel ShapeLevel(int number);

}  // namespace protolevels
