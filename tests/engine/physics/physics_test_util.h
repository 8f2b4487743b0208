/*
 * Builds simple 3D test objects and turns their physics callbacks into a log that tests can
 * compare. A Recorder is added to an object with a pointer to the test's own vector, appends one
 * Event per callback, and Names and Count then read that vector. MakeBox gives a collider without
 * a body, while MakeBall adds a Rigidbody.
 */
#pragma once
// Shared helpers of the physics tests: an event recorder and object builders.
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/contact_listeners.h"
#include "engine/testing/test_runtime.h"

namespace engine::testing {

// One physics step of 0.02 s in every frame.
inline TestRuntime::Options OneStepPerFrame() { return {.frameSeconds = 0.02}; }

// The collision member is left default-constructed for trigger events.
struct Event {
  std::string what;  // "CollisionEnter", "TriggerExit", ...
  std::string self;  // object that received it
  std::string other;
  Collision collision;
};

// Records every 3D callback its object receives into a shared list.
class Recorder : public Behaviour, public ICollisionListener, public ITriggerListener {
 public:
  // The list is borrowed; recorders sharing it interleave their events in the order of arrival.
  explicit Recorder(std::vector<Event>* log) : log_(log) {}

  void OnCollisionEnter(const Collision& c) override { Add("CollisionEnter", c); }
  void OnCollisionStay(const Collision& c) override { Add("CollisionStay", c); }
  void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c); }
  void OnTriggerEnter(Collider& c) override { Add("TriggerEnter", c); }
  void OnTriggerStay(Collider& c) override { Add("TriggerStay", c); }
  void OnTriggerExit(Collider& c) override { Add("TriggerExit", c); }

 private:
  // The argument type picks the overload: a Collision is copied into the event, a Collider
  // contributes its name.
  void Add(const char* what, const Collision& c) { log_->push_back({what, name(), c.gameObject->name, c}); }
  void Add(const char* what, Collider& c) { log_->push_back({what, name(), c.name(), {}}); }
  std::vector<Event>* log_;
};

// The position is set after parenting and is in world space, whereas size is local, so a scaled
// parent also scales the box.
inline GameObject* MakeBox(const std::string& name, Vector3 position, Vector3 size, GameObject* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->transform()->SetPosition(position);
  g->AddComponent<BoxCollider>()->size = size;
  return g;
}

inline GameObject* MakeBall(const std::string& name, Vector3 position, float radius, float mass = 1) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(position);
  g->AddComponent<SphereCollider>()->radius = radius;
  g->AddComponent<Rigidbody>()->mass = mass;
  return g;
}

// An empty self keeps the events of every receiver. Entries read "CollisionEnter A<-B", meaning
// that A was told about B.
inline std::vector<std::string> Names(const std::vector<Event>& log, const std::string& self = "") {
  std::vector<std::string> out;
  for (const Event& e : log)
    if (self.empty() || e.self == self) out.push_back(e.what + " " + e.self + "<-" + e.other);
  return out;
}

inline int Count(const std::vector<Event>& log, const std::string& what, const std::string& self) {
  int n = 0;
  for (const Event& e : log)
    if (e.what == what && e.self == self) ++n;
  return n;
}

}  // namespace engine::testing
