/*
 * Estimates how often a greedy player clears a level by playing whole deals through the game's own
 * rule functions. ClearRate runs the deals one after another on a single random stream, so the
 * order of draws matters to the result. Within a deal, Clears taps the best-scored open piece
 * until the board is empty or no tap is possible.
 */
#include "tools/protolevels/Playout.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace protolevels {

namespace {
using namespace game::prototype;

class SeededRandom final : public game::RandomSource {
 public:
  explicit SeededRandom(std::uint64_t seed)
      : state_(seed * 6364136223846793005u + 1442695040888963407u) {}
  // Gives lo up to hi - 1; an empty range returns lo without advancing the state.
  int Range(int lo, int hi) override {
    if (hi <= lo) return lo;
    state_ = state_ * 6364136223846793005u + 1442695040888963407u;
    // The low bits of this generator repeat with short periods, so the top 31 are used.
    return lo + int((state_ >> 33) % std::uint64_t(hi - lo));
  }
  float Range(float lo, float) override { return lo; }

 private:
  std::uint64_t state_;
};

struct Piece {
  Point at;
  int floor;
  int kind;
  bool onBoard = true;
};

bool Open(const Piece& p, const std::vector<Piece>& pieces) {
  std::vector<Point> above;
  for (const Piece& q : pieces)
    if (q.onBoard && q.floor == p.floor + 1) above.push_back(q.at);
  return !IsCovered(p.at, above);
}

bool Clears(const PrototypeLevel& level, game::RandomSource& random) {
  std::vector<int> deck = BuildDeck(level.amounts, random);
  std::vector<Piece> pieces;
  std::size_t next = 0;
  for (int f = 0; f < int(level.floors.size()); ++f)
    for (const Point& p : level.floors[std::size_t(f)])
      if (next < deck.size()) pieces.push_back({p, f, deck[next++]});
  BarKinds bar;
  for (std::size_t left = pieces.size(); left > 0; --left) {
    std::vector<bool> open(pieces.size());
    std::vector<int> openOfKind(level.kinds.size()), inBar(level.kinds.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].onBoard && Open(pieces[i], pieces)) {
        open[i] = true;
        ++openOfKind[std::size_t(pieces[i].kind)];
      }
    for (const auto& kind : bar)
      if (kind) ++inBar[std::size_t(*kind)];
    // The weights rank the criteria: a kind held twice with one open tile on floor 0 scores 2010,
    // ahead of one held once with three open on floor 2, at 1032. Ties keep the earlier piece.
    auto score = [&](const Piece& p) {
      return inBar[std::size_t(p.kind)] * 1000 + openOfKind[std::size_t(p.kind)] * 10 + p.floor;
    };
    Piece* best = nullptr;
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (open[i] && (!best || score(pieces[i]) > score(*best))) best = &pieces[i];
    std::optional<int> place = FirstEmptyPlace(bar);
    if (!best || !place) return false;
    best->onBoard = false;
    bar[std::size_t(*place)] = best->kind;
    if (auto triple = FindTriple(bar)) {
      for (int k : *triple) bar[std::size_t(k)].reset();
      // Filling a fresh bar keeps a move from overwriting a place not yet read; only kinds listed
      // by CloseUpMoves are carried over.
      BarKinds closed;
      for (auto [from, to] : CloseUpMoves(bar)) closed[std::size_t(to)] = bar[std::size_t(from)];
      bar = closed;
    }
  }
  return true;
}
}  // namespace

double ClearRate(const PrototypeLevel& level, int deals, std::uint64_t seed) {
  SeededRandom random(seed);
  int cleared = 0;
  for (int d = 0; d < deals; ++d) cleared += Clears(level, random);
  return deals > 0 ? double(cleared) / deals : 0;
}

}  // namespace protolevels
