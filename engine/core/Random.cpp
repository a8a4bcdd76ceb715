/*
 * Produces random integers and floats from one generator shared by the whole process. Every range
 * draws 64 bits and scales them down through Below, so each draw advances the same sequence and
 * InitState restarts it.
 */
#include "engine/core/Random.h"

#include <mutex>

namespace engine {
namespace {

// xoshiro256** seeded through splitmix64: fast, well distributed, the same everywhere.
struct Generator {
  std::uint64_t s[4];
  void Seed(std::uint64_t seed) {
    // Each word comes from a different seed step, so even seed 0 cannot leave the state all zero,
    // where the generator would stay stuck.
    for (auto& word : s) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = z ^ (z >> 31);
    }
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Gen() {
  static Generator g = [] {
    Generator x;
    // The fixed seed makes runs that never call InitState repeat the same sequence.
    x.Seed(0x5EED);
    return x;
  }();
  return g;
}

// Unbiased enough for game use: a 64×64→128-bit multiply maps the bits onto [0, span).
std::uint64_t Below(std::uint64_t span) {
  return static_cast<std::uint64_t>((static_cast<unsigned __int128>(Gen().Next()) * span) >> 64);
}

}  // namespace

void Random::InitState(std::uint64_t seed) { Gen().Seed(seed); }
std::uint64_t Random::Next() { return Gen().Next(); }

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<int>(Below(static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo)));
}

int Random::RangeInclusive(int lo, int hi) {
  if (hi < lo) return lo;
  return lo + static_cast<int>(Below(static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1));
}

float Random::value() {
  constexpr std::uint64_t kMax = (1ull << 24) - 1;
  // Dividing by the largest drawn value rather than the count makes exactly 1 reachable; integers
  // up to 2^24 are exact in a float.
  return static_cast<float>(Below(kMax + 1)) / static_cast<float>(kMax);
}

float Random::Range(float lo, float hi) { return lo + (hi - lo) * value(); }

}  // namespace engine
