/*
 * Builds and takes apart rotations given in degrees, and blends colours. Euler composes three
 * AngleAxis turns and EulerAngles reads them back from the matrix, so both must keep the same Y *
 * X * Z product. Axes and directions of almost no length give identity rather than a division by
 * zero.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {
constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

// -90 becomes 270, and 359.99995 becomes 0, so rounding noise just under a full turn doesn't read
// as 360.
float Wrap360(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f - 1e-4f) d = 0;
  return d;
}
}  // namespace

namespace Quat {

Quaternion AngleAxis(float degrees, const Vector3& axis) {
  float len = glm::length(axis);
  if (len < 1e-8f) return identity;
  return glm::angleAxis(degrees * kDeg2Rad, axis / len);
}

Quaternion Euler(const Vector3& d) {
  return AngleAxis(d.y, Vec3::up) * AngleAxis(d.x, Vec3::right) * AngleAxis(d.z, Vec3::forward);
}

Vector3 EulerAngles(const Quaternion& q) {
  glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // m[col][row]; the rotation is Ry * Rx * Rz.
  float m12 = m[2][1];
  float x, y, z;
  // m12 is -sin(x). Near x = 90 or -90 the Y and Z turns share an axis, so z is set to 0 and y
  // carries both.
  if (std::fabs(m12) < 0.99999f) {
    x = std::asin(-m12);
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    x = m12 < 0 ? 1.5707963f : -1.5707963f;
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  float len = glm::length(forward);
  if (len < 1e-8f) return identity;
  Vector3 f = forward / len;
  Vector3 r = glm::cross(up, f);
  // With `up` parallel to `forward` the cross product vanishes, so another axis replaces it.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::fabs(f.y) < 0.9f ? Vec3::up : Vec3::forward, f);
  r = glm::normalize(r);
  Vector3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);
  return glm::normalize(glm::quat_cast(m));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return glm::slerp(a, b, t);
}

Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  // q and -q are the same rotation; flipping b blends along the shorter arc.
  Quaternion bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(Quaternion(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t,
                                   a.z + (bb.z - a.z) * t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
  float d = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
  // Rounding can push the dot above 1, where acos gives NaN.
  if (d > 1) d = 1;
  return 2.0f * std::acos(d) * kRad2Deg;
}

}  // namespace Quat

Color Color::Lerp(const Color& x, const Color& y, float t) {
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return x + (y - x) * t;
}

}  // namespace engine
