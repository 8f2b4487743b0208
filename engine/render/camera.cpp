/*
 * Turns a camera's transform and lens settings into view and projection matrices, and converts
 * points between world, viewport and screen space with them. Screen conversions go through
 * viewport space and pixelRect, so aspect, picking and projection agree on the drawn area. The way
 * back to the world inverts both matrices in NearFar, which gives a near and a far point to aim or
 * interpolate between. Nothing is cached: each call reads the current settings.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/render/render_world.h"

namespace engine {

void Camera::Awake() { listing_.Join(this); }

Camera* Camera::main() {
  RenderWorld* world = RenderWorld::Current();
  if (!world) return nullptr;
  Camera* first = nullptr;
  // The first usable camera is only kept as a fallback, since a tagged one may come later in the
  // list.
  for (Camera* c : world->List<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

Rect Camera::pixelRect() const {
  const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Both edges are clamped, not the width, so a rect hanging off the screen loses just the part
  // outside: x 0.75 with width 0.5 covers 0.75 to 1, a quarter of the screen.
  const float x0 = std::clamp(rect.x, 0.0f, 1.0f), x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f);
  const float y0 = std::clamp(rect.y, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::projectionMatrix() const {
  if (projection_override_) return *projection_override_;
  // Planes and angles that would make the matrix singular are nudged to the nearest usable value.
  const float nearPlane = orthographic ? nearClipPlane : std::max(nearClipPlane, 1e-4f);
  const float farPlane = std::max(farClipPlane, nearPlane + 1e-3f);
  const float a = aspect();
  if (orthographic) {
    const float hh = std::max(std::fabs(orthographicSize), 1e-6f), hw = hh * a;
    return glm::orthoLH_NO(-hw, hw, -hh, hh, nearPlane, farPlane);
  }
  const float fov = std::clamp(fieldOfView, 1e-3f, 179.0f);
  return glm::perspectiveLH_NO(glm::radians(fov), a, nearPlane, farPlane);
}

Matrix4x4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  // The conjugate is the inverse only for a unit quaternion, hence the normalize. The transform's
  // scale is left out, so view z stays in world units.
  return glm::mat4_cast(glm::conjugate(glm::normalize(t->rotation()))) * glm::translate(Matrix4x4(1.0f), -t->position());
}

void Camera::NearFar(Vector2 viewport, Vector3& nearPoint, Vector3& farPoint) const {
  const Matrix4x4 inv = glm::inverse(projectionMatrix() * worldToCameraMatrix());
  const Vector2 ndc = viewport * 2.0f - Vector2(1.0f);
  Vector4 n = inv * Vector4(ndc, -1, 1);
  Vector4 f = inv * Vector4(ndc, 1, 1);
  // Inverting a perspective projection leaves w other than 1, so the points need dividing by it.
  nearPoint = Vector3(n) / n.w;
  farPoint = Vector3(f) / f.w;
}

Ray Camera::ViewportPointToRay(Vector2 viewport) const {
  Vector3 n, f;
  NearFar(viewport, n, f);
  Vector3 d = f - n;
  float len = glm::length(d);
  return {n, len > 0 ? d / len : transform()->forward()};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint) const {
  return ViewportPointToRay(Vector2(ScreenToViewportPoint(Vector3(screenPoint, 0))));
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
  const Vector4 clip = projectionMatrix() * view;
  // A point in the camera's own plane has no projection; keep the numbers finite.
  float w = clip.w;
  if (std::fabs(w) < 1e-7f) w = w < 0 ? -1e-7f : 1e-7f;
  return {(clip.x / w + 1) * 0.5f, (clip.y / w + 1) * 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
  Vector3 n, f;
  NearFar(Vector2(viewport), n, f);
  const Matrix4x4 view = worldToCameraMatrix();
  const float zn = (view * Vector4(n, 1)).z, zf = (view * Vector4(f, 1)).z;
  if (std::fabs(zf - zn) < 1e-12f) return n;
  // View z changes linearly along the line from the near to the far point, so one formula serves
  // both projections: planes at 0.3 and 1000 with z 10 give 9.7 / 999.7, about 0.0097 of the way.
  return n + (f - n) * ((viewport.z - zn) / (zf - zn));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
  const Rect r = pixelRect();
  return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
          screen.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
  const Rect r = pixelRect();
  return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

}  // namespace engine
