#include "game/solver/FairBot.h"

#include <algorithm>
#include <array>

#include "game/solver/BoardState.h"
#include "game/solver/GreedyPolicy.h"

namespace game::solver {

std::vector<int> VisibleFaces(const SolverBoard& board) {
  BoardState state(board);
  std::vector<int> faces(board.types.size(), kUnknownType);
  for (int tile = 0; tile < board.TileCount(); ++tile)
    if (state.Shows(tile)) faces[tile] = board.types[tile];
  return faces;
}

std::vector<int> FillUnknownFaces(const SolverBoard& board, std::vector<int> faces,
                                  std::mt19937_64& random) {
  std::array<int, kTypeSlots> known{};
  std::array<bool, kTypeSlots> inLevel{};
  std::vector<int> unknownTiles;
  for (int tile = 0; tile < static_cast<int>(faces.size()); ++tile) {
    if (faces[tile] == kUnknownType)
      unknownTiles.push_back(tile);
    else
      ++known[faces[tile]];
  }
  for (int type : board.bar) ++known[type];
  for (int type = 1; type < kTypeSlots; ++type) inLevel[type] = known[type] > 0;
  for (int type : board.levelItems)
    if (type > 0 && type < kTypeSlots) inLevel[type] = true;

  std::vector<int> guesses;
  for (int type = 1; type < kTypeSlots; ++type)
    for (int missing = (3 - known[type] % 3) % 3; missing > 0; --missing) {
      guesses.push_back(type);
      ++known[type];
    }
  std::vector<int> levelTypes;
  for (int type = 1; type < kTypeSlots; ++type)
    if (inLevel[type]) levelTypes.push_back(type);
  while (guesses.size() < unknownTiles.size() && !levelTypes.empty()) {
    // One more triple for a type with fewest copies; ties broken at random.
    std::shuffle(levelTypes.begin(), levelTypes.end(), random);
    int type = *std::min_element(levelTypes.begin(), levelTypes.end(),
                                 [&](int a, int b) { return known[a] < known[b]; });
    for (int i = 0; i < 3; ++i) guesses.push_back(type);
    known[type] += 3;
  }
  // Counts that do not add up (a board read mid-animation) still get a face for every tile.
  guesses.resize(unknownTiles.size(), levelTypes.empty() ? 1 : levelTypes.front());
  std::shuffle(guesses.begin(), guesses.end(), random);
  for (std::size_t i = 0; i < unknownTiles.size(); ++i) faces[unknownTiles[i]] = guesses[i];
  return faces;
}

FairChoice FairBotChoose(const SolverBoard& board, const FairBotOptions& options) {
  std::vector<int> faces = VisibleFaces(board);
  const BoardState seen(board, faces);

  std::vector<std::pair<int, int>> ranked;
  std::array<bool, kTypeSlots> leafTried{};
  for (int tile : seen.OpenTiles()) {
    if (seen.CoversOf(tile).empty()) {
      if (leafTried[faces[tile]]) continue;
      leafTried[faces[tile]] = true;
    }
    ranked.push_back({-GreedyScore(seen, tile), tile});
  }
  if (ranked.empty()) return {};
  std::sort(ranked.begin(), ranked.end());
  ranked.resize(std::min<std::size_t>(ranked.size(), std::max(1, options.candidates)));
  if (ranked.size() == 1) return {ranked.front().second};

  std::mt19937_64 random(options.seed);
  // Wins first; among moves that win as often, the one whose playouts got furthest. A move that
  // could not catch up with the leader even by winning every sample left is dropped, and the
  // sampling stops once one move is left: the choice is the one all samples would give.
  std::vector<int> wins(ranked.size(), 0), progress(ranked.size(), 0);
  std::vector<std::size_t> alive(ranked.size());
  for (std::size_t c = 0; c < ranked.size(); ++c) alive[c] = c;
  int played = 0;
  while (played < options.samples && alive.size() > 1) {
    const BoardState filled(board, FillUnknownFaces(board, faces, random));
    for (std::size_t c : alive) {
      BoardState playout = filled;
      playout.Take(ranked[c].second);
      if (!playout.Lost() && PlayOut(playout)) ++wins[c];
      progress[c] += board.TileCount() - playout.TilesLeft();
    }
    ++played;
    int lead = 0;
    for (std::size_t c : alive) lead = std::max(lead, wins[c]);
    std::erase_if(alive, [&](std::size_t c) { return wins[c] + options.samples - played < lead; });
  }
  std::size_t best = alive.front();
  for (std::size_t c : alive)
    if (std::pair(wins[c], progress[c]) > std::pair(wins[best], progress[best])) best = c;
  return {ranked[best].second, wins[best], played};
}

int FairBotMove(const SolverBoard& board, const FairBotOptions& options) {
  return FairBotChoose(board, options).tile;
}

}  // namespace game::solver
