#include "tools/levelgen/Measure.h"

#include <cmath>

#include "game/solver/FairGame.h"
#include "game/solver/LevelDeal.h"
#include "game/solver/PeekSolver.h"

namespace levelgen {
namespace {

namespace solver = game::solver;

/// Deals added at a time while the interval straddles the target.
constexpr int kDealStep = 50;

double Round4(double v) { return std::round(v * 10000) / 10000; }

void PlayDeal(const game::levels::LevelLayout& layout, std::uint32_t seed, long peekNodes,
              Measurement& m) {
  solver::SeededRandom random(seed);
  std::vector<int> faces = solver::DealLevelFaces(layout, random);
  ++m.deals;
  if (faces.empty()) return;
  if (peekNodes > 0) {
    switch (solver::PeekSolve(solver::MakeLevelBoard(layout, faces), peekNodes).answer) {
      case solver::Solvability::kSolvable:
        ++m.solvable;
        break;
      case solver::Solvability::kUnsolvable:
        ++m.unsolvable;
        break;
      case solver::Solvability::kUnknown:
        ++m.unknown;
        break;
    }
  }
  m.wins += solver::PlayFairGame(layout, std::move(faces), seed);
}

}  // namespace

Interval WilsonInterval(int wins, int trials, double z) {
  if (trials <= 0) return {};
  double n = trials, p = wins / n, z2 = z * z;
  double centre = (p + z2 / (2 * n)) / (1 + z2 / n);
  double half = z / (1 + z2 / n) * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

game::levels::LevelStats Measurement::Stats() const {
  Interval interval = RateInterval();
  double share = deals ? 1.0 / deals : 0;
  return {Round4(Rate()),           deals,
          Round4(interval.low),     Round4(interval.high),
          Round4(solvable * share), Round4(unknown * share)};
}

Measurement MeasureLevel(const game::levels::LevelLayout& layout, const MeasureOptions& options) {
  Measurement m;
  auto playUpTo = [&](int deals) {
    while (m.deals < deals)
      PlayDeal(layout, options.firstSeed + static_cast<std::uint32_t>(m.deals), options.peekNodes,
               m);
  };
  playUpTo(options.deals);
  if (options.target < 0) return m;
  for (;;) {
    Interval interval = m.RateInterval();
    bool straddles = interval.low < options.target && options.target < interval.high;
    if (!straddles || m.deals >= options.maxDeals) return m;
    playUpTo(std::min(options.maxDeals, m.deals + kDealStep));
  }
}

}  // namespace levelgen
