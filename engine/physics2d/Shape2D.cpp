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

Vec2 ToWorld(const Mat4& m, Vec2 local) { return m.MultiplyPoint(Vec3(local)).xy(); }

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

Shape2D Shape2D::Box(const Mat4& localToWorld, Vec2 offset, Vec2 size) {
  Shape2D s;
  s.kind_ = Kind::Box;
  Vec2 h = size / 2;
  s.corners_[0] = ToWorld(localToWorld, offset + Vec2{-h.x, -h.y});
  s.corners_[1] = ToWorld(localToWorld, offset + Vec2{h.x, -h.y});
  s.corners_[2] = ToWorld(localToWorld, offset + Vec2{h.x, h.y});
  s.corners_[3] = ToWorld(localToWorld, offset + Vec2{-h.x, h.y});
  float signedArea = Cross(s.corners_[1] - s.corners_[0], s.corners_[3] - s.corners_[0]);
  if (signedArea < 0) std::swap(s.corners_[1], s.corners_[3]);  // mirrored: keep them CCW
  s.empty_ = !(std::fabs(signedArea) > 1e-12f) || !std::isfinite(signedArea);
  Vec2 e0 = s.corners_[1] - s.corners_[0];
  Vec2 e1 = s.corners_[3] - s.corners_[0];
  s.axes_[0] = Normalized({-e0.y, e0.x});
  s.axes_[1] = Normalized({-e1.y, e1.x});
  s.axisAligned_ = localToWorld.m[1] == 0 && localToWorld.m[4] == 0;
  s.bounds_ = {s.corners_[0], s.corners_[0]};
  for (const Vec2& c : s.corners_) {
    s.bounds_.min = {std::min(s.bounds_.min.x, c.x), std::min(s.bounds_.min.y, c.y)};
    s.bounds_.max = {std::max(s.bounds_.max.x, c.x), std::max(s.bounds_.max.y, c.y)};
  }
  return s;
}

Shape2D Shape2D::Circle(const Mat4& localToWorld, Vec2 offset, float radius) {
  Shape2D s;
  s.kind_ = Kind::Circle;
  s.center_ = ToWorld(localToWorld, offset);
  float scaleX = Vec2{localToWorld.m[0], localToWorld.m[1]}.Length();
  float scaleY = Vec2{localToWorld.m[4], localToWorld.m[5]}.Length();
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
  for (int i = 0; i < 4; ++i)
    if (Cross(corners_[(i + 1) % 4] - corners_[i], p - corners_[i]) < 0) return false;
  return true;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  if (empty_ || other.empty_ || !bounds_.Overlaps(other.bounds_)) return false;
  if (kind_ == Kind::Box && other.kind_ == Kind::Box) return BoxOverlapsBox(other);
  if (kind_ == Kind::Box) return BoxOverlapsCircle(other);
  if (other.kind_ == Kind::Box) return other.BoxOverlapsCircle(*this);
  return (center_ - other.center_).Length() < radius_ + other.radius_ - kTouchTolerance;
}

bool Shape2D::BoxOverlapsBox(const Shape2D& other) const {
  if (axisAligned_ && other.axisAligned_)
    return std::min(bounds_.max.x, other.bounds_.max.x) -
                   std::max(bounds_.min.x, other.bounds_.min.x) >
               kTouchTolerance &&
           std::min(bounds_.max.y, other.bounds_.max.y) -
                   std::max(bounds_.min.y, other.bounds_.min.y) >
               kTouchTolerance;
  // Separating axes: the edge normals of both boxes.
  for (const Shape2D* s : {this, &other})
    for (Vec2 axis : s->axes_) {
      Interval a = Project(corners_, axis);
      Interval b = Project(other.corners_, axis);
      if (a.max - b.min <= kTouchTolerance || b.max - a.min <= kTouchTolerance) return false;
    }
  return true;
}

bool Shape2D::BoxOverlapsCircle(const Shape2D& circle) const {
  return Contains(circle.center_) ||
         DistanceToBoundary(circle.center_) < circle.radius_ - kTouchTolerance;
}

float Shape2D::DistanceToBoundary(Vec2 p) const {
  float d = SegmentDistance(p, corners_[0], corners_[1]);
  for (int i = 1; i < 4; ++i) d = std::min(d, SegmentDistance(p, corners_[i], corners_[(i + 1) % 4]));
  return d;
}

}  // namespace engine
