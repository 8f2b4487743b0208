#pragma once
// A 2D body (Box2D). Between steps `velocity` and `angularVelocity` hold its state: the
// world applies them before each step and writes the result back after it, with the
// transform's x, y and rotation about z. A transform moved by code teleports the body.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/reset_on_copy.h"

namespace engine {

class Physics2DWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float angularDrag = 0.05f;  // angular velocity shrinks by 1 / (1 + angularDrag * dt) each step
  Vector2 velocity{0, 0};
  float angularVelocity = 0;  // degrees per second, counter-clockwise

  // Applied at the next physics step; ignored unless the body is dynamic.
  void AddForce(const Vector2& force, ForceMode2D mode = ForceMode2D::Force);
  // Moves the body to `position` during the next step: a kinematic body travels there
  // and pushes what is in the way, a dynamic body is placed there.
  void MovePosition(const Vector2& position);

  void OnEnable() override;
  void OnDisable() override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody2D>(*this); }

 private:
  friend class Physics2DWorld;
  // Work for the next step.
  struct Pending {
    Vector2 force{0, 0};
    Vector2 impulse{0, 0};
    bool hasMove = false;
    Vector2 movePosition{0, 0};
  };
  // A copy is not in the world and has none of the original's pending work.
  ResetOnCopy<Physics2DWorld*> world_;  // set while registered
  ResetOnCopy<Pending> pending_;
};

}  // namespace engine
