/*
 * Checks 3D rays and sphere casts against boxes, spheres, capsules and convex meshes. A scene is
 * built, a query is made, and the hit's collider, distance, point and normal are compared with
 * values worked out from the box faces. A recurring rule is that a cast ignores a shape it starts
 * in, so a car can look ahead from within its own collider. Queries made right after building a
 * scene need no step, but transforms moved after a query are followed by Step or SyncTransforms.
 */
#include <gtest/gtest.h>

#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/physics/physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBox;

// A car on the road and another one 10 units ahead of it.
class TrafficRayTest : public ::testing::Test {
 protected:
  // Along z, Self covers -2 to 2 and Ahead 8 to 12, which gives the distances in the tests below.
  // Registering the layer only names it; both cars stay on their default layer until a test
  // changes that. Ahead has no Rigidbody.
  void SetUp() override {
    LayerMask::RegisterLayer(CAR_LAYER, "Car");
    self = MakeBox("Self", {0, 0.5f, 0}, {2, 2, 4});
    self->AddComponent<Rigidbody>()->useGravity = false;
    ahead = MakeBox("Ahead", {0, 0.5f, 10}, {2, 2, 4});
  }
  static constexpr int CAR_LAYER = 9;
  TestRuntime rt;
  GameObject* self = nullptr;
  GameObject* ahead = nullptr;
};

// The origin is at y = 1, inside Self, which reaches from -0.5 to 1.5. A hit on a collider without
// a body reports a null rigidbody and the collider's own transform.
TEST_F(TrafficRayTest, RayFromInsideItsOwnColliderHitsTheCarAhead) {
  auto hit = Physics::Raycast(self->transform()->position() + Vector3(0, 0.5f, 0), Vec3::forward, 15);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject(), ahead);
  EXPECT_NEAR(hit->distance, 8.0f, 1e-3f);
  EXPECT_NEAR(hit->point.z, 8.0f, 1e-3f);
  EXPECT_NEAR(hit->normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit->transform, ahead->transform());
  EXPECT_EQ(hit->rigidbody, nullptr);
}

// Ahead's near face is at z = 8, between the two lengths tried. The backward ray leaves through
// Self's rear face, which must not count as a hit either.
TEST_F(TrafficRayTest, RayStopsAtItsLength) {
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vec3::forward, 7.5f));
  EXPECT_TRUE(Physics::Raycast({0, 1, 0}, Vec3::forward, 8.5f));
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, Vec3::back, 15)) << "nothing behind";
}

TEST_F(TrafficRayTest, RayAfterStepsStillSkipsItsOwnMovingBody) {
  self->GetComponent<Rigidbody>()->velocity = {0, 0, 1};
  rt.Advance(1);
  auto hit = Physics::Raycast(self->transform()->position(), Vec3::forward, 15);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject(), ahead);
  // The expected distance comes from where Self really is, near z = 1, so the test does not depend
  // on how many physics steps fitted into the second.
  EXPECT_NEAR(hit->distance, 10 - 2 - self->transform()->position().z, 0.02f);
}

struct MaskCase {
  const char* name;
  int aheadLayer;
  int mask;
  const char* expected;  // "" when nothing is hit
};

// Combines the traffic scene with a parameter, so SetUp still runs before each case.
class LayerMaskRayTest : public TrafficRayTest, public ::testing::WithParamInterface<MaskCase> {};

// Far stands behind Ahead and shows whether the ray passed through a filtered car or was stopped
// by it. The ray starts inside Self, so Self does not show up even when the mask includes its
// layer.
TEST_P(LayerMaskRayTest, MaskChoosesWhatTheRaySees) {
  ahead->layer = GetParam().aheadLayer;
  MakeBox("Far", {0, 0.5f, 20}, {2, 2, 2});
  auto hit = Physics::Raycast({0, 1, 0}, Vec3::forward, 100, GetParam().mask);
  EXPECT_EQ(hit ? hit->collider->name() : "", GetParam().expected);
}

// Masks hold bits, not layer numbers: layer 9 needs 1 << 9 = 512. An empty mask matches no layer
// at all, so it does not mean "no filter".
INSTANTIATE_TEST_SUITE_P(
    Masks, LayerMaskRayTest,
    ::testing::Values(MaskCase{"DefaultSeesBoth", 0, Physics::DEFAULT_RAYCAST_LAYERS, "Ahead"},
                      MaskCase{"CarOnlySeesCar", 9, 1 << 9, "Ahead"},
                      MaskCase{"DefaultOnlySkipsCar", 9, 1 << 0, "Far"},
                      MaskCase{"IgnoreRaycastIsSkippedByDefault", LayerMask::IGNORE_RAYCAST_LAYER,
                               Physics::DEFAULT_RAYCAST_LAYERS, "Far"},
                      MaskCase{"AllLayersSeeIgnoreRaycast", LayerMask::IGNORE_RAYCAST_LAYER, Physics::ALL_LAYERS,
                               "Ahead"},
                      MaskCase{"EmptyMaskSeesNothing", 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RaycastTest, TriggersAreSkippedUnlessAskedFor) {
  TestRuntime rt;
  MakeBox("Zone", {0, 0, 5}, {2, 2, 2})->GetComponent<BoxCollider>()->isTrigger = true;
  MakeBox("Wall", {0, 0, 10}, {2, 2, 2});
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vec3::forward)->collider->name(), "Wall");
  // The trigger setting is the last argument, so the length and mask have to be spelled out.
  // Zone's near face is at 5 - 1 = 4.
  auto hit = Physics::Raycast({0, 0, 0}, Vec3::forward, INFINITY, Physics::DEFAULT_RAYCAST_LAYERS,
                              QueryTriggerInteraction::Collide);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Zone");
  EXPECT_NEAR(hit->distance, 4, 1e-3f);
}

// The boxes are created as C, A, B, so the result must really be sorted. The direction has length
// 3, yet C's distance is 30 - 1 = 29: distances are in world units whatever the direction's
// length. Side covers x from 4 to 6 and is missed.
TEST(RaycastTest, RaycastAllListsEachColliderOnceNearestFirst) {
  TestRuntime rt;
  MakeBox("C", {0, 0, 30}, {2, 2, 2});
  MakeBox("A", {0, 0, 10}, {2, 2, 2});
  MakeBox("B", {0, 0, 20}, {2, 2, 2});
  MakeBox("Side", {5, 0, 20}, {2, 2, 2});
  auto hits = Physics::RaycastAll({0, 0, 0}, {0, 0, 3});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->name(), "A");
  EXPECT_EQ(hits[1].collider->name(), "B");
  EXPECT_EQ(hits[2].collider->name(), "C");
  EXPECT_NEAR(hits[2].distance, 29, 1e-3f);
}

// The box stands right ahead, so each miss is due to the bad direction or length and not to an
// empty scene.
TEST(RaycastTest, BadRaysHitNothing) {
  TestRuntime rt;
  MakeBox("A", {0, 0, 10}, {2, 2, 2});
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, NAN}));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward, -1));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward, 0));
}

// The floor's top is at -0.5 + 0.5 = 0. From a height of 30 the ray falls 30 while going 150 along
// z, so it lands at -60 + 150 = 90, roughly 153 units away and well within the floor's half length
// of 200.
TEST(RaycastTest, CameraRayWithoutLengthHitsAFarFloorPrecisely) {
  TestRuntime rt;
  MakeBox("Floor", {0, -0.5f, 0}, {400, 1, 400});
  auto hit = Physics::Raycast({0, 30, -60}, glm::normalize(Vector3(0, -30, 150)));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 0, 1e-3f);
  EXPECT_NEAR(hit->point.z, 90, 1e-2f);
  EXPECT_NEAR(hit->normal.y, 1, 1e-3f);
}

// The parent's scale acts on both place and size: local z 5 becomes 10 and the side 1 becomes 2,
// so the near face is at 9. At scale 1 it is 5 - 0.5 = 4.5.
TEST(RaycastTest, ScaledParentScalesTheCollider) {
  TestRuntime rt;
  GameObject* hoop = GameObject::Create("Hoop");
  hoop->transform()->localScale = {2, 2, 2};
  GameObject* ring = MakeBox("Ring", {0, 0, 10}, {1, 1, 1}, hoop);
  ring->transform()->localPosition = {0, 0, 5};
  auto hit = Physics::Raycast({0, 0, 0}, Vec3::forward);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9, 1e-3f);
  // Scaled at run time (the hoop's growth): taken up at the next frame's first query.
  hoop->transform()->localScale = {1, 1, 1};
  rt.Step();
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vec3::forward)->distance, 4.5f, 1e-3f);
}

TEST(RaycastTest, StaticColliderMovedByItsTransformIsFoundAtItsNewPlace) {
  TestRuntime rt;
  GameObject* tile = MakeBox("Tile", {0, 0, 10}, {2, 2, 2});
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vec3::forward));
  tile->transform()->SetPosition({10, 0, 10});
  // Both ways of publishing a move are covered: a frame step here, and an explicit SyncTransforms
  // with no step further down.
  rt.Step();
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vec3::forward));
  tile->transform()->SetPosition({0, 0, 4});
  Physics::SyncTransforms();
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vec3::forward)->distance, 3, 1e-3f);
}

// No step runs between the changes and the queries, so switching must take effect at once. The
// collider is enabled again before its object is switched off, which tests the two switches
// separately.
TEST(RaycastTest, SwitchedOffColliderIsNotHit) {
  TestRuntime rt;
  GameObject* a = MakeBox("A", {0, 0, 10}, {2, 2, 2});
  MakeBox("B", {0, 0, 20}, {2, 2, 2});
  a->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vec3::forward)->collider->name(), "B");
  a->GetComponent<BoxCollider>()->SetEnabled(true);
  a->SetActive(false);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vec3::forward)->collider->name(), "B");
  a->SetActive(true);
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vec3::forward)->collider->name(), "A");
}

// With a body on the parent, rigidbody and transform come from the parent while collider still
// names the child. The heights separate the boxes: Bumper covers y from -0.5 to 0.5 and Roof from
// 0.5 to 1.5, so the ray at y = 1 passes over Bumper.
TEST(RaycastTest, HitOnAChildColliderReportsItsRigidbody) {
  TestRuntime rt;
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 0, 10});
  auto* body = car->AddComponent<Rigidbody>();
  body->isKinematic = true;
  MakeBox("Bumper", {0, 0, 8}, {2, 1, 1}, car);
  MakeBox("Roof", {0, 1, 10}, {2, 1, 3}, car);
  auto hit = Physics::Raycast({0, 0, 0}, Vec3::forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Bumper");
  EXPECT_EQ(hit->rigidbody, body);
  EXPECT_EQ(hit->transform, car->transform());
  EXPECT_EQ(Physics::Raycast({0, 1, 0}, Vec3::forward)->collider->name(), "Roof");
}

TEST(RaycastTest, ShapesAreHitOnTheirSurfaces) {
  TestRuntime rt;
  GameObject* sphere = GameObject::Create("Sphere");
  sphere->transform()->SetPosition({0, 0, 10});
  sphere->AddComponent<SphereCollider>()->radius = 1;
  GameObject* capsule = GameObject::Create("Capsule");
  capsule->transform()->SetPosition({5, 0, 10});
  auto* c = capsule->AddComponent<CapsuleCollider>();
  c->radius = 0.5f;
  c->height = 4;
  c->direction = CapsuleCollider::X_AXIS;
  GameObject* hull = GameObject::Create("Hull");
  hull->transform()->SetPosition({-5, 0, 10});
  hull->AddComponent<MeshCollider>()->SetVertices({{-1, -1, -1}, {1, -1, -1}, {0, 1, -1}, {0, 0, 1}});

  // Near face of the unit sphere: 10 - 1 = 9.
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vec3::forward)->distance, 9, 1e-3f);
  // The capsule lies along x: its end cap reaches 2 from its centre.
  EXPECT_NEAR(Physics::Raycast({0, 0, 10}, Vec3::right)->distance, 3, 1e-3f);
  // Dropped from y = 3 onto the capsule's side, at its radius of 0.5 above the axis: 3 - 0.5 =
  // 2.5.
  EXPECT_NEAR(Physics::Raycast({5, 3, 10}, Vec3::down)->distance, 2.5f, 1e-3f);
  // The hull's back face is at z = 9; its margin adds about 1 cm.
  EXPECT_NEAR(Physics::Raycast({-5, 0, 0}, Vec3::forward)->distance, 9, 0.02f);
}

TEST(RaycastTest, EmptyMeshColliderWarnsAndCollidesWithNothing) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Gold");
  g->AddComponent<MeshCollider>();
  MakeBox("Wall", {0, 0, 10}, {2, 2, 2});
  // The ray runs through Gold's own position before reaching the wall, so a collider left there by
  // mistake would be noticed.
  EXPECT_EQ(Physics::Raycast({0, 0, -5}, Vec3::forward)->collider->name(), "Wall");
  EXPECT_TRUE(rt.LogContains("has no vertices"));
}

TEST(SphereCastTest, FindsTheFirstColliderTheSphereTouches) {
  TestRuntime rt;
  MakeBox("Near", {1.2f, 0, 10}, {1, 1, 1});  // a ray misses it, a sphere of 0.8 does not
  MakeBox("Far", {0, 0, 20}, {1, 1, 1});
  EXPECT_EQ(Physics::Raycast({0, 0, 0}, Vec3::forward)->collider->name(), "Far");
  // Near's side is 0.7 from the path, less than the radius of 0.8. The sphere touches its front
  // edge at 9.5 - sqrt(0.64 - 0.49), about 9.11, which explains the bounds of 9 and 9.5. A cast of
  // length 5 stops well before that.
  auto hit = Physics::SphereCast({0, 0, 0}, 0.8f, Vec3::forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Near");
  EXPECT_GT(hit->distance, 9.0f);
  EXPECT_LT(hit->distance, 9.5f);
  EXPECT_FALSE(Physics::SphereCast({0, 0, 0}, 0.8f, Vec3::forward, 5));
}

// The three boxes overlap the starting sphere in different ways: Around encloses its centre, Ahead
// reaches to 0.3 in front of it, and Grazed has its nearest edge sqrt(0.09 + 0.09) = 0.42 away,
// inside the radius of 0.5. All must be skipped so that Wall is the first hit.
TEST(SphereCastTest, SkipsWhatItOverlapsAtTheStart) {
  TestRuntime rt;
  MakeBox("Around", {0, 0, 0}, {1, 1, 1});
  MakeBox("Grazed", {0, 0.8f, 0.8f}, {1, 1, 1});
  MakeBox("Ahead", {0, 0, 0.8f}, {1, 0.2f, 1});
  MakeBox("Wall", {0, 0, 10}, {1, 1, 1});
  auto hit = Physics::SphereCast({0, 0, 0}, 0.5f, Vec3::forward);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Wall");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Self stays at the world origin, so the offset also serves directly as the ray's origin.
struct InsideCase {
  const char* name;
  ColliderShape::Kind kind;
  Vector3 originOffset;  // from the shape's centre
};

class RayFromInsideTest : public ::testing::TestWithParam<InsideCase> {};

TEST_P(RayFromInsideTest, DoesNotHitTheShapeItStartsIn) {
  TestRuntime rt;
  GameObject* self = GameObject::Create("Self");
  // There is no default branch: a new kind used in the table needs its own case, or Self would
  // have no collider and the test would pass without checking anything.
  switch (GetParam().kind) {
    case ColliderShape::Kind::Box:
      self->AddComponent<BoxCollider>()->size = {2, 2, 2};
      break;
    case ColliderShape::Kind::Sphere:
      self->AddComponent<SphereCollider>()->radius = 1;
      break;
    case ColliderShape::Kind::Capsule:
      self->AddComponent<CapsuleCollider>()->radius = 1;
      break;
    case ColliderShape::Kind::ConvexMesh:
      // The eight corners form a cube of side 2, the same extent as the box case.
      self->AddComponent<MeshCollider>()->SetVertices(
          {{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
      break;
  }
  self->AddComponent<Rigidbody>()->isKinematic = true;
  testing::MakeBox("Wall", {0, 0, 10}, {6, 6, 2});
  // The slanted ray drifts sideways by about 0.45 on its way to the wall's face at z = 9, which
  // the 6 by 6 wall easily covers. It catches errors that a ray along an axis could miss.
  for (Vector3 dir : {Vec3::forward, glm::normalize(Vector3(0.05f, 0.02f, 1))}) {
    auto hit = Physics::Raycast(GetParam().originOffset, dir, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->name(), "Wall");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RayFromInsideTest,
    ::testing::Values(InsideCase{"BoxCentre", ColliderShape::Kind::Box, {0, 0, 0}},
                      InsideCase{"BoxNearBackFace", ColliderShape::Kind::Box, {0, 0, -0.99f}},
                      InsideCase{"BoxNearFrontFace", ColliderShape::Kind::Box, {0.5f, 0.5f, 0.99f}},
                      InsideCase{"SphereCentre", ColliderShape::Kind::Sphere, {0, 0, 0}},
                      InsideCase{"SphereNearEdge", ColliderShape::Kind::Sphere, {0, 0.9f, -0.3f}},
                      InsideCase{"CapsuleCentre", ColliderShape::Kind::Capsule, {0, 0, 0}},
                      InsideCase{"CapsuleInCap", ColliderShape::Kind::Capsule, {0, 0.9f, 0.5f}},
                      InsideCase{"HullCentre", ColliderShape::Kind::ConvexMesh, {0, 0, 0}},
                      InsideCase{"HullNearFace", ColliderShape::Kind::ConvexMesh, {0, 0, 0.99f}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
