#pragma once
// For rule tests: random sources (one answering from a script, one seeded) and items and bars
// written as letters.

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "game/board/rules/ItemData.h"
#include "game/board/rules/RandomSource.h"

namespace game::test {

/// Answers integer picks from a script (clamped into range), then 0; floats take their low end.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::deque<int> picks = {}) : picks_(std::move(picks)) {}
  int Range(int lo, int hi) override {
    if (hi <= lo) return lo;
    int pick = 0;
    if (!picks_.empty()) {
      pick = picks_.front();
      picks_.pop_front();
    }
    return lo + std::min(pick, hi - lo - 1);
  }
  float Range(float lo, float) override { return lo; }

 private:
  std::deque<int> picks_;
};

/// A seeded generator, for properties that must hold whatever the picks.
class SeededRandom : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : engine_(seed) {}
  int Range(int lo, int hi) override {
    return hi <= lo ? lo : std::uniform_int_distribution<int>(lo, hi - 1)(engine_);
  }
  float Range(float lo, float hi) override {
    return std::uniform_real_distribution<float>(lo, hi)(engine_);
  }

 private:
  std::mt19937 engine_;
};

/// Item number n (1–20).
inline const ItemData* Item(int n) { return ItemData::OfValue(n); }

/// A bar written as letters: "ABBC" is items 1, 2, 2, 3.
inline std::vector<const ItemData*> Bar(const std::string& letters) {
  std::vector<const ItemData*> bar;
  for (char c : letters) bar.push_back(Item(c - 'A' + 1));
  return bar;
}

}  // namespace game::test
