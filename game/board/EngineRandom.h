#pragma once
// The board rules' random source filled with the engine's seeded generator.

#include "engine/core/Random.h"
#include "game/board/rules/RandomSource.h"

namespace game {

class EngineRandom final : public RandomSource {
 public:
  int Range(int lo, int hi) override { return engine::Random::Range(lo, hi); }
  float Range(float lo, float hi) override { return engine::Random::Range(lo, hi); }
};

}  // namespace game
