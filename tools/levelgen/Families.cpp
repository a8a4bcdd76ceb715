/*
 * Turns a BoardShape into layers of tile centres. A family function makes its random choices once
 * and returns a Region, a predicate holding them; DrawBoard then asks it about each lattice point
 * of the layer's parity. One LevelRandom feeds the family first and Parities afterwards, so
 * adding, removing or reordering a draw changes the boards that existing seeds give. Regions draw
 * nothing when called: their noise is tabulated beforehand.
 */
#include "tools/levelgen/Families.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "tools/levelgen/LevelRandom.h"

namespace levelgen {
namespace {

// Whether layer k holds a tile centred at (hx, hy); called only where the parity matches.
using Region = std::function<bool(int k, float hx, float hy)>;

// The outline every family scales: a norm whose unit ball is the shape.
enum class Outline { kRect, kDiamond, kEllipse, kHexagon };

// Most callers divide by the half extents and compare with 1; Rings passes lattice units and
// compares with radii. For the hexagon, (0.5, 1) gives max(1, 0.5 + 0.5) = 1, a corner.
float Norm(Outline outline, float x, float y) {
  x = std::fabs(x);
  y = std::fabs(y);
  switch (outline) {
    case Outline::kRect:
      return std::max(x, y);
    case Outline::kDiamond:
      return x + y;
    case Outline::kEllipse:
      return std::sqrt(x * x + y * y);
    case Outline::kHexagon:
      return std::max(y, x + 0.5f * y);
  }
  return x;
}

Outline PickOutline(LevelRandom& random) { return static_cast<Outline>(random.Below(4)); }

// Per-layer offsets: diagonal half steps with probability `overlap`, else along one axis.
std::vector<std::array<int, 2>> Parities(int layers, float overlap, LevelRandom& random) {
  // One draw settles the whole board: odd layers share an offset and even layers stay at (0, 0).
  // The second draw is made even when the diagonal makes it irrelevant.
  bool diagonal = random.Chance(overlap);
  bool alongX = random.Chance(0.5f);
  std::vector<std::array<int, 2>> out;
  for (int k = 0; k < layers; ++k) {
    int odd = k % 2;
    out.push_back(diagonal ? std::array{odd, odd}
                  : alongX ? std::array{odd, 0}
                           : std::array{0, odd});
  }
  return out;
}

// Smooth noise in [0, 1) over the lattice, mirrored left to right (and top to bottom if asked).
class Noise {
 public:
  // Fills every row even when mirrorY leaves those for negative y unread, so the number of draws
  // does not depend on the flag.
  Noise(LevelRandom& random, bool mirrorY) : mirrorY_(mirrorY) {
    for (auto& row : raw_)
      for (float& v : row) v = random.Unit();
  }
  // Averages the 3 × 3 block around the point. Negative columns fold onto positive ones, so hx and
  // -hx read the same cells.
  float At(int hx, int hy) const {
    float sum = 0;
    int n = 0;
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) {
        int x = std::abs(hx + dx), y = mirrorY_ ? std::abs(hy + dy) : hy + dy;
        if (x > kHalfX + 1 || std::abs(y) > kHalfY + 1) continue;
        sum += raw_[x][y + kHalfY + 1];
        ++n;
      }
    return sum / static_cast<float>(n);
  }

 private:
  bool mirrorY_;
  // Columns 0–9 and rows -10–10 (stored at y + 10) reach one cell beyond the lattice, so edge
  // tiles average nine values too.
  std::array<std::array<float, 2 * kHalfY + 3>, kHalfX + 2> raw_{};
};

Region Pyramid(float size, int layers, LevelRandom& random, float widthShare = 1) {
  Outline outline = PickOutline(random);
  float w0 = (1.5f + size * 7.2f) * widthShare, h0 = 1.5f + size * 8.2f;
  // Spreads the shrinking so that the top layer keeps a half extent near 0.9: size 0.5 with 8
  // layers gives (5.1 - 0.9) / 7 = 0.6 per layer. The minimum of 0.3 wins on small, deep boards,
  // whose upper layers then come out empty.
  float step = std::min(1.0f, (std::min(w0, h0) - 0.9f) / std::max(1, layers - 1));
  step = std::max(step, 0.3f);
  return [=](int k, float hx, float hy) {
    float w = w0 - step * static_cast<float>(k), h = h0 - step * static_cast<float>(k);
    // The 0.4 limits are tested first, so Norm never gets a division by a zero or negative extent.
    return w > 0.4f && h > 0.4f && Norm(outline, hx / w, hy / h) <= 1.0f + 1e-3f;
  };
}

Region Rings(float size, int layers, LevelRandom& random) {
  Outline outline = PickOutline(random);
  float r0 = 3.0f + size * 6.2f;
  float thickness = 3.2f + random.Unit() * 1.5f;
  return [=](int k, float hx, float hy) {
    float outer = r0 - 0.7f * static_cast<float>(k);
    // -1 makes the last layer solid, as r is never negative. At size 0 lower layers are solid too:
    // outer is at most 3 and thickness at least 3.2.
    float inner = k == layers - 1 ? -1.0f : outer - thickness;
    float r = Norm(outline, hx, hy * 0.92f);
    return r <= outer + 1e-3f && r > inner;
  };
}

Region Columns(float size, int layers, LevelRandom& random, bool sidesOnly = false) {
  int count = sidesOnly ? 2 : 3 + random.Below(3);
  std::vector<float> xs, heights, bases;
  std::vector<int> depths;
  for (int i = 0; i < count; ++i) {
    float t = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
    // Snaps to even columns: three towers stand at -8, 0 and 8, four at -8, -2, 2 and 8.
    xs.push_back(std::round((-7.0f + 14.0f * t) / 2) * 2);
    int mirror = count - 1 - i;
    if (mirror < i) {  // towers mirror each other
      heights.push_back(heights[mirror]);
      bases.push_back(bases[mirror]);
      depths.push_back(depths[mirror]);
      continue;
    }
    heights.push_back((2.5f + size * 6.0f) * (0.7f + 0.3f * random.Unit()));
    bases.push_back(random.Unit() * 2.0f - 1.0f);
    depths.push_back(std::max(1, layers - random.Below(layers / 2 + 1)));
  }
  return [=](int k, float hx, float hy) {
    for (int i = 0; i < count; ++i)
      if (std::fabs(hx - xs[i]) <= 1.01f && k < depths[i] &&
          std::fabs(hy - bases[i]) <= heights[i] - 0.4f * static_cast<float>(k))
        return true;
    return false;
  };
}

Region Heaps(float size, int layers, LevelRandom& random) {
  int piles = 1 + random.Below(3);
  struct Pile {
    float x, y, r;
  };
  std::vector<Pile> list;
  // Dividing by the root of the pile count keeps the total area roughly equal for one, two or
  // three piles.
  float r = (2.6f + size * 6.0f) / std::sqrt(static_cast<float>(piles));
  for (int i = 0; i < piles; ++i) {
    float angle =
        6.2831853f * (static_cast<float>(i) / static_cast<float>(piles) + random.Unit() * 0.1f);
    float spread = piles == 1 ? 0.0f : 4.0f;
    list.push_back({spread * std::cos(angle), spread * 1.1f * std::sin(angle),
                    r * (0.85f + 0.3f * random.Unit())});
  }
  auto noise = std::make_shared<Noise>(random, false);
  return [=](int k, float hx, float hy) {
    float shrink = 1.0f - static_cast<float>(k) / static_cast<float>(layers + 1);
    // Lies between -0.15 and 0.2 and ignores k, so at any point only shrink changes with height
    // and a pile never widens upwards.
    float jitter = 0.35f * noise->At(static_cast<int>(hx), static_cast<int>(hy)) - 0.15f;
    for (const Pile& p : list) {
      float d = Norm(Outline::kEllipse, (hx - p.x) / p.r, (hy - p.y) / (p.r * 1.1f));
      if (d <= shrink + jitter) return true;
    }
    return false;
  };
}

Region Mirror(float size, int layers, LevelRandom& random) {
  auto noise = std::make_shared<Noise>(random, random.Chance(0.5f));
  Region bound = Pyramid(size, layers, random);
  // Averaged noise gathers around 0.5, so this threshold punches holes in the bound rather than
  // emptying it.
  float density = 0.55f + 0.1f * random.Unit();
  return [=](int k, float hx, float hy) {
    return bound(k, hx, hy) && noise->At(static_cast<int>(hx), static_cast<int>(hy)) < density;
  };
}

Region PyramidTowers(float size, int layers, LevelRandom& random) {
  // The half-width is at most 8.7 * 0.55, about 4.8, which keeps the pyramid clear of the towers,
  // whose tiles start at |hx| = 7.
  Region pyramid = Pyramid(size, layers, random, 0.55f);
  Region towers = Columns(size, layers, random, true);
  return [=](int k, float hx, float hy) {
    return std::fabs(hx) >= 6 ? towers(k, hx, hy) : pyramid(k, hx, hy);
  };
}

Region HeapInRing(float size, int layers, LevelRandom& random) {
  int ringLayers = std::max(1, layers / 3);
  // Asks for one layer more than is used: Rings fills its last layer, and k < ringLayers never
  // reaches it, so the ring stays open.
  Region ring = Rings(1.0f, ringLayers + 1, random);
  Region heap = Heaps(size * 0.45f, layers, random);
  return [=](int k, float hx, float hy) {
    return (k < ringLayers && ring(k, hx, hy) && !heap(0, hx, hy)) || heap(k, hx, hy);
  };
}

// A function pointer carries no default arguments, hence the lambdas around Pyramid and Columns in
// the table.
struct FamilyEntry {
  std::string_view name;
  Region (*draw)(float size, int layers, LevelRandom& random);
};

// In the order of Family.
constexpr FamilyEntry kFamilies[kFamilyCount] = {
    {"pyramid", [](float s, int l, LevelRandom& r) { return Pyramid(s, l, r); }},
    {"rings", Rings},
    {"columns", [](float s, int l, LevelRandom& r) { return Columns(s, l, r); }},
    {"heaps", Heaps},
    {"mirror", Mirror},
    {"pyramid+towers", PyramidTowers},
    {"heap-in-ring", HeapInRing},
};

}  // namespace

std::string_view FamilyName(Family family) { return kFamilies[static_cast<int>(family)].name; }

int TileCount(const Board& board) {
  int n = 0;
  for (const BoardLayer& layer : board) n += static_cast<int>(layer.centres.size());
  return n;
}

Board DrawBoard(const BoardShape& shape) {
  LevelRandom random(shape.seed);
  Region region = kFamilies[static_cast<int>(shape.family)].draw(shape.size, shape.layers, random);
  Board board;
  auto parities = Parities(shape.layers, shape.overlap, random);
  for (int k = 0; k < shape.layers; ++k) {
    auto [ox, oy] = parities[k];
    BoardLayer layer{ox, oy, {}};
    // Starts on the layer's parity: -8 for oy = 0, -9 for oy = 1; across, -8 or -7.
    for (int hy = -kHalfY + (kHalfY - oy) % 2; hy <= kHalfY; hy += 2)
      for (int hx = -kHalfX + (kHalfX - ox) % 2; hx <= kHalfX; hx += 2)
        if (region(k, static_cast<float>(hx), static_cast<float>(hy)))
          layer.centres.push_back({hx, hy});
    // Skipping an empty layer closes the gap, so later layers sit at a board index below their k.
    if (!layer.centres.empty()) board.push_back(std::move(layer));
  }
  return board;
}

}  // namespace levelgen
