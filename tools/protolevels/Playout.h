#pragma once
// A plain player of the prototype's rules, to tell whether a level can be cleared: it deals
// the level as the game does and taps greedily (a kind the bar holds twice, then once, then
// the kind with most open tiles, top floors first). A bar of seven without a triple is a stuck
// game; the player never undoes.

#include <cstdint>

#include "game/prototype/rules/PrototypeLevel.h"

namespace protolevels {

/// The share of `deals` random deals (from `seed`) that the player clears.
double ClearRate(const game::prototype::PrototypeLevel& level, int deals, std::uint64_t seed);

}  // namespace protolevels
