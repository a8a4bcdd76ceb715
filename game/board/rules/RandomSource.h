#pragma once
// Where the board's random choices come from. The components fill it with the engine's seeded
// generator; tests script it.

namespace game {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  /// An integer in [lo, hi); lo when hi <= lo.
  virtual int Range(int lo, int hi) = 0;
  /// A float in [lo, hi].
  virtual float Range(float lo, float hi) = 0;
};

}  // namespace game
