/*
 * Checks collider geometry without relying on contact events: bounds computed from a bare shape,
 * bounds read from a live object, and mesh hulls probed by rays. The shape cases go through
 * ShapeBounds with a scale, a position and a turn, and the expected corners are worked out by
 * hand. The hull tests feed vertices to MeshCollider, including sets too flat or too few to
 * enclose any volume.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider_shape.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/physics/physics_test_util.h"

namespace engine {
namespace {

// One row of the bounds table: the scale applies to the shape first, then the rotation, then the
// shift to the common position.
struct BoundsCase {
  const char* name;
  ColliderShape shape;
  Vector3 scale;
  Quaternion rotation;
  Vector3 min, max;  // placed at (10, 0, 0)
};

ColliderShape Box(Vector3 size, Vector3 center = Vector3(0)) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.size = size;
  s.center = center;
  return s;
}
ColliderShape Sphere(float r) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Sphere;
  s.radius = r;
  return s;
}
// Height is the full length including both round ends: height 4 along x reaches 2 to each side,
// from 8 to 12. Axis 0, 1 or 2 picks x, y or z.
ColliderShape Capsule(float r, float h, int axis) {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Capsule;
  s.radius = r;
  s.height = h;
  s.direction = axis;
  return s;
}

class BoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsTest, CoverTheScaledAndTurnedShape) {
  const BoundsCase& c = GetParam();
  Bounds b = ShapeBounds(c.shape.Scaled(c.scale), {10, 0, 0}, c.rotation);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(b.min()[i], c.min[i], 1e-4f) << "axis " << i;
    EXPECT_NEAR(b.max()[i], c.max[i], 1e-4f) << "axis " << i;
  }
}

// The offset box scaled by 2 has its centre at 10 + 2 and half a width of 1, hence 11 to 13, and
// the negative z scale still gives a positive extent. The cube turned by 45 degrees reaches half
// its diagonal, 1.41421. The sphere grows by its largest factor, 0.5 * 3 = 1.5. A capsule of
// height 1 and radius 1 cannot be shorter than its two caps, so it spans 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoundsTest,
    ::testing::Values(
        BoundsCase{"Box", Box({2, 4, 6}), {1, 1, 1}, Quat::identity, {9, -2, -3}, {11, 2, 3}},
        BoundsCase{"ScaledOffsetBox", Box({1, 1, 1}, {1, 0, 0}), {2, 3, -1}, Quat::identity, {11, -1.5f, -0.5f},
                   {13, 1.5f, 0.5f}},
        BoundsCase{"TurnedBox", Box({2, 2, 2}), {1, 1, 1}, Quat::Euler(0, 45, 0), {10 - 1.41421f, -1, -1.41421f},
                   {10 + 1.41421f, 1, 1.41421f}},
        BoundsCase{"SphereTakesTheLargestScale", Sphere(0.5f), {1, 3, 2}, Quat::identity, {8.5f, -1.5f, -1.5f},
                   {11.5f, 1.5f, 1.5f}},
        BoundsCase{"CapsuleAlongX", Capsule(0.5f, 4, 0), {1, 1, 1}, Quat::identity, {8, -0.5f, -0.5f}, {12, 0.5f, 0.5f}},
        BoundsCase{"CapsuleShorterThanItsWidthIsASphere", Capsule(1, 1, 1), {1, 1, 1}, Quat::identity, {9, -1, -1},
                   {11, 1, 1}},
        BoundsCase{"CapsuleTurnedUpright", Capsule(0.5f, 4, 2), {1, 1, 1}, Quat::Euler(90, 0, 0), {9.5f, -2, -0.5f},
                   {10.5f, 2, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColliderBoundsTest, FollowsTheObject) {
  TestRuntime rt;
  GameObject* g = testing::MakeBox("Crate", {1, 2, 3}, {2, 2, 2});
  g->transform()->localScale = {2, 1, 1};
  Bounds b = g->GetComponent<BoxCollider>()->bounds();
  EXPECT_EQ(b.center, Vector3(1, 2, 3));
  // Scaling x by 2 after creation doubles that side, 2 * 2 = 4, and the bounds show it without a
  // step.
  EXPECT_EQ(b.size(), Vector3(4, 2, 2));
}

struct HullCase {
  const char* name;
  std::vector<Vector3> vertices;
};

// Each case is a vertex set with no volume, from a single point to four equal ones.
class DegenerateHullTest : public ::testing::TestWithParam<HullCase> {};

TEST_P(DegenerateHullTest, IsHarmless) {
  TestRuntime rt({.frameSeconds = 0.02});
  GameObject* g = GameObject::Create("Gold");
  g->AddComponent<MeshCollider>()->SetVertices(GetParam().vertices);
  // As a trigger the hull cannot hold the ball up, so the fall below is expected for every vertex
  // set.
  g->GetComponent<MeshCollider>()->isTrigger = true;
  GameObject* ball = testing::MakeBall("Ball", {0, 1, 0}, 0.3f);
  // One second of falling covers nearly 5 units, far more than the ball's start height of 1.
  rt.Step(50);
  // The results are ignored: the point is that both queries return with such a hull in the world.
  Physics::RaycastAll({0, 5, 0}, Vec3::down);
  Physics::SphereCast({0, 5, 0}, 0.2f, Vec3::down);
  EXPECT_LT(ball->transform()->position().y, 0) << "fell through";
}

INSTANTIATE_TEST_SUITE_P(Inputs, DegenerateHullTest,
                         ::testing::Values(HullCase{"OnePoint", {{0, 0, 0}}}, HullCase{"Line", {{-1, 0, 0}, {1, 0, 0}}},
                                           HullCase{"FlatSquare", {{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}}},
                                           HullCase{"Repeated", {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MeshColliderTest, NewVerticesReshapeTheHull) {
  TestRuntime rt;
  GameObject* car = GameObject::Create("Car");
  car->transform()->SetPosition({0, 0, 10});
  auto* mesh = car->AddComponent<MeshCollider>();
  mesh->SetVertices({{-1, -1, -1}, {1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {-1, 1, 1}, {1, 1, 1}});
  // The cube's near face is at 10 - 1 = 9. The ray is cast without a step, so new vertices must
  // reach queries at once.
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vec3::forward)->distance, 9, 0.02f);
  auto longer = mesh->vertices();
  for (Vector3& v : longer) v.z *= 3;  // another car model
  mesh->SetVertices(longer);
  // Tripling z moves the near face to 10 - 3 = 7; a hull left over from the first call would still
  // answer 9.
  EXPECT_NEAR(Physics::Raycast({0, 0, 0}, Vec3::forward)->distance, 7, 0.02f);
}

}  // namespace
}  // namespace engine
