#pragma once
// UIMesh: the triangles of one UI graphic in its RectTransform's local space (canvas units,
// y up), with texture coordinates (v = 0 at the top of the texture) and per-vertex colours.
// Graphics fill one; the UI system draws it through the canvas' projection, tinted by the
// graphic's colour and group alpha and clipped to the masks above it.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawContext;
class Texture;

struct UIVertex {
  Vec2 position;
  Vec2 uv;
  Color color = Color::White();
};

/// An axis-aligned rectangle of the mesh (drawn through the renderer's rectangle path).
struct UIQuad {
  Rect local;
  Rect uv;  ///< x, y at the texture's top left
  Color color = Color::White();
};

class UIMesh {
 public:
  void Clear() {
    quads.clear();
    vertices.clear();
    indices.clear();
  }
  bool empty() const { return quads.empty() && indices.empty(); }
  /// An axis-aligned rectangle showing the part `uv` of the texture (x, y at its top left).
  void AddQuad(Rect local, Rect uv, Color color = Color::White());
  /// A triangle fan around vertex `first` over the following `count` vertices (already added).
  void AddFan(int first, int count);

  /// Draws the mesh with `texture` (null: solid colour). `model` maps local space to the
  /// context's space; `tint` multiplies every vertex colour. When `clip` is set, only the part
  /// inside that local-space rectangle is drawn.
  void Draw(DrawContext& context, const Texture* texture, const Mat4& model, Color tint,
            const Rect* clip) const;

  std::vector<UIQuad> quads;
  /// Free-form triangles (fans and rotated pieces), drawn after the quads.
  std::vector<UIVertex> vertices;
  std::vector<int> indices;
};

}  // namespace engine
