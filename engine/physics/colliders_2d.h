#pragma once
// 2D colliders (Box2D) in the object's x-y plane. A collider belongs to the nearest
// Rigidbody2D on its object or a parent; without one it is static and follows its
// transform (position, rotation about z, scale). Contacts need a dynamic body on one
// side; a collider switched off or destroyed drops its contacts without Exit callbacks.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

class Physics2DWorld;
class Rigidbody2D;

// A 2D collider's geometry as plain data, in the object's units before scale.
struct Collider2DShape {
  enum class Kind { Box, Circle, Polygon };
  Kind kind = Kind::Box;
  Vector2 offset{0, 0};
  Vector2 size{1, 1};  // box
  float radius = 0.5f;  // circle
  const std::vector<Vector2>* points = nullptr;  // polygon
  unsigned pointsVersion = 0;
  Vector2 scale{1, 1};  // polygon: the scale its points take

  // In world units under an object's lossy scale; a circle takes the larger axis.
  Collider2DShape Scaled(const Vector2& scale) const;
  bool operator==(const Collider2DShape& o) const;
};

class Collider2D : public Behaviour {
 public:
  ~Collider2D() override;

  Vector2 offset{0, 0};
  bool isTrigger = false;

  // The Rigidbody2D that moves this collider, or nullptr.
  Rigidbody2D* attachedRigidbody() const;
  virtual Collider2DShape shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Lets the next query take up a shape change at once.
  void ShapeChanged();

 private:
  friend class Physics2DWorld;
  ResetOnCopy<Physics2DWorld*> world_;  // set while registered
};

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  Collider2DShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Collider2DShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
};

// Any simple outline, convex or not; it is cut into convex chunks Box2D can use.
class PolygonCollider2D : public Collider2D {
 public:
  void SetPoints(std::vector<Vector2> points);
  const std::vector<Vector2>& points() const { return points_; }
  Collider2DShape shape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<PolygonCollider2D>(*this); }

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
  unsigned version_ = 0;
};

}  // namespace engine
