#pragma once
// A collider's shape in world space, flattened to the xy plane: a convex quadrilateral (a box
// under any affine transform, skewed by rotated parents with uneven scale included) or a circle.
// Overlap means positive area: shapes that only touch along an edge or at a point do not
// overlap, and a shape without area overlaps nothing.

#include <algorithm>

#include "engine/core/Math.h"

namespace engine {

/// An axis-aligned box in world units.
struct Aabb2D {
  Vec2 min, max;
  /// True when the boxes share more than a boundary.
  bool Overlaps(const Aabb2D& o) const {
    return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y;
  }
};

class Shape2D;

/// A collider's shape in its object's local space, centred on `offset`: a box of `size`, or a
/// circle of radius `size.x`.
struct LocalShape2D {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vec2 offset;
  Vec2 size;
  bool operator==(const LocalShape2D&) const = default;
  /// The shape in world space through `localToWorld`.
  Shape2D Through(const Mat4& localToWorld) const;
};

class Shape2D {
 public:
  /// Overlaps thinner than this (world units) count as touching, so that edges that meet
  /// exactly do not flicker into contact through rounding.
  static constexpr float kTouchTolerance = 1e-4f;

  /// The rectangle of `size` centred on `offset` in local space, through `localToWorld`.
  static Shape2D Box(const Mat4& localToWorld, Vec2 offset, Vec2 size);
  /// The circle of `radius` centred on `offset` in local space. The world radius uses the
  /// larger of the transform's x and y scales.
  static Shape2D Circle(const Mat4& localToWorld, Vec2 offset, float radius);

  const Aabb2D& bounds() const { return bounds_; }
  /// True when the shape has no area (zero size or radius, or a flattening transform).
  bool IsEmpty() const { return empty_; }
  /// Whether the world point lies inside the shape or on its boundary.
  bool Contains(Vec2 point) const;
  /// A box without rotation or skew, with area: its bounds are the shape.
  bool IsUprightBox() const { return axisAligned_ && !empty_; }
  /// Whether two upright boxes, given by their bounds, share a region of positive area.
  static bool UprightBoxesOverlap(const Aabb2D& a, const Aabb2D& b) {
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kTouchTolerance &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kTouchTolerance;
  }
  /// Whether the two shapes share a region of positive area.
  bool Overlaps(const Shape2D& other) const {
    if (IsUprightBox() && other.IsUprightBox()) return UprightBoxesOverlap(bounds_, other.bounds_);
    return OverlapsGeneral(other);
  }

 private:
  enum class Kind { Box, Circle };
  bool OverlapsGeneral(const Shape2D& other) const;
  bool BoxOverlapsBox(const Shape2D& other) const;
  bool BoxOverlapsCircle(const Shape2D& circle) const;
  float DistanceToBoundary(Vec2 point) const;

  Kind kind_ = Kind::Box;
  bool empty_ = true;
  bool axisAligned_ = false;  // a box without rotation or skew: its bounds are the box
  Vec2 corners_[4];           // counter-clockwise
  Vec2 axes_[2];              // unit normals of the box's two edge directions
  Vec2 center_;               // circles
  float radius_ = 0;
  Aabb2D bounds_;
};

}  // namespace engine
