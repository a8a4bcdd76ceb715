#include "engine/render/DrawRecording.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/render/SoftwareRenderer.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kFar = 1 << 30;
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

template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// The pixels around `points`, with a pixel to spare for edge rounding and filtering.
PixelRect BoundsOf(const Vec2* points, std::size_t count, std::size_t stride = sizeof(Vec2)) {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (std::size_t i = 0; i < count; ++i) {
    Vec2 p;
    std::memcpy(&p, reinterpret_cast<const char*>(points) + i * stride, sizeof p);
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return kEverywhere;
    minX = std::min(minX, p.x);
    minY = std::min(minY, p.y);
    maxX = std::max(maxX, p.x);
    maxY = std::max(maxY, p.y);
  }
  if (count == 0) return {};
  auto edge = [](float v) { return static_cast<int>(std::clamp(v, -float(kFar), float(kFar))); };
  return {edge(std::floor(minX)) - 1, edge(std::floor(minY)) - 1, edge(std::ceil(maxX)) + 1,
          edge(std::ceil(maxY)) + 1};
}

PixelRect Union(PixelRect a, PixelRect b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

void DrawRecording::Clear() {
  calls_.clear();
  vertices_.clear();
  indices_.clear();
}

void DrawRecording::Add(Call call, const Texture* texture) {
  call.texture = texture;
  call.version = texture ? texture->version() : 0;
  std::uint64_t h = 0;
  h = Mix(h, &call.kind, sizeof call.kind);
  h = Mix(h, &call.texture, sizeof call.texture);
  h = Mix(h, &call.version, sizeof call.version);
  h = Mix(h, &call.rect, sizeof call.rect);
  h = Mix(h, call.corners, sizeof call.corners);
  h = Mix(h, &call.color, sizeof call.color);
  h = Mix(h, vertices_.data() + call.firstVertex, call.vertexCount * sizeof(Vertex2D));
  h = Mix(h, indices_.data() + call.firstIndex, call.indexCount * sizeof(int));
  call.hash = h;
  calls_.push_back(call);
}

void DrawRecording::AddFill(Rect pixels, Color color) {
  Call call;
  call.rect = pixels;
  call.color = color;
  Vec2 corners[2] = {{pixels.x, pixels.y}, {pixels.xMax(), pixels.yMax()}};
  call.bounds = BoundsOf(corners, 2);
  Add(call, nullptr);
}

void DrawRecording::AddQuad(const Texture* texture, const Vec2 corners[4], Rect uv, Color color) {
  Call call;
  call.kind = Kind::Quad;
  call.rect = uv;
  call.color = color;
  std::copy(corners, corners + 4, call.corners);
  call.bounds = BoundsOf(corners, 4);
  Add(call, texture);
}

void DrawRecording::AddTriangles(const Texture* texture, const Vertex2D* vertices, int vertexCount,
                                 const int* indices, int indexCount) {
  Call call;
  call.kind = Kind::Triangles;
  call.firstVertex = static_cast<std::uint32_t>(vertices_.size());
  call.vertexCount = static_cast<std::uint32_t>(std::max(vertexCount, 0));
  call.firstIndex = static_cast<std::uint32_t>(indices_.size());
  call.indexCount = indices ? static_cast<std::uint32_t>(std::max(indexCount, 0)) : 0;
  vertices_.insert(vertices_.end(), vertices, vertices + call.vertexCount);
  if (indices) indices_.insert(indices_.end(), indices, indices + call.indexCount);
  if (call.vertexCount > 0)
    call.bounds = BoundsOf(&vertices->position, call.vertexCount, sizeof(Vertex2D));
  Add(call, texture);
}

void DrawRecording::Replay(SoftwareRenderer& renderer) const {
  for (const Call& c : calls_) {
    switch (c.kind) {
      case Kind::Fill:
        renderer.FillRect(c.rect, c.color);
        break;
      case Kind::Quad:
        renderer.DrawQuad(c.texture, c.corners, c.rect, c.color);
        break;
      case Kind::Triangles:
        renderer.DrawTriangles(c.texture, vertices_.data() + c.firstVertex,
                               static_cast<int>(c.vertexCount),
                               c.indexCount ? indices_.data() + c.firstIndex : nullptr,
                               static_cast<int>(c.indexCount));
        break;
    }
  }
}

bool DrawRecording::StartsWithOpaqueFill(int width, int height) const {
  if (calls_.empty() || calls_.front().kind != Kind::Fill) return false;
  const Call& c = calls_.front();
  return c.color.a >= 1 && c.rect.x <= 0 && c.rect.y <= 0 && c.rect.xMax() >= width &&
         c.rect.yMax() >= height;
}

bool DrawRecording::Same(const Call& a, const DrawRecording& other, const Call& b) const {
  if (a.hash != b.hash || a.kind != b.kind || a.texture != b.texture || a.version != b.version ||
      !SameBits(a.rect, b.rect) || !SameBits(a.corners, b.corners) || !SameBits(a.color, b.color) ||
      a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
    return false;
  return std::memcmp(vertices_.data() + a.firstVertex, other.vertices_.data() + b.firstVertex,
                     a.vertexCount * sizeof(Vertex2D)) == 0 &&
         std::memcmp(indices_.data() + a.firstIndex, other.indices_.data() + b.firstIndex,
                     a.indexCount * sizeof(int)) == 0;
}

PixelRect DrawRecording::ChangedArea(const DrawRecording& previous) const {
  // Each call is matched with the earliest equal call of `previous` after the last match, so
  // the matches keep their order in both recordings. Frames mostly repeat the previous one's
  // calls, so the next call in order is tried before the index of all of them.
  const std::vector<Call>& old = previous.calls_;
  std::unordered_map<std::uint64_t, std::vector<std::size_t>> byHash;
  bool indexed = false;
  std::size_t next = 0;  // the first call of `previous` still open to a match
  auto match = [&](const Call& call) -> std::optional<std::size_t> {
    if (next < old.size() && Same(call, previous, old[next])) return next;
    if (!indexed) {
      for (std::size_t j = 0; j < old.size(); ++j) byHash[old[j].hash].push_back(j);
      indexed = true;
    }
    auto it = byHash.find(call.hash);
    if (it == byHash.end()) return std::nullopt;
    for (auto j = std::lower_bound(it->second.begin(), it->second.end(), next);
         j != it->second.end(); ++j)
      if (Same(call, previous, old[*j])) return *j;
    return std::nullopt;
  };
  std::vector<bool> matched(old.size(), false);
  PixelRect changed;
  for (const Call& call : calls_) {
    if (auto j = match(call)) {
      matched[*j] = true;
      next = *j + 1;
    } else {
      changed = Union(changed, call.bounds);
    }
  }
  for (std::size_t j = 0; j < old.size(); ++j)
    if (!matched[j]) changed = Union(changed, old[j].bounds);
  return changed;
}

bool DrawRecording::Uses(const Texture* texture) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [texture](const Call& c) { return c.texture == texture; });
}

void DrawRecording::Orphan(const Texture* texture) {
  for (Call& c : calls_)
    if (c.texture == texture) c.version = 0;
}

}  // namespace engine
