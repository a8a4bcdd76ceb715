#pragma once
// Private to engine/tween: the arithmetic a tween needs on the kinds of value it animates.

#include <cmath>

#include "engine/core/Math.h"

namespace engine::detail {

inline float Add(float a, float b) { return a + b; }
inline Vec2 Add(Vec2 a, Vec2 b) { return a + b; }
inline Vec3 Add(Vec3 a, Vec3 b) { return a + b; }
inline Color Add(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

inline float Sub(float a, float b) { return a - b; }
inline Vec2 Sub(Vec2 a, Vec2 b) { return a - b; }
inline Vec3 Sub(Vec3 a, Vec3 b) { return a - b; }
inline Color Sub(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }

inline float Scaled(float a, float s) { return a * s; }
inline Vec2 Scaled(Vec2 a, float s) { return a * s; }
inline Vec3 Scaled(Vec3 a, float s) { return a * s; }
inline Color Scaled(Color a, float s) { return {a.r * s, a.g * s, a.b * s, a.a * s}; }

/// a + (b − a) × t, exactly b at t = 1 (so tweens land on their end values bit for bit).
template <class T>
T LerpExact(T a, T b, float t) {
  if (t == 1) return b;
  return Add(a, Scaled(Sub(b, a), t));
}

/// The end angle (degrees) equal to `to` modulo 360 that is nearest to `from`: the short way.
inline float ShortWayAngle(float from, float to) {
  const float candidate = from + std::remainder(to - from, 360.0f);
  return std::fabs(candidate - to) < 1e-3f ? to : candidate;
}

inline Vec3 ShortWayAngles(Vec3 from, Vec3 to) {
  return {ShortWayAngle(from.x, to.x), ShortWayAngle(from.y, to.y), ShortWayAngle(from.z, to.z)};
}

}  // namespace engine::detail
