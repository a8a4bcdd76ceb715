/*
 * Draws a graphic's quads and then its indexed triangles, optionally cut to a clip rectangle.
 * Quads are cut by shrinking the rectangle and its texture coordinates together, then snapped to
 * pixels and drawn one by one. Triangles are clipped as polygons, converted to device vertices and
 * submitted in one call. Clipping happens before projection, so the clip must be in the same local
 * space as the mesh. Drawing leaves the mesh unchanged.
 */
#include "engine/ui/UIMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawContext.h"

namespace engine {
namespace {

UIVertex Mix(const UIVertex& a, const UIVertex& b, float t) {
  auto mix = [t](float x, float y) { return x + (y - x) * t; };
  return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
          {mix(a.uv.x, b.uv.x), mix(a.uv.y, b.uv.y)},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
           mix(a.color.a, b.color.a)}};
}

// Clips a convex polygon against one edge: keeps points where side(p) >= 0.
template <class Side>
void ClipEdge(std::vector<UIVertex>& poly, Side side) {
  // Walks the closed outline, emitting each inside point and the crossing wherever an edge changes
  // sides.
  std::vector<UIVertex> out;
  for (std::size_t i = 0; i < poly.size(); ++i) {
    const UIVertex& a = poly[i];
    const UIVertex& b = poly[(i + 1) % poly.size()];
    float sa = side(a.position), sb = side(b.position);
    if (sa >= 0) out.push_back(a);
    // side is linear in position, so the crossing lies at sa / (sa - sb): distances 3 and -1 give
    // 0.75 of the way to b. The signs differ here, so the divisor is not zero.
    if ((sa >= 0) != (sb >= 0)) out.push_back(Mix(a, b, sa / (sa - sb)));
  }
  poly.swap(out);
}

Vertex2D ToDevice(const DrawContext& context, const Mat4& model, const UIVertex& v, Color tint) {
  // Clamped first because a colour above 1 would not fit in a byte; 0.5 becomes 128.
  auto byte = [](float c) { return static_cast<std::uint8_t>(std::lround(Clamp01(c) * 255.0f)); };
  Color c = v.color * tint;
  return {context.Project(model.MultiplyPoint({v.position.x, v.position.y, 0})),
          byte(c.r), byte(c.g), byte(c.b), byte(c.a), v.uv};
}

// Moves a rectangle's edges onto whole target pixels, so that neighbouring rectangles (the nine
// slices of a panel) meet without gaps or overlaps. Only for models without rotation.
Rect SnapToPixels(const DrawContext& context, const Mat4& model, Rect local) {
  if (std::abs(model.At(0, 1)) > 1e-6f || std::abs(model.At(1, 0)) > 1e-6f) return local;
  Vec2 a = context.Project(model.MultiplyPoint({local.x, local.y, 0}));
  Vec2 b = context.Project(model.MultiplyPoint({local.xMax(), local.yMax(), 0}));
  // A rectangle with no extent on the target would make the mapping below divide by zero.
  if (std::abs(b.x - a.x) < 1e-6f || std::abs(b.y - a.y) < 1e-6f) return local;
  // Maps a rounded target edge back to local space. If local 0 to 10 projects to 100.4 to 120.4,
  // the left edge rounds to 100 and becomes -0.2, the right one rounds to 120 and becomes 9.8. A
  // flipped axis works too, as both differences change sign.
  auto back = [](float edge, float from, float to, float localFrom, float localTo) {
    return localFrom + (edge - from) * (localTo - localFrom) / (to - from);
  };
  float x0 = back(std::round(a.x), a.x, b.x, local.x, local.xMax());
  float x1 = back(std::round(b.x), a.x, b.x, local.x, local.xMax());
  float y0 = back(std::round(a.y), a.y, b.y, local.y, local.yMax());
  float y1 = back(std::round(b.y), a.y, b.y, local.y, local.yMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void UIMesh::AddQuad(Rect local, Rect uv, Color color) { quads.push_back({local, uv, color}); }

void UIMesh::AddFan(int first, int count) {
  // The centre vertex is included in count: first 0 and count 5 give (0,1,2), (0,2,3) and (0,3,4).
  // A count below 3 adds nothing.
  for (int i = 1; i + 1 < count; ++i) {
    indices.push_back(first);
    indices.push_back(first + i);
    indices.push_back(first + i + 1);
  }
}

void UIMesh::Draw(DrawContext& context, const Texture* texture, const Mat4& model, Color tint,
                  const Rect* clip) const {
  if (tint.a <= 0) return;
  for (const UIQuad& q : quads) {
    Rect local = q.local, uv = q.uv;
    if (clip) {
      float x0 = std::max(local.x, clip->x), x1 = std::min(local.xMax(), clip->xMax());
      float y0 = std::max(local.y, clip->y), y1 = std::min(local.yMax(), clip->yMax());
      // Also skips quads without width or height, so the divisions below have a positive divisor.
      if (x1 <= x0 || y1 <= y0) continue;
      // The texture's rows run from the top: the rectangle's top samples uv.y.
      float u0 = uv.x + (x0 - local.x) / local.width * uv.width;
      float u1 = uv.x + (x1 - local.x) / local.width * uv.width;
      // For a quad from y 0 to 10 showing the whole texture, a clip top at 8 gives v0 = 0.2,
      // skipping the texture's top fifth.
      float v0 = uv.y + (local.yMax() - y1) / local.height * uv.height;
      float v1 = uv.y + (local.yMax() - y0) / local.height * uv.height;
      local = {x0, y0, x1 - x0, y1 - y0};
      uv = {u0, v0, u1 - u0, v1 - v0};
    }
    // Snapped after the cut, so that clipped edges land on whole pixels as well.
    context.DrawQuad(texture, model, SnapToPixels(context, model, local), uv, q.color * tint);
  }
  if (indices.empty()) return;
  std::vector<Vertex2D> out;
  std::vector<int> outIndices;
  out.reserve(vertices.size());
  if (!clip) {
    // Vertices are converted one to one and in order, so the mesh's own indices stay valid for the
    // call below.
    for (const UIVertex& v : vertices) out.push_back(ToDevice(context, model, v, tint));
    context.device().DrawTriangles(texture, out.data(), static_cast<int>(out.size()),
                                   indices.data(), static_cast<int>(indices.size()));
    return;
  }
  const Rect c = *clip;
  auto inside = [&c](Vec2 p) {
    return p.x >= c.x && p.x <= c.xMax() && p.y >= c.y && p.y <= c.yMax();
  };
  std::vector<UIVertex> poly;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const UIVertex* tri[3] = {&vertices[indices[i]], &vertices[indices[i + 1]],
                              &vertices[indices[i + 2]]};
    // Clipped output does not share vertices between triangles; each one's indices start at its
    // own base.
    int base = static_cast<int>(out.size());
    // The clip is convex, so three corners inside mean the whole triangle is inside and needs no
    // cutting.
    if (inside(tri[0]->position) && inside(tri[1]->position) && inside(tri[2]->position)) {
      for (const UIVertex* v : tri) out.push_back(ToDevice(context, model, *v, tint));
      for (int k = 0; k < 3; ++k) outIndices.push_back(base + k);
      continue;
    }
    poly.assign({*tri[0], *tri[1], *tri[2]});
    ClipEdge(poly, [&](Vec2 p) { return p.x - c.x; });
    // A cut can leave nothing, and the remaining edges are then skipped.
    if (poly.size() >= 3) ClipEdge(poly, [&](Vec2 p) { return c.xMax() - p.x; });
    if (poly.size() >= 3) ClipEdge(poly, [&](Vec2 p) { return p.y - c.y; });
    if (poly.size() >= 3) ClipEdge(poly, [&](Vec2 p) { return c.yMax() - p.y; });
    if (poly.size() < 3) continue;
    for (const UIVertex& v : poly) out.push_back(ToDevice(context, model, v, tint));
    // Clipping keeps the polygon convex, so a fan from its first point covers it: five points give
    // three triangles.
    for (std::size_t k = 1; k + 1 < poly.size(); ++k) {
      outIndices.push_back(base);
      outIndices.push_back(base + static_cast<int>(k));
      outIndices.push_back(base + static_cast<int>(k) + 1);
    }
  }
  if (outIndices.empty()) return;
  context.device().DrawTriangles(texture, out.data(), static_cast<int>(out.size()),
                                 outIndices.data(), static_cast<int>(outIndices.size()));
}

}  // namespace engine
