/*
 * Builds world-space boxes and circles from local ones and tests them for overlap or for a point
 * inside. Box and Circle do the matrix work once and store the corners, edge normals, bounds and
 * empty flag, which the tests then only read. OverlapsGeneral turns away empty shapes and disjoint
 * bounds before it picks the test for the two kinds, so the pair tests need not repeat those
 * checks.
 */
#include "engine/physics2d/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Normalized(Vec2 v) {
  float length = v.Length();
  return length > 0 ? v / length : Vec2{};
}

// The xy of a local point of the z = 0 plane through the transform (z of the result ignored).
Vec2 WorldXY(const float* m, Vec2 p) {
  return {m[0] * p.x + m[4] * p.y + m[12], m[1] * p.x + m[5] * p.y + m[13]};
}

// Clamping t keeps the nearest point on the segment: for p (5,4), a (0,0), b (2,0), t is 10/4,
// clamped to 1, so the distance is measured from b and is 5. A segment of no length uses t = 0,
// which avoids dividing by zero.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float lengthSquared = Dot(ab, ab);
  float t = lengthSquared > 0 ? std::clamp(Dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return (p - (a + ab * t)).Length();
}

struct Interval {
  float min, max;
};

Interval Project(const Vec2 (&corners)[4], Vec2 axis) {
  Interval r{Dot(corners[0], axis), Dot(corners[0], axis)};
  for (int i = 1; i < 4; ++i) {
    float d = Dot(corners[i], axis);
    r.min = std::min(r.min, d);
    r.max = std::max(r.max, d);
  }
  return r;
}

}  // namespace

Shape2D LocalShape2D::Through(const Mat4& localToWorld) const {
  return kind == Kind::Box ? Shape2D::Box(localToWorld, offset, size)
                           : Shape2D::Circle(localToWorld, offset, size.x);
}

Shape2D Shape2D::Box(const Mat4& localToWorld, Vec2 offset, Vec2 size) {
  // The xy part of an affine transform maps the rectangle to a parallelogram: the centre
  // plus the two half-size edge vectors.
  const float* m = localToWorld.m;
  Shape2D s;
  s.kind_ = Kind::Box;
  const Vec2 center = WorldXY(m, offset);
  Vec2 u = Vec2{m[0], m[1]} * (size.x / 2);
  Vec2 v = Vec2{m[4], m[5]} * (size.y / 2);
  // u and v are half edges, so their cross product is a quarter of the area: a 2 by 3 box under
  // the identity gives 4 * (1 * 1.5) = 6.
  const float signedArea = 4 * Cross(u, v);
  if (signedArea < 0) v = -v;  // mirrored: keep the corners counter-clockwise
  s.corners_[0] = center - u - v;
  s.corners_[1] = center + u - v;
  s.corners_[2] = center + u + v;
  s.corners_[3] = center - u + v;
  // The comparison is negated so that a NaN area, which fails every comparison, also counts as
  // empty.
  s.empty_ = !(std::fabs(signedArea) > 1e-12f) || !std::isfinite(signedArea) ||
             !std::isfinite(center.x) || !std::isfinite(center.y);
  // An exact test: a quarter turn also leaves the sides upright, but has m[1] and m[4] nonzero and
  // takes the general path.
  s.axisAligned_ = m[1] == 0 && m[4] == 0;
  if (s.axisAligned_) {
    s.axes_[0] = {0, 1};
    s.axes_[1] = {1, 0};
  } else {
    // Unit length keeps projections in world units, which the touch tolerance is compared against.
    s.axes_[0] = Normalized({-u.y, u.x});
    s.axes_[1] = Normalized({-v.y, v.x});
  }
  const Vec2 extent{std::fabs(u.x) + std::fabs(v.x), std::fabs(u.y) + std::fabs(v.y)};
  s.bounds_ = {center - extent, center + extent};
  return s;
}

Shape2D Shape2D::Circle(const Mat4& localToWorld, Vec2 offset, float radius) {
  Shape2D s;
  s.kind_ = Kind::Circle;
  const float* m = localToWorld.m;
  s.center_ = WorldXY(m, offset);
  const float scaleX = Vec2{m[0], m[1]}.Length();
  const float scaleY = Vec2{m[4], m[5]}.Length();
  s.radius_ = std::fabs(radius) * std::max(scaleX, scaleY);
  s.empty_ = !(s.radius_ > 0) || !std::isfinite(s.radius_) || !std::isfinite(s.center_.x) ||
             !std::isfinite(s.center_.y);
  s.bounds_ = {{s.center_.x - s.radius_, s.center_.y - s.radius_},
               {s.center_.x + s.radius_, s.center_.y + s.radius_}};
  return s;
}

bool Shape2D::Contains(Vec2 p) const {
  if (empty_) return false;
  if (kind_ == Kind::Circle) {
    Vec2 d = p - center_;
    return Dot(d, d) <= radius_ * radius_;
  }
  // With counter-clockwise corners an inside point is left of each edge or on it, so one negative
  // cross product rules it out.
  for (int i = 0; i < 4; ++i)
    if (Cross(corners_[(i + 1) % 4] - corners_[i], p - corners_[i]) < 0) return false;
  return true;
}

bool Shape2D::OverlapsGeneral(const Shape2D& other) const {
  if (empty_ || other.empty_ || !bounds_.Overlaps(other.bounds_)) return false;
  if (kind_ == Kind::Box && other.kind_ == Kind::Box) return BoxOverlapsBox(other);
  if (kind_ == Kind::Box) return BoxOverlapsCircle(other);
  if (other.kind_ == Kind::Box) return other.BoxOverlapsCircle(*this);
  return (center_ - other.center_).Length() < radius_ + other.radius_ - kTouchTolerance;
}

bool Shape2D::BoxOverlapsBox(const Shape2D& other) const {
  // Separating axes: the edge normals of both boxes.
  for (const Shape2D* s : {this, &other})
    for (Vec2 axis : s->axes_) {
      Interval a = Project(corners_, axis);
      Interval b = Project(other.corners_, axis);
      // Intervals 0..1 and 1..2 give 1 - 1 = 0, a mere touch, and one such axis is enough to
      // separate the boxes.
      if (a.max - b.min <= kTouchTolerance || b.max - a.min <= kTouchTolerance) return false;
    }
  return true;
}

bool Shape2D::BoxOverlapsCircle(const Shape2D& circle) const {
  // The centre test is needed for a circle well inside a box: radius 1 in the middle of a 10 by 10
  // box is 5 from the boundary.
  return Contains(circle.center_) ||
         DistanceToBoundary(circle.center_) < circle.radius_ - kTouchTolerance;
}

float Shape2D::DistanceToBoundary(Vec2 p) const {
  float d = SegmentDistance(p, corners_[0], corners_[1]);
  for (int i = 1; i < 4; ++i)
    d = std::min(d, SegmentDistance(p, corners_[i], corners_[(i + 1) % 4]));
  return d;
}

}  // namespace engine
