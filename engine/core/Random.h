#pragma once
// The process-wide seedable generator. Integer ranges come in two explicit forms; float ranges
// include both ends. The same seed gives the same sequence on every machine.

#include <cstdint>

namespace engine {

class Random {
 public:
  static void InitState(std::uint64_t seed);
  /// An integer in [lo, hi); lo when hi <= lo.
  static int Range(int lo, int hi);
  /// An integer in [lo, hi]; lo when hi < lo.
  static int RangeInclusive(int lo, int hi);
  /// A float in [lo, hi].
  static float Range(float lo, float hi);
  /// A float in [0, 1].
  static float value();
  /// 64 random bits.
  static std::uint64_t Next();
};

}  // namespace engine
