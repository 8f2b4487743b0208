/*
 * Turns an object's local pose into world values and back by walking the parent chain. World
 * values are not cached here: each read recomputes them from the ancestors' current local fields,
 * and the world setters convert their argument into the parent's space before storing it. Moves
 * and turns go through those setters, or change the local rotation directly when the turn is about
 * the object's own axes. Hierarchy calls are handed to the GameObject. The chain must be free of
 * cycles, or the upward walks would not end.
 */
#include "engine/core/transform.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

Vector3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const Vector3& pos) {
  Transform* p = parent();
  localPosition = p ? p->InverseTransformPoint(pos) : pos;
}

Quaternion Transform::rotation() const {
  // Combined from the root down, parent × local at each level, without a call per level.
  constexpr int MAX_CHAIN = 32;
  const Transform* chain[MAX_CHAIN];
  int n = 0;
  // The chain is filled from this transform upward. Afterwards `rest` is null, or the 33rd
  // transform of a deeper chain, whose own rotation() covers the levels above. For child, parent
  // and root, the product grows as root, root * parent, root * parent * child.
  const Transform* rest = this;
  for (; rest && n < MAX_CHAIN; rest = rest->parent()) chain[n++] = rest;
  Quaternion q = rest ? rest->rotation() * chain[--n]->localRotation : chain[--n]->localRotation;
  while (n > 0) q = q * chain[--n]->localRotation;
  return q;
}

void Transform::SetRotation(const Quaternion& q) {
  Transform* p = parent();
  // Solves parent * local = q for local. Normalizing keeps rounding errors from building up over
  // repeated turns.
  localRotation = glm::normalize(p ? glm::inverse(p->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? p->lossyScale() * localScale : localScale;
}

Matrix4x4 Transform::localToWorldMatrix() const {
  // Applied to a point from right to left: scale, then rotate, then move, the same order as
  // TransformPoint.
  Matrix4x4 local = glm::translate(Matrix4x4(1), localPosition) * glm::mat4_cast(localRotation) *
                    glm::scale(Matrix4x4(1), localScale);
  Transform* p = parent();
  return p ? p->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  Vector3 v = p;
  // Each pass lifts the point one level up. With scale 2, no rotation and position (1, 0, 0), the
  // point (3, 0, 0) becomes 1 + 2 * 3 = 7 on x.
  for (const Transform* t = this; t; t = t->parent()) v = t->localPosition + t->localRotation * (t->localScale * v);
  return v;
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  Transform* par = parent();
  // The outermost ancestor is undone first, so the recursion comes before this level's own move,
  // rotation and scale are reversed.
  Vector3 inParent = par ? par->InverseTransformPoint(p) : p;
  Vector3 unrotated = glm::inverse(localRotation) * (inParent - localPosition);
  // An axis scaled to zero has no inverse; it gives 0 instead of infinity or NaN.
  auto safeDiv = [](float v, float s) { return s == 0 ? 0.0f : v / s; };
  return {safeDiv(unrotated.x, localScale.x), safeDiv(unrotated.y, localScale.y), safeDiv(unrotated.z, localScale.z)};
}

Vector3 Transform::InverseTransformDirection(const Vector3& d) const { return glm::inverse(rotation()) * d; }

void Transform::Translate(const Vector3& delta, Space relativeTo) {
  // In Self space the delta is rotated but not scaled, so its length stays in world units.
  if (relativeTo == Space::World)
    SetPosition(position() + delta);
  else
    SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
  Quaternion q = Quat::Euler(eulers);
  // Multiplying on the right turns about the object's own axes; the world case multiplies on the
  // left of the world rotation.
  if (relativeTo == Space::Self)
    localRotation = glm::normalize(localRotation * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  if (relativeTo == Space::Self)
    localRotation = glm::normalize(localRotation * q);
  else
    SetRotation(q * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  Quaternion q = Quat::AngleAxis(degrees, axis);
  // The offset from the pivot and the orientation get the same turn, so the object keeps the same
  // side toward `point`.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
  Vector3 dir = worldPosition - position();
  // Too short a direction has no usable heading, so the rotation stays as it is.
  if (glm::length(dir) < 1e-8f) return;
  SetRotation(Quat::LookRotation(dir, worldUp));
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
  gameObject()->SetParent(p ? p->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const { return gameObject()->childCount(); }

Transform* Transform::GetChild(int index) const {
  GameObject* c = gameObject()->GetChild(index);
  return c ? c->transform() : nullptr;
}

Transform* Transform::Find(const std::string& path) const {
  GameObject* c = gameObject()->FindChild(path);
  return c ? c->transform() : nullptr;
}

int Transform::GetSiblingIndex() const { return gameObject()->GetSiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject()->SetSiblingIndex(index); }

void Transform::SetAsLastSibling() {
  GameObject* p = gameObject()->parent();
  // Without a parent there is no child count to take the last index from, so a very large index is
  // passed on.
  SetSiblingIndex(p ? p->childCount() - 1 : 1 << 30);
}

bool Transform::IsChildOf(const Transform* ancestor) const {
  // The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
  // false.
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

}  // namespace engine
