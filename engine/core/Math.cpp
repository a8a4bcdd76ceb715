/*
 * Carries out the rotation and matrix arithmetic for transforms. Euler angles become a quaternion,
 * TRS folds it with a position and a scale into one matrix, and matrix products chain such steps.
 * In quaternion and matrix products alike the right operand acts first. Nothing here normalises a
 * quaternion, so Rotate, ToEuler and TRS rely on unit input.
 */
#include "engine/core/Math.h"

namespace engine {

Quat Quat::AngleAxisZ(float degrees) {
  float half = degrees * kDeg2Rad * 0.5f;
  // For 90 degrees the half angle is 45 degrees, so z and w are both about 0.7071.
  return {0, 0, std::sin(half), std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  float hx = d.x * kDeg2Rad * 0.5f, hy = d.y * kDeg2Rad * 0.5f, hz = d.z * kDeg2Rad * 0.5f;
  Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  // v' = v + 2w(q×v) + 2q×(q×v)
  Vec3 q{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) {
    return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  Vec3 t = cross(q, v) * 2.0f;
  return v + t * w + cross(q, t);
}

Vec3 Quat::ToEuler() const {
  // Inverse of Euler(): rotation order z, x, y.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the value slightly past 1, where asin would return NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (w * y + x * z), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (w * z + x * y), 1.0f - 2.0f * (x * x + z * z));
  } else {
    // With x within about 0.8 degrees of ±90, y and z turn about the same axis, so the whole turn
    // goes to y and z is set to 0.
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    ez = 0;
  }
  auto wrap = [](float rad) {
    float deg = std::fmod(rad * kRad2Deg, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 here; the next line turns 359.99995 into 0 rather
    // than leave it just short of a full turn.
    if (deg < 0) deg += 360.0f;
    if (deg >= 360.0f - 1e-4f) deg = 0;
    return deg;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0] = (1 - 2 * (yy + zz)) * s.x;
  r.m[1] = (2 * (xy + wz)) * s.x;
  r.m[2] = (2 * (xz - wy)) * s.x;
  r.m[4] = (2 * (xy - wz)) * s.y;
  r.m[5] = (1 - 2 * (xx + zz)) * s.y;
  r.m[6] = (2 * (yz + wx)) * s.y;
  r.m[8] = (2 * (xz + wy)) * s.z;
  r.m[9] = (2 * (yz - wx)) * s.z;
  r.m[10] = (1 - 2 * (xx + yy)) * s.z;
  r.m[12] = t.x;
  r.m[13] = t.y;
  r.m[14] = t.z;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, c);
      r.At(row, c) = sum;
    }
  return r;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::Inverse() const {
  // Affine inverse: invert the upper 3×3 and the translation.
  const float a = m[0], b = m[4], c = m[8], d = m[1], e = m[5], f = m[9], g = m[2], h = m[6], i = m[10];
  float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  Mat4 r;
  // A zero scale on one axis makes det 0 and returns the identity; so does a uniform scale of
  // 1e-7, whose det is about 1e-21.
  if (std::fabs(det) < 1e-20f) return r;
  float inv = 1.0f / det;
  r.m[0] = (e * i - f * h) * inv;
  r.m[4] = (c * h - b * i) * inv;
  r.m[8] = (b * f - c * e) * inv;
  r.m[1] = (f * g - d * i) * inv;
  r.m[5] = (a * i - c * g) * inv;
  r.m[9] = (c * d - a * f) * inv;
  r.m[2] = (d * h - e * g) * inv;
  r.m[6] = (b * g - a * h) * inv;
  r.m[10] = (a * e - b * d) * inv;
  // Undoing p' = A·p + t gives p = A⁻¹·p' - A⁻¹·t, so the old translation goes through the
  // inverted 3×3 and is negated.
  Vec3 t = r.MultiplyVector(Translation());
  r.m[12] = -t.x;
  r.m[13] = -t.y;
  r.m[14] = -t.z;
  return r;
}

}  // namespace engine
