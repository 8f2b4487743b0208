#pragma once
// Internal state of Physics2DWorld, shared by its implementation files. Box2D owns the
// bodies and fixtures; the entries here say which component each belongs to.
#include <box2d/box2d.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/colliders_2d.h"
#include "engine/physics/collision_2d.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"

namespace engine {

struct Body2DEntry;

struct Collider2DEntry {
  Collider2D* collider = nullptr;
  long sequence = 0;  // registration number; a new one each time the collider is switched on
  // As last built.
  Collider2DShape shape;
  bool built = false;
  bool trigger = false;
  bool offline = false;  // its Rigidbody2D is switched off
  int layer = 0;
  Body2DEntry* body = nullptr;
  Vector2 localPosition{0, 0};  // relative to the body's transform
  float localAngle = 0;         // radians
  b2Body* ownBody = nullptr;    // a static collider's own body
  std::vector<b2Fixture*> fixtures;
  Vector3 ownPosition{0, 0, 0};
  Quaternion ownRotation = Quat::identity;
  bool warnedEmpty = false;
};

struct Body2DEntry {
  Rigidbody2D* rigidbody = nullptr;
  b2Body* body = nullptr;
  // As last built.
  RigidbodyType2D type = RigidbodyType2D::Dynamic;
  float mass = 1;
  float gravityScale = 1;
  float angularDrag = 0;
  bool massDirty = true;
  // The transform pose and velocities as the world last wrote or read them.
  Vector3 knownPosition{0, 0, 0};
  Quaternion knownRotation = Quat::identity;
  float knownAngle = 0;  // the body's angle when the transform was last written
  Vector2 knownVelocity{0, 0};
  float knownAngularVelocity = 0;
  Vector2 stepVelocity{0, 0};
  bool moving = false;
  Vector2 moveTarget{0, 0};
};

// A touching pair as side A (the lower instance id) sees it.
struct PairContacts2D {
  std::vector<ContactPoint2D> contacts;  // normals point from B toward A
};

struct Physics2DWorld::Impl {
  explicit Impl(Runtime& runtime) : runtime(runtime) {}
  ~Impl();

  Runtime& runtime;
  b2World world{b2Vec2(0, -9.81f)};
  Subscription hook;

  std::vector<std::unique_ptr<Collider2DEntry>> colliders;  // registration order
  std::unordered_map<const Collider2D*, Collider2DEntry*> colliderIndex;
  std::unordered_map<long, Collider2DEntry*> sequenceIndex;
  std::vector<std::unique_ptr<Body2DEntry>> bodies;
  std::unordered_map<const Rigidbody2D*, Body2DEntry*> bodyIndex;
  long nextSequence = 1;

  bool structureDirty = true;
  long syncedFrame = -1;
  long syncedStep = -1;
  long stepCount = 0;
  ContactPairs<PairContacts2D> pairs;

  Collider2DEntry* Find(const Collider2D* c) const;
  Body2DEntry* Find(const Rigidbody2D* r) const;

  void Sync();
  void SyncForQuery();
  void SyncCollider(Collider2DEntry& e);
  void BuildFixtures(Collider2DEntry& e);
  void DestroyFixtures(Collider2DEntry& e);
  void ApplyMass(Body2DEntry& b);
  void SyncBodyPose(Body2DEntry& b);
  void ApplyBodyState(float dt);
  void ReadBack();

  std::vector<ContactPairs<PairContacts2D>::Event> CollectContacts();
  void Dispatch(const std::vector<ContactPairs<PairContacts2D>::Event>& events);
  bool IsLive(Collider2D* c, long sequence) const;

  // Hits of the segment, each collider once at its nearest, nearest first.
  std::vector<RaycastHit2D> Cast(const Vector2& start, const Vector2& end, int layerMask);
};

// Position in the x-y plane and angle about z (radians) of a world pose.
inline Vector2 PlanePosition(const Vector3& p) { return {p.x, p.y}; }
float PlaneAngle(const Quaternion& q);

}  // namespace engine
