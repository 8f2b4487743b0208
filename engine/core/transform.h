#pragma once
// Position, rotation and scale of an object, local to its parent. World values are
// derived through the parent chain on request.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation = Quat::identity;
  Vector3 localScale{1, 1, 1};

  // A detached copy of the local pose; derived kinds copy their own fields too.
  virtual std::unique_ptr<Transform> Copy() const { return std::make_unique<Transform>(*this); }

  Vector3 position() const;
  void SetPosition(const Vector3& p);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return Quat::EulerAngles(rotation()); }
  void SetEulerAngles(const Vector3& e) { SetRotation(Quat::Euler(e)); }
  Vector3 localEulerAngles() const { return Quat::EulerAngles(localRotation); }
  void SetLocalEulerAngles(const Vector3& e) { localRotation = Quat::Euler(e); }
  // Scale of the whole chain, ignoring rotation skew.
  Vector3 lossyScale() const;

  Vector3 right() const { return rotation() * Vec3::right; }
  Vector3 up() const { return rotation() * Vec3::up; }
  Vector3 forward() const { return rotation() * Vec3::forward; }

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& p) const;
  Vector3 InverseTransformPoint(const Vector3& p) const;
  Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(const Vector3& d) const;

  void Translate(const Vector3& delta, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
  void Rotate(const Vector3& axis, float degrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
  void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vec3::up);
  void LookAt(const Transform& target, const Vector3& worldUp = Vec3::up) { LookAt(target.position(), worldUp); }

  // Hierarchy, forwarded to the object.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  Transform* Find(const std::string& path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root() const;

  // The interface's RectTransform, told without a cast (AsRectTransform in rect_transform.h).
  bool isRectTransform() const { return is_rect_; }

 protected:
  bool is_rect_ = false;
};

}  // namespace engine
