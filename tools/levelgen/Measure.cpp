/*
 * Estimates a level's clear rate by playing seeded deals and judging the interval around the share
 * of wins. Deal k uses firstSeed + k, and Measurement::deals is both the count and the next k, so
 * a measurement can be continued by a later call given the same layout and first seed. ScreenLevel
 * plays without the peek solver until the target is decided or its cap is reached; MeasureLevel
 * can take over that result and add the solver's counts.
 */
#include "tools/levelgen/Measure.h"

#include <algorithm>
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

std::vector<int> Deal(const game::levels::LevelLayout& layout, std::uint32_t seed) {
  solver::SeededRandom random(seed);
  return solver::DealLevelFaces(layout, random);
}

void CountSolvable(const game::levels::LevelLayout& layout, const std::vector<int>& faces,
                   long peekNodes, Measurement& m) {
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

/// Plays the next deal of `m` with the fair bot, and with the peek solver when `peekNodes` > 0.
void PlayDeal(const game::levels::LevelLayout& layout, std::uint32_t firstSeed, long peekNodes,
              Measurement& m) {
  std::uint32_t seed = firstSeed + static_cast<std::uint32_t>(m.deals);
  std::vector<int> faces = Deal(layout, seed);
  // Counted before the empty check, so a deal without faces counts as not won and the callers'
  // loops still advance.
  ++m.deals;
  if (faces.empty()) return;
  if (peekNodes > 0) CountSolvable(layout, faces, peekNodes, m);
  m.wins += solver::PlayFairGame(layout, std::move(faces), seed);
}

}  // namespace

Interval WilsonInterval(int wins, int trials, double z) {
  if (trials <= 0) return {};
  double n = trials, p = wins / n, z2 = z * z;
  // Wilson's score interval keeps its width when every game is won: 4 wins of 4 at z = 2 give
  // centre 0.75 and half 0.25, so 0.5 to 1.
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

Side SideOf(const Measurement& m, double rate) {
  Interval interval = m.RateInterval();
  // An interval that only touches the rate is already decided: 0.5 to 1 is above 0.5 but straddles
  // 0.9.
  if (interval.low >= rate) return Side::kAbove;
  if (interval.high <= rate) return Side::kBelow;
  return Side::kStraddles;
}

Measurement MeasureLevel(const game::levels::LevelLayout& layout, const MeasureOptions& options,
                         Measurement played) {
  Measurement m = played;
  // Deals already in `played` are dealt again from their seeds for the solver alone, leaving wins
  // and deals as they are. `played` must hold no solver counts here, or those deals count twice.
  if (options.peekNodes > 0)
    for (int k = 0; k < played.deals; ++k)
      if (std::vector<int> faces = Deal(layout, options.firstSeed + static_cast<std::uint32_t>(k));
          !faces.empty())
        CountSolvable(layout, faces, options.peekNodes, m);
  auto playUpTo = [&](int deals) {
    while (m.deals < deals) PlayDeal(layout, options.firstSeed, options.peekNodes, m);
  };
  playUpTo(options.deals);
  if (options.target < 0) return m;
  while (SideOf(m, options.target) == Side::kStraddles && m.deals < options.maxDeals)
    playUpTo(std::min(options.maxDeals, m.deals + kDealStep));
  return m;
}

bool ScreenDone(const Measurement& m, double aim, int most) {
  return m.deals >= most || SideOf(m, aim) != Side::kStraddles;
}

void ScreenLevel(const game::levels::LevelLayout& layout, const MeasureOptions& options, int step,
                 int most, Measurement& m) {
  // With step 20, options.deals 50 and most 120, an undecided level is checked at 20, 40, 50, 100
  // and 120 deals.
  while (!ScreenDone(m, options.target, most)) {
    int upTo = m.deals < options.deals ? std::min(options.deals, m.deals + std::max(1, step))
                                       : m.deals + kDealStep;
    while (m.deals < std::min(upTo, most)) PlayDeal(layout, options.firstSeed, 0, m);
  }
}

}  // namespace levelgen
