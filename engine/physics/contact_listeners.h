#pragma once
// What a Behaviour implements to hear the contacts of its object (and of the objects whose
// colliders its rigidbody carries). Each enabled implementer is called, in component order.
// Physics changes made inside a callback take effect after the callbacks of that step.

namespace engine {

class Collision;
class Collider;
class Collision2D;
class Collider2D;

class ICollisionListener {
 public:
  virtual ~ICollisionListener() = default;
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
};

class ITriggerListener {
 public:
  virtual ~ITriggerListener() = default;
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
};

class ICollisionListener2D {
 public:
  virtual ~ICollisionListener2D() = default;
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
};

class ITriggerListener2D {
 public:
  virtual ~ITriggerListener2D() = default;
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
};

}  // namespace engine
