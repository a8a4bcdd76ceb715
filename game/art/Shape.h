#pragma once
// Shapes as signed distance fields in texture pixels (x right, y down, negative inside), each
// with the rectangle outside which it is certainly empty. Painter fills them with edges
// smoothed over one pixel; the combinators below build pictures from a few primitives.

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace game::art {

struct Shape {
  std::function<float(engine::Vec2)> distance;
  engine::Rect bounds;  ///< nothing of the shape lies outside (pixels)
};

/// A disc of radius `r` around `centre`.
Shape Circle(engine::Vec2 centre, float r);
/// The rectangle `r` with corners rounded by `radius`.
Shape RoundedRect(engine::Rect r, float radius);
/// A stroke of half width `halfWidth` from `a` to `b` with round ends.
Shape Capsule(engine::Vec2 a, engine::Vec2 b, float halfWidth);
/// A simple polygon through `corners` (either winding).
Shape Polygon(std::vector<engine::Vec2> corners);
/// A star of `points` tips between radii `outer` and `inner`, the first tip straight up.
Shape Star(engine::Vec2 centre, float outer, float inner, int points);
/// A regular polygon of `sides` with its corners on radius `r`, the first corner straight up.
Shape RegularPolygon(engine::Vec2 centre, float r, int sides, float turnDegrees = 0);
/// A band of half width `halfWidth` along the circle of radius `r`, from angle `fromDegrees`
/// to `toDegrees` (0 = right, counter-clockwise on screen), with round ends.
Shape Arc(engine::Vec2 centre, float r, float halfWidth, float fromDegrees, float toDegrees);

/// Everything in `a` or `b`.
Shape Union(Shape a, Shape b);
/// `a` without `b`.
Shape Subtract(Shape a, Shape b);
/// The shape grown by `by` pixels (shrunk when negative).
Shape Grow(Shape s, float by);
/// The shape moved by `offset` pixels.
Shape Moved(Shape s, engine::Vec2 offset);
/// The shape's edge as a line `width` pixels wide, centred on the edge.
Shape Outline(Shape s, float width);

}  // namespace game::art
