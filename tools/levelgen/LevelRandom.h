#pragma once
// The level tool's own random numbers: a PCG32 generator with its own range and real draws, so
// the levels it writes never change with the standard library's distributions.

#include <cstdint>

namespace levelgen {

class LevelRandom {
 public:
  explicit LevelRandom(std::uint64_t seed) : state_(Mix(seed) | 1) { Next(); }

  /// Uniform in [0, 2^32).
  std::uint32_t Next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    auto shifted = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    auto rotation = static_cast<std::uint32_t>(old >> 59);
    return (shifted >> rotation) | (shifted << ((32 - rotation) & 31));
  }
  /// Uniform integer in [0, n), n ≥ 1 (rejection, so no value is favoured).
  int Below(int n) {
    auto range = static_cast<std::uint32_t>(n);
    std::uint32_t limit = -range % range;  // 2^32 mod n: draws below it would bias the result
    for (;;) {
      std::uint32_t r = Next();
      if (r >= limit) return static_cast<int>(r % range);
    }
  }
  /// Uniform integer in [lo, hi].
  int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }
  /// Uniform in [0, 1).
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }
  /// True with probability p.
  bool Chance(float p) { return Unit() < p; }

  /// A well-spread 64-bit value of `x` (splitmix64's finaliser), for seeds made of parts.
  static std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
  }

 private:
  std::uint64_t state_;
};

}  // namespace levelgen
