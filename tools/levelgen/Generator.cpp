#include "tools/levelgen/Generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "game/levels/BoardGeometry.h"
#include "game/levels/CoverGraph.h"
#include "game/levels/LevelFile.h"
#include "tools/levelgen/LevelRandom.h"

namespace levelgen {
namespace {

using game::levels::LevelLayer;
using game::levels::LevelLayout;

constexpr int kFewestTiles = 24;
constexpr int kMostTiles = 336;
constexpr int kAttempts = 9;
constexpr int kFewestOpen = 6;        // tiles open at the start, at least
constexpr int kOpenPercent = 8;       // and at least this share of the board
constexpr double kGoodEnough = 0.15;  // tile count within 15 % of the plan, enough open tiles

// Brings the count to a multiple of three by taking tiles off the top, keeping a mirrored
// board mirrored: a tile on the middle column alone, or a tile with its mirror image.
void TrimToTriples(Board& board) {
  int extra = TileCount(board) % 3;
  for (auto layer = board.rbegin(); layer != board.rend() && extra > 0; ++layer) {
    auto& c = layer->centres;
    while (extra > 0 && !c.empty()) {
      auto middle = std::find_if(c.rbegin(), c.rend(), [](auto& p) { return p[0] == 0; });
      auto pair = std::find_if(c.rbegin(), c.rend(), [&](auto& p) {
        return p[0] > 0 && std::find(c.begin(), c.end(), std::array{-p[0], p[1]}) != c.end();
      });
      if ((extra == 1 || pair == c.rend()) && middle != c.rend()) {
        c.erase(std::next(middle).base());
        extra -= 1;
      } else if (pair != c.rend()) {
        auto mirror = std::array{-(*pair)[0], (*pair)[1]};
        c.erase(std::next(pair).base());
        c.erase(std::find(c.begin(), c.end(), mirror));
        extra = (extra + 1) % 3;  // two fewer
      } else {
        c.pop_back();
        extra -= 1;
      }
    }
  }
  std::erase_if(board, [](const BoardLayer& l) { return l.centres.empty(); });
}

// The family's size whose board lands nearest the wanted tile count.
Board DrawNear(BoardShape shape, int tiles) {
  float lo = 0, hi = 1;
  Board best;
  for (int step = 0; step < 14; ++step) {
    shape.size = (lo + hi) / 2;
    Board board = DrawBoard(shape);
    int n = TileCount(board);
    if (best.empty() || std::abs(n - tiles) < std::abs(TileCount(best) - tiles))
      best = std::move(board);
    (n < tiles ? lo : hi) = shape.size;
  }
  return best;
}

float Round2(double v) { return static_cast<float>(std::round(v * 100) / 100); }

LevelLayout ToLayout(int level, const Board& board, std::vector<int> items) {
  int minX = kHalfX, maxX = -kHalfX, minY = kHalfY, maxY = -kHalfY;
  for (const BoardLayer& layer : board)
    for (const auto& [hx, hy] : layer.centres) {
      minX = std::min(minX, hx), maxX = std::max(maxX, hx);
      minY = std::min(minY, hy), maxY = std::max(maxY, hy);
    }
  const auto& rect = game::levels::kBoardRect;
  constexpr double step = game::levels::kLayerOffsetStep;
  LevelLayout layout;
  layout.level = level;
  layout.items = std::move(items);
  layout.position = {Round2((rect.xMin + rect.xMax) / 2.0 - (minX + maxX) / 2.0 * step),
                     Round2((rect.yMin + rect.yMax) / 2.0 - (minY + maxY) / 2.0 * step)};
  layout.scale = 1;
  for (const BoardLayer& b : board) {
    LevelLayer layer{"Floor" + std::to_string(layout.layers.size() + 1),
                     {Round2(b.ox * step), Round2(b.oy * step)},
                     {}};
    for (const auto& [hx, hy] : b.centres)
      layer.cells.push_back({(hx - b.ox) / 2, (hy - b.oy) / 2});
    layout.layers.push_back(std::move(layer));
  }
  return layout;
}

std::vector<int> PickItems(int count, LevelRandom& random) {
  std::vector<int> pool;
  for (int i = 1; i <= 20; ++i) pool.push_back(i);
  for (int i = 0; i < count; ++i) std::swap(pool[i], pool[i + random.Below(20 - i)]);
  pool.resize(count);
  std::sort(pool.begin(), pool.end());
  return pool;
}

[[noreturn]] void Refuse(const std::vector<std::string>& problems) {
  std::string text = "levelgen drew a level that fails its own check:";
  for (const auto& line : problems) text += "\n  " + line;
  throw std::logic_error(text);
}

}  // namespace

int OpenTiles(const LevelLayout& layout) {
  auto places = game::levels::BoardTilePlaces(layout);
  auto graph = game::levels::BuildCoverGraph(places);
  int open = 0;
  for (std::size_t i = 0; i < places.size(); ++i) open += graph.CoverCount(i) == 0;
  return open;
}

float PlannedDifficulty(int level) {
  // Quick growth early, flattening later; every tenth level a step up, the next one a rest.
  double d = 0.93 * std::pow((level - 2) / 998.0, 0.65);
  if (level % 10 == 0) d = d * 1.15 + 0.01;
  if (level % 10 == 1) d *= 0.82;
  return static_cast<float>(std::clamp(d, 0.0, 1.0));
}

LevelPlan PlanLevel(int level, std::uint64_t seed, std::optional<Knobs> knobs) {
  LevelRandom random(LevelRandom::Mix(seed ^ LevelRandom::Mix(static_cast<std::uint64_t>(level))));
  LevelPlan plan;
  // The board's size follows the level; the difficulty sets how many types share it, the
  // density how deep and densely it is stacked.
  const float size = PlannedDifficulty(level);
  plan.difficulty = std::clamp(knobs ? knobs->difficulty : size, 0.0f, 1.0f);
  const float t = plan.difficulty;
  const float dense = std::clamp(knobs && knobs->density ? *knobs->density : t, 0.0f, 1.0f);
  plan.tiles = static_cast<int>(std::lround(kFewestTiles + size * (kMostTiles - kFewestTiles)));
  plan.layers = static_cast<int>(std::lround(2 + dense * 10));
  plan.types = std::clamp(static_cast<int>(std::lround(3 + t * 17)), 3, 20);

  // The first levels keep to the plainest families. Towers hide whole columns of faces, which
  // makes a level more luck than play: they come late and seldom.
  constexpr Family plain[] = {Family::kPyramid, Family::kMirror, Family::kRings};
  constexpr Family open[] = {Family::kPyramid, Family::kMirror, Family::kRings, Family::kHeaps,
                             Family::kHeapInRing};
  constexpr Family towers[] = {Family::kColumns, Family::kPyramidTowers};
  if (level < 20)
    plan.shape.family = plain[random.Below(3)];
  else if (level >= kFirstTowerLevel && random.Chance(kTowerShare))
    plan.shape.family = towers[random.Below(2)];
  else
    plan.shape.family = open[random.Below(5)];
  if (plan.shape.family == Family::kColumns || plan.shape.family == Family::kPyramidTowers)
    plan.layers = std::min(game::levels::kFloorLayerCount, plan.layers + 4);
  plan.shape.layers = plan.layers;
  plan.shape.overlap = 0.15f + 0.8f * dense;
  plan.shape.seed = (static_cast<std::uint64_t>(random.Next()) << 32) | random.Next();
  return plan;
}

LevelLayout GenerateLevel(int level, std::uint64_t seed, std::optional<Knobs> knobs) {
  if (level == 1) return FirstLevel();
  LevelPlan plan = PlanLevel(level, seed, knobs);
  LevelRandom random(plan.shape.seed ^ 0x5EED);
  // A board with a handful of open tiles leaves the player no choice: draw again, a little
  // shallower, until enough tiles start open and the count is near the plan (or keep the best).
  LevelLayout best;
  double bestMiss = 0;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    BoardShape shape = plan.shape;
    shape.seed = LevelRandom::Mix(plan.shape.seed + static_cast<std::uint64_t>(attempt));
    shape.layers = std::max(2, plan.shape.layers - attempt / 3);
    Board board = DrawNear(shape, plan.tiles);
    TrimToTriples(board);
    int tiles = TileCount(board);
    if (tiles < 3) continue;
    int types = std::min(plan.types, tiles / 3);
    LevelLayout layout = ToLayout(level, board, PickItems(types, random));
    int wantOpen = std::max(kFewestOpen, tiles * kOpenPercent / 100);
    double miss = std::abs(tiles - plan.tiles) / static_cast<double>(plan.tiles) +
                  2.0 * std::max(0, wantOpen - OpenTiles(layout)) / wantOpen;
    if (best.layers.empty() || miss < bestMiss) {
      best = std::move(layout);
      bestMiss = miss;
    }
    if (bestMiss <= kGoodEnough) break;
  }
  auto problems = game::levels::CheckLevelLayout(best, game::levels::kFloorLayerCount);
  if (!problems.empty()) Refuse(problems);
  return best;
}

// Level 1 is written by hand and stays as it is whatever later tuning does to the others: a
// 4×3 base under a half-offset top layer whose front row is left free for the three guided
// tiles the game adds at (0,0), (-1,0) and (-2,0), so the tutorial's first triple uncovers the
// base.
LevelLayout FirstLevel() {
  LevelLayout layout;
  layout.level = 1;
  layout.items = {1, 2, 3};
  layout.position = {0.6f, 1.7f};
  layout.scale = 1;
  LevelLayer base{"Floor1", {0, 0}, {}};
  for (int y = -1; y <= 1; ++y)
    for (int x = -2; x <= 1; ++x) base.cells.push_back({x, y});
  LevelLayer top{"Floor2", {0.6f, -0.6f}, {{-2, 1}, {-1, 1}, {0, 1}}};
  layout.layers = {base, top};
  return layout;
}

}  // namespace levelgen
