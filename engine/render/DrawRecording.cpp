#include "engine/render/DrawRecording.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Far enough off any image, near enough that widths and heights stay within an int.
constexpr int kFar = 1 << 29;
constexpr PixelRect kEverywhere{-kFar, -kFar, kFar, kFar};

// Eight bytes at a time; only equal hashes are compared in full, so quality matters little.
std::uint64_t Mix(std::uint64_t hash, const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < size; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p + i, std::min<std::size_t>(8, size - i));
    hash = (hash ^ word) * 0x9E3779B97F4A7C15ull;
    hash ^= hash >> 29;
  }
  return hash;
}

// The pixels around `points`, with a pixel to spare for edge rounding and filtering. Truncation
// is off by at most one from floor and ceil (cheaper than either), so the margin is two.
PixelRect BoundsOf(const Vec2* points, std::size_t count, std::size_t stride = sizeof(Vec2)) {
  if (count == 0) return {};
  constexpr float kLimit = kFar / 2;
  float minX = kLimit, minY = kLimit, maxX = -kLimit, maxY = -kLimit;
  for (std::size_t i = 0; i < count; ++i) {
    Vec2 p;
    std::memcpy(&p, reinterpret_cast<const char*>(points) + i * stride, sizeof p);
    if (!(std::abs(p.x) < kLimit && std::abs(p.y) < kLimit)) return kEverywhere;  // NaN too
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  return {static_cast<int>(minX) - 2, static_cast<int>(minY) - 2, static_cast<int>(maxX) + 2,
          static_cast<int>(maxY) + 2};
}

PixelRect Union(PixelRect a, PixelRect b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

std::int64_t AreaOf(PixelRect r) { return std::int64_t{r.width()} * r.height(); }

// Adds the rows of `r` to `areas`, disjoint bands of whole rows: merged with every band it
// overlaps, and the closest two merged while there are too many. Whole rows, because a
// polygon's textured or shaded span steps from where the clip lets it start: a span cut short
// on the left would round its pixels differently from the whole frame's.
void AddArea(std::vector<PixelRect>& areas, PixelRect r) {
  if (r.empty()) return;
  r.x0 = -kFar;
  r.x1 = kFar;
  for (std::size_t i = 0; i < areas.size();) {
    if (areas[i].Intersect(r).empty()) {
      ++i;
      continue;
    }
    r = Union(r, areas[i]);
    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(i));
    i = 0;
  }
  areas.push_back(r);
  if (areas.size() <= DrawRecording::kMaxAreas) return;
  std::size_t bestI = 0, bestJ = 1;
  std::int64_t bestGrowth = INT64_MAX;
  for (std::size_t i = 0; i < areas.size(); ++i)
    for (std::size_t j = i + 1; j < areas.size(); ++j) {
      std::int64_t growth = AreaOf(Union(areas[i], areas[j])) - AreaOf(areas[i]) - AreaOf(areas[j]);
      if (growth < bestGrowth) std::tie(bestI, bestJ, bestGrowth) = std::tuple(i, j, growth);
    }
  PixelRect merged = Union(areas[bestI], areas[bestJ]);
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
  areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestI));
  AddArea(areas, merged);
}

}  // namespace

void DrawRecording::Clear() {
  calls_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawRecording::Add(Call& call) {
  call.key.version = call.key.texture ? call.key.texture->version() : 0;
  calls_.push_back(call);
}

void DrawRecording::AddFill(Rect pixels, Color color) {
  Call call;
  call.key.rect = pixels;
  call.key.color = color;
  Vec2 corners[2] = {{pixels.x, pixels.y}, {pixels.xMax(), pixels.yMax()}};
  call.bounds = BoundsOf(corners, 2);
  Add(call);
}

void DrawRecording::AddQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color) {
  Call call;
  call.key = {.texture = texture, .rect = uv, .color = color, .kind = Kind::Quad};
  std::copy(corners, corners + 4, call.key.corners);
  call.bounds = BoundsOf(corners, 4);
  Add(call);
}

void DrawRecording::AddTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  Call call;
  call.key.texture = texture;
  call.key.kind = Kind::Triangles;
  call.key.vertexCount = static_cast<std::uint32_t>(std::max(vertexCount, 0));
  call.key.indexCount = indices ? static_cast<std::uint32_t>(std::max(indexCount, 0)) : 0;
  call.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  call.firstIndex = static_cast<std::uint32_t>(indices_.size());
  vertices_.insert(vertices_.end(), vertices, vertices + call.key.vertexCount);
  if (indices) indices_.insert(indices_.end(), indices, indices + call.key.indexCount);
  if (call.key.vertexCount > 0)
    call.bounds = BoundsOf(&vertices->position, call.key.vertexCount, sizeof(Vertex2D));
  Add(call);
}

void DrawRecording::Replay(SoftwareRenderer& renderer, const PixelRect* area) const {
  for (const Call& c : calls_) {
    if (area && c.bounds.Intersect(*area).empty()) continue;
    const Key& k = c.key;
    switch (k.kind) {
      case Kind::Fill:
        renderer.FillRect(k.rect, k.color);
        break;
      case Kind::Quad:
        renderer.DrawQuad(k.texture, k.corners, k.rect, k.color);
        break;
      case Kind::Triangles:
        renderer.DrawTriangles(k.texture, vertices_.data() + c.firstVertex,
                               static_cast<int>(k.vertexCount),
                               k.indexCount ? indices_.data() + c.firstIndex : nullptr,
                               static_cast<int>(k.indexCount));
        break;
    }
  }
}

bool DrawRecording::StartsWithOpaqueFill(int width, int height) const {
  if (calls_.empty() || calls_.front().key.kind != Kind::Fill) return false;
  const Key& k = calls_.front().key;
  return k.color.a >= 1 && k.rect.x <= 0 && k.rect.y <= 0 && k.rect.xMax() >= width &&
         k.rect.yMax() >= height;
}

std::uint64_t DrawRecording::HashOf(const Call& call) const {
  std::uint64_t h = Mix(0, &call.key, sizeof call.key);
  h = Mix(h, vertices_.data() + call.firstVertex, call.key.vertexCount * sizeof(Vertex2D));
  return Mix(h, indices_.data() + call.firstIndex, call.key.indexCount * sizeof(int));
}

bool DrawRecording::Same(const Call& a, const DrawRecording& other, const Call& b) const {
  if (std::memcmp(&a.key, &b.key, sizeof(Key)) != 0) return false;  // the counts too
  if (a.key.vertexCount > 0 &&
      std::memcmp(vertices_.data() + a.firstVertex, other.vertices_.data() + b.firstVertex,
                  a.key.vertexCount * sizeof(Vertex2D)) != 0)
    return false;
  return a.key.indexCount == 0 ||
         std::memcmp(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex,
                     a.key.indexCount * sizeof(int)) == 0;
}

std::vector<PixelRect> DrawRecording::ChangedAreas(const DrawRecording& previous) const {
  // Each call is matched with the earliest equal call of `previous` after the last match, so
  // the matches keep their order in both recordings. Frames mostly repeat the previous one's
  // calls, so the next call in order is tried before an index of them all by hash.
  const std::vector<Call>& old = previous.calls_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;
  bool indexed = false;
  std::size_t next = 0;  // the first call of `previous` still open to a match
  auto match = [&](const Call& call) -> std::optional<std::size_t> {
    if (next < old.size() && Same(call, previous, old[next])) return next;
    if (!indexed) {
      for (std::size_t j = 0; j < old.size(); ++j) byHash[previous.HashOf(old[j])].push_back(j);
      indexed = true;
    }
    auto it = byHash.find(HashOf(call));
    if (it == byHash.end()) return std::nullopt;
    for (auto j = std::lower_bound(it->second.begin(), it->second.end(), next);
         j != it->second.end(); ++j)
      if (Same(call, previous, old[*j])) return *j;
    return std::nullopt;
  };
  std::vector<bool> matched(old.size(), false);
  std::vector<PixelRect> changed;
  for (const Call& call : calls_) {
    if (auto j = match(call)) {
      matched[*j] = true;
      next = *j + 1;
    } else {
      AddArea(changed, call.bounds);
    }
  }
  for (std::size_t j = 0; j < old.size(); ++j)
    if (!matched[j]) AddArea(changed, old[j].bounds);
  return changed;
}

bool DrawRecording::Uses(const Texture* texture) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [texture](const Call& c) { return c.key.texture == texture; });
}

void DrawRecording::Orphan(const Texture* texture) {
  for (Call& c : calls_)
    if (c.key.texture == texture) c.key.version = 0;
}

}  // namespace engine
