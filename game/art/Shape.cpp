/*
 * Turns geometry into closures that tell how far a pixel point lies from an edge, and pairs each
 * with a bounds rectangle worked out up front. The primitives compute the distance themselves,
 * while the star and the regular polygon only list corners and hand them on. The combinators move
 * the distance functions of their arguments into a new closure, so a composed picture is a chain
 * of nested calls that owns what it needs. A change to a distance must keep its bounds wide enough
 * to cover the result.
 */
#include "game/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game::art {

using engine::Rect;
using engine::Vec2;

namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Rect Around(Vec2 centre, float r) { return {centre.x - r, centre.y - r, 2 * r, 2 * r}; }

Rect Covering(Rect a, Rect b) {
  const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

Rect Inflated(Rect r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Projects p on the line and clamps to the segment's ends. With a = (0, 0), b = (10, 0) and p =
// (13, 4), t is 1.3 clamped to 1 and the distance is 5. When a equals b, t stays 0 and the
// distance to that point results.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float lengthSquared = Dot(ab, ab);
  const float t = lengthSquared > 0 ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0;
  return (p - (a + ab * t)).Length();
}

}  // namespace

Shape Circle(Vec2 centre, float r) {
  return {[=](Vec2 p) { return (p - centre).Length() - r; }, Around(centre, r)};
}

Shape RoundedRect(Rect r, float radius) {
  // A radius above half the shorter side would make `half` negative; a 16 × 22 rectangle asked for
  // 20 gets 8.
  radius = std::min({radius, r.width / 2, r.height / 2});
  const Vec2 centre = r.center();
  const Vec2 half{r.width / 2 - radius, r.height / 2 - radius};
  return {[=](Vec2 p) {
            const float qx = std::abs(p.x - centre.x) - half.x;
            const float qy = std::abs(p.y - centre.y) - half.y;
            const float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
            // Inside the inner box `outside` is 0 and the second term gives the depth. At the
            // centre of a 20 × 10 rectangle with radius 2, q is (-8, -3) and the result is -3 - 2
            // = -5.
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
          },
          r};
}

Shape Capsule(Vec2 a, Vec2 b, float halfWidth) {
  return {[=](Vec2 p) { return SegmentDistance(p, a, b) - halfWidth; },
          Inflated(Covering(Around(a, 0), Around(b, 0)), halfWidth)};
}

// Needs at least one corner, because front() is read before anything else.
Shape Polygon(std::vector<Vec2> corners) {
  Rect bounds = Around(corners.front(), 0);
  for (Vec2 c : corners) bounds = Covering(bounds, Around(c, 0));
  return {[corners = std::move(corners)](Vec2 p) {
            float nearest = std::numeric_limits<float>::max();
            bool inside = false;
            for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
              const Vec2 a = corners[i], b = corners[j];
              nearest = std::min(nearest, SegmentDistance(p, a, b));
              // Each edge crossed by a ray running right from p flips `inside`. Edges with both
              // ends on the same side of p.y are skipped, horizontal ones included, so the divisor
              // is never zero.
              if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
            }
            return inside ? -nearest : nearest;
          },
          bounds};
}

Shape Star(Vec2 centre, float outer, float inner, int points) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 2 * points; ++i) {
    // Minus 90 degrees points up because y runs down. Five points give ten corners, 36 degrees
    // apart, alternating between the two radii.
    const float angle = -engine::kPi / 2 + i * engine::kPi / points;
    const float r = i % 2 ? inner : outer;
    corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
  }
  return Polygon(std::move(corners));
}

Shape RegularPolygon(Vec2 centre, float r, int sides, float turnDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < sides; ++i) {
    const float angle = -engine::kPi / 2 + (turnDegrees * engine::kDeg2Rad) +
                        i * 2 * engine::kPi / static_cast<float>(sides);
    corners.push_back(centre + Vec2(std::cos(angle), std::sin(angle)) * r);
  }
  return Polygon(std::move(corners));
}

Shape Arc(Vec2 centre, float r, float halfWidth, float fromDegrees, float toDegrees) {
  // Screen y runs down, so a counter-clockwise angle on screen is a negative one in pixels.
  const float from = fromDegrees * engine::kDeg2Rad, to = toDegrees * engine::kDeg2Rad;
  const Vec2 a = centre + Vec2(std::cos(from), -std::sin(from)) * r;
  const Vec2 b = centre + Vec2(std::cos(to), -std::sin(to)) * r;
  return {[=](Vec2 p) {
            const Vec2 d = p - centre;
            float angle = std::atan2(-d.y, d.x) - from;
            // Wraps the angle into one turn counted from `from`. For an arc from -40 to 40, a
            // point at -10 becomes 30, within the span of 80; one at -50 becomes 350 and is
            // measured to the nearer end instead.
            angle -= 2 * engine::kPi * std::floor(angle / (2 * engine::kPi));
            if (angle <= to - from) return std::abs(d.Length() - r) - halfWidth;
            return std::min((p - a).Length(), (p - b).Length()) - halfWidth;
          },
          Around(centre, r + halfWidth)};
}

Shape Union(Shape a, Shape b) {
  const Rect bounds = Covering(a.bounds, b.bounds);
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) {
            return std::min(a(p), b(p));
          },
          bounds};
}

Shape Subtract(Shape a, Shape b) {
  const Rect bounds = a.bounds;
  return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) {
            return std::max(a(p), -b(p));
          },
          bounds};
}

Shape Grow(Shape s, float by) {
  // Shrinking keeps the old rectangle, which is larger than needed but still covers the shape.
  const Rect bounds = Inflated(s.bounds, std::max(by, 0.0f));
  return {[d = std::move(s.distance), by](Vec2 p) { return d(p) - by; }, bounds};
}

Shape Moved(Shape s, Vec2 offset) {
  const Rect bounds{s.bounds.x + offset.x, s.bounds.y + offset.y, s.bounds.width, s.bounds.height};
  return {[d = std::move(s.distance), offset](Vec2 p) { return d(p - offset); }, bounds};
}

Shape Outline(Shape s, float width) {
  const Rect bounds = Inflated(s.bounds, width / 2);
  return {[d = std::move(s.distance), half = width / 2](Vec2 p) { return std::abs(d(p)) - half; },
          bounds};
}

}  // namespace game::art
