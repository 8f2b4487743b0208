/*
 * Moves values between an object and the four floats of a tween record. CaptureStart reads the
 * start once, and ApplyBlend then works out the value for a blend from the stored start and end
 * and writes it, so nothing adds up from frame to frame. Reading and writing switch on the same
 * kinds and must agree on the layout, so a new kind acting on an object needs a case in both as
 * well as a shape.
 */
#include "engine/tween/tween_property.h"

#include <algorithm>

#include "engine/core/colorable.h"
#include "engine/core/transform.h"

namespace engine {
namespace {

Vector4 FromQuat(const Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
// The constructor takes w first while the vector stores it last; passing the fields in order would
// scramble the rotation.
Quaternion ToQuat(const Vector4& v) { return Quaternion(v.w, v.x, v.y, v.z); }
Vector4 FromColor(const Color& c) { return {c.r, c.g, c.b, c.a}; }
// Clamped on writing, as overshooting eases leave the range: 0.2 to 1 at blend 1.1 gives 1.08,
// written as 1.
Color ToColor(const Vector4& v) {
  return {std::clamp(v.x, 0.0f, 1.0f), std::clamp(v.y, 0.0f, 1.0f), std::clamp(v.z, 0.0f, 1.0f),
          std::clamp(v.w, 0.0f, 1.0f)};
}

Vector4 ReadValue(const TweenRecord& r, Transform& t) {
  switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::Follow:
      return Vector4(t.position(), 0);
    case TweenKind::MoveLocal:
      return Vector4(t.localPosition, 0);
    case TweenKind::MoveAxis:
      return {t.position()[r.component], 0, 0, 0};
    case TweenKind::MoveLocalAxis:
      return {t.localPosition[r.component], 0, 0, 0};
    case TweenKind::Scale:
      return Vector4(t.localScale, 0);
    case TweenKind::Rotate:
    case TweenKind::RotateAround:
      return FromQuat(t.rotation());
    case TweenKind::RotateLocal:
      return FromQuat(t.localRotation);
    case TweenKind::Alpha:
    case TweenKind::Color:
      if (auto* c = t.GetComponent<Colorable>()) {
        Color col = c->GetColor();
        return r.kind == TweenKind::Alpha ? Vector4{col.a, 0, 0, 0} : FromColor(col);
      }
      // Without a Colorable the stored start stays as it is, and ApplyBlend writes nothing.
      return r.from;
    default:
      return r.from;
  }
}

}  // namespace

// SetFrom checks its argument against this shape, and None refuses all of its overloads.
// RotateAround is None because its start is a quaternion while its end is an angle.
TweenShape ShapeOf(TweenKind kind) {
  switch (kind) {
    case TweenKind::MoveAxis:
    case TweenKind::MoveLocalAxis:
    case TweenKind::Alpha:
      return TweenShape::Scalar;
    case TweenKind::Move:
    case TweenKind::MoveLocal:
    case TweenKind::Scale:
    case TweenKind::Follow:
      return TweenShape::Vector;
    case TweenKind::Color:
      return TweenShape::Colour;
    case TweenKind::Rotate:
    case TweenKind::RotateLocal:
      return TweenShape::Rotation;
    case TweenKind::Value:  // set by the maker
    case TweenKind::RotateAround:
    case TweenKind::DelayedCall:
    case TweenKind::Sequence:
      return TweenShape::None;
  }
  return TweenShape::None;
}

// Written as exceptions, so a new kind counts as acting on an object. One that has no object must
// be added here, or Goto would kill it at its first step.
bool HasTarget(TweenKind kind) {
  return kind != TweenKind::Value && kind != TweenKind::DelayedCall && kind != TweenKind::Sequence;
}

void CaptureStart(TweenRecord& r) {
  GameObject* g = r.target.get();
  if (!g) return;
  Transform& t = *g->transform();
  // RotateAround reads the object even if a start is marked as given, since its turn is laid on
  // the present rotation.
  if (r.kind == TweenKind::RotateAround || !r.hasFrom) r.from = ReadValue(r, t);
  if (r.kind == TweenKind::Follow)
    if (GameObject* f = r.followTarget.get()) r.to = Vector4(f->transform()->position(), 0);
}

void ApplyBlend(TweenRecord& r, float e) {
  if (r.kind == TweenKind::Value) {
    // The blend may lie beyond 1: from 10 to 20 at 1.1 hands over 21.
    if (r.valueSink) r.valueSink(r.from + (r.to - r.from) * e);
    return;
  }
  GameObject* g = r.target.get();
  // DelayedCall has no object and leaves here.
  if (!g) return;
  Transform& t = *g->transform();
  // Rotations and Follow work out their own value below and do not use this mix.
  const Vector4 v = r.from + (r.to - r.from) * e;
  switch (r.kind) {
    case TweenKind::Move:
      t.SetPosition(Vector3(v));
      break;
    case TweenKind::MoveLocal:
      t.localPosition = Vector3(v);
      break;
    case TweenKind::MoveAxis: {
      // Reads the position afresh and replaces one coordinate, so MoveX and MoveY can run on the
      // same object together.
      Vector3 p = t.position();
      p[r.component] = v.x;
      t.SetPosition(p);
      break;
    }
    case TweenKind::MoveLocalAxis:
      t.localPosition[r.component] = v.x;
      break;
    case TweenKind::Scale:
      t.localScale = Vector3(v);
      break;
    case TweenKind::Rotate:
      // Slerp keeps the turn even and takes the shorter arc; mixing the components would not.
      t.SetRotation(glm::normalize(glm::slerp(ToQuat(r.from), ToQuat(r.to), e)));
      break;
    case TweenKind::RotateLocal:
      t.localRotation = glm::normalize(glm::slerp(ToQuat(r.from), ToQuat(r.to), e));
      break;
    case TweenKind::RotateAround:
      // The turn stands on the left, so it is about the world axis, and it starts from the stored
      // rotation. Being an angle, it can pass 180 degrees.
      t.SetRotation(glm::normalize(Quat::AngleAxis(r.to.x * e, r.axis) * ToQuat(r.from)));
      break;
    case TweenKind::Alpha:
      if (auto* c = g->GetComponent<Colorable>()) {
        // Takes the present colour and changes its alpha alone, so red, green and blue set
        // elsewhere survive.
        Color col = c->GetColor();
        col.a = std::clamp(v.x, 0.0f, 1.0f);
        c->SetColor(col);
      }
      break;
    case TweenKind::Color:
      if (auto* c = g->GetComponent<Colorable>()) c->SetColor(ToColor(v));
      break;
    case TweenKind::Follow: {
      // `v` was mixed with the earlier target position, so it is mixed again. From 0, with the
      // target moved from 10 to 20, blend 0.5 gives 10 instead of 5.
      if (GameObject* f = r.followTarget.get()) r.to = Vector4(f->transform()->position(), 0);
      t.SetPosition(Vector3(r.from + (r.to - r.from) * e));
      break;
    }
    default:
      break;
  }
}

}  // namespace engine
