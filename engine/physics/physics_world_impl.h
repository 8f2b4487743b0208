#pragma once
// Internal state of PhysicsWorld, shared by its implementation files. Bullet objects
// live here, never in the components: a component only registers and unregisters, so
// removing one (even from inside a callback) frees nothing the simulation still reads.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider_shape.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_pairs.h"
#include "engine/physics/joints.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physic_material.h"
#include "engine/physics/physics_world.h"

namespace engine {

struct BodyEntry;
struct ColliderEntry;

// What a Bullet object's user pointer leads to: a Rigidbody's compound of solid
// colliders, or a collider with an object of its own (static, or a trigger riding on
// a Rigidbody, since Bullet's trigger flag is per object).
struct ObjectOwner {
  BodyEntry* body = nullptr;
  ColliderEntry* collider = nullptr;
};

struct ColliderEntry {
  enum class Place { Out, Child, Own };

  Collider* collider = nullptr;
  long sequence = 0;  // registration number; a new one each time the collider is switched on
  // As last built.
  ColliderShape shape;
  bool shapeBuilt = false;
  std::unique_ptr<btConvexShape> btShape;  // null when the shape cannot be built
  bool trigger = false;
  int layer = 0;
  PhysicMaterial material;
  Place place = Place::Out;
  BodyEntry* body = nullptr;  // the registered Rigidbody it belongs to, if any
  // The collider's Rigidbody as last looked up, good while the hierarchy's version holds.
  Rigidbody* attached = nullptr;
  std::uint64_t attachedVersion = 0;
  // Child: pose relative to the body's transform, and index in the body's compound.
  Vector3 localPosition{0, 0, 0};
  Quaternion localRotation = Quat::identity;
  int childIndex = -1;
  // Own: its object and last pose; a compound of one child only for a centre offset.
  std::unique_ptr<btCompoundShape> ownCompound;
  std::unique_ptr<btCollisionObject> ownObject;
  ObjectOwner owner;
  Vector3 ownPosition{0, 0, 0};
  Quaternion ownRotation = Quat::identity;
  bool warnedEmpty = false;

  // World transform of this collider's shape inside Bullet.
  btTransform ShapeWorldTransform() const;
};

// Gives a kinematic body its target pose for the next step.
struct KinematicMotion : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

struct BodyEntry {
  Rigidbody* rigidbody = nullptr;
  long sequence = 0;
  KinematicMotion motion;
  btEmptyShape empty;  // the shape of a body without solid colliders
  std::unique_ptr<btCompoundShape> compound;  // null with a single collider (its shape is used)
  std::unique_ptr<btRigidBody> body;
  ObjectOwner owner;
  std::vector<ColliderEntry*> children;  // solid colliders, in compound order
  bool inWorld = false;
  bool dirty = true;
  int rebuilds = 0;  // joints on this body are rebuilt when it changes
  // As last built.
  bool kinematic = false;
  int layer = 0;
  float mass = 1;
  bool useGravity = true;
  int constraints = 0;
  Vector3 centerOfMass{0, 0, 0};
  // The transform pose and velocities as the world last wrote or read them, to tell
  // what code changed in between.
  Vector3 knownPosition{0, 0, 0};
  Quaternion knownRotation = Quat::identity;
  Vector3 knownVelocity{0, 0, 0};
  Vector3 knownAngularVelocity{0, 0, 0};
  Vector3 stepVelocity{0, 0, 0};  // linear velocity going into the last step
  bool moving = false;            // kinematic: MovePosition/MoveRotation this step

  bool hasSolidColliders() const { return !children.empty(); }
  btTransform BodyTransform(const Vector3& position, const Quaternion& rotation) const;
};

struct JointSettings {
  Rigidbody* connected = nullptr;
  Vector3 anchor{0, 0, 0};
  Vector3 connectedAnchor{0, 0, 0};
  Vector3 axis{0, 0, 0};
  bool autoConfigure = false;
  bool useLimits = false;
  JointLimits limits;
  bool operator==(const JointSettings&) const = default;
};

struct JointEntry {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;  // null for a spring joint (forces only)
  BodyEntry* a = nullptr;
  BodyEntry* b = nullptr;  // null: fixed to the world
  int rebuildsA = -1;
  int rebuildsB = -1;
  JointSettings settings;
  bool built = false;
  bool warned = false;
};

// A touching pair as side A (the lower instance id) sees it, gathered after a step.
struct PairContacts {
  std::vector<ContactPoint> contacts;  // normals point from B toward A
  Vector3 impulseOnA{0, 0, 0};
};

// The collider behind a Bullet object and, for a Rigidbody's compound, the child index.
ColliderEntry* ResolveEntry(const btCollisionObject* object, int childIndex);

class PairFilter : public btOverlapFilterCallback {
 public:
  explicit PairFilter(PhysicsWorld::Impl& impl) : impl_(impl) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  PhysicsWorld::Impl& impl_;
};

struct PhysicsWorld::Impl {
  explicit Impl(Runtime& runtime);
  ~Impl();

  Runtime& runtime;
  // Bullet's default pools hold 4096 contact manifolds and algorithms (4 MiB, touched at
  // start); our scenes keep far fewer pairs, and a full pool falls back to the heap.
  static btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
  }
  btDefaultCollisionConfiguration config{SmallPools()};
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter{*this};
  Subscription hook;

  std::vector<std::unique_ptr<ColliderEntry>> colliders;  // registration order
  std::unordered_map<const Collider*, ColliderEntry*> colliderIndex;
  std::unordered_map<long, ColliderEntry*> sequenceIndex;
  std::vector<std::unique_ptr<BodyEntry>> bodies;
  std::unordered_map<const Rigidbody*, BodyEntry*> bodyIndex;
  std::vector<std::unique_ptr<JointEntry>> joints;
  long nextSequence = 1;

  unsigned ignoreMatrix[LayerMask::LAYER_COUNT] = {};
  bool everythingDirty = false;  // the layer matrix changed: every object is re-filtered
  bool structureDirty = true;    // something registered or unregistered since the last sync
  long syncedFrame = -1;
  long syncedStep = -1;
  long stepCount = 0;

  ContactPairs<PairContacts> pairs;

  ColliderEntry* Find(const Collider* c) const;
  BodyEntry* Find(const Rigidbody* r) const;
  bool ShouldPair(const ObjectOwner& a, const ObjectOwner& b) const;
  bool LayersCollide(int a, int b) const { return !(ignoreMatrix[a & 31] & (1u << (b & 31))); }

  // Sync: structure and poses (before steps and queries).
  void Sync();
  void SyncForQuery();
  void SyncCollider(ColliderEntry& e);
  void BuildShape(ColliderEntry& e);
  void PlaceOwn(ColliderEntry& e);
  void RemoveOwn(ColliderEntry& e);
  void DetachChild(ColliderEntry& e);
  void RebuildBody(BodyEntry& b);
  void RemoveBody(BodyEntry& b);
  void SyncBodyPose(BodyEntry& b);

  // Stepping.
  void ApplyBodyState(float dt);
  void ReadBack();

  // Contacts and callbacks.
  std::vector<ContactPairs<PairContacts>::Event> CollectContacts();
  void Dispatch(const std::vector<ContactPairs<PairContacts>::Event>& events);
  bool IsLive(Collider* c, long sequence) const;
  Rigidbody* BodyOf(const Collider* c) const;  // its registered Rigidbody
  Vector3 StepVelocity(const Collider* c) const;

  // Queries.
  std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                     int layerMask, QueryTriggerInteraction triggers);
  std::optional<RaycastHit> SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                                       float maxDistance, int layerMask, QueryTriggerInteraction triggers);
  // True when `point` lies inside the collider or closer than `margin` to it.
  bool Overlaps(const ColliderEntry& e, const Vector3& point, float margin) const;
  RaycastHit MakeHit(const ColliderEntry& e, const btVector3& point, const btVector3& normal, float distance) const;

  // Joints.
  void SyncJoints();
  void BuildJoint(JointEntry& j);
  void RemoveJoint(JointEntry& j);
  void ApplyJointForces(float dt);
  void DropJointsOf(BodyEntry& b);
};

}  // namespace engine
