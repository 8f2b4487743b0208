/*
 * Checks how a Rigidbody moves under gravity, forces, limits, constraints and direct placement. A
 * test makes its TestRuntime first, builds objects, sets forces or velocities, runs frames through
 * Step and then compares body and transform with values worked out by hand. At normal time scale
 * each frame is one physics step of 0.02 s, so 50 steps make one second. Gravity, layer rules and
 * the time scale are reached through static calls rather than through the objects under test.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"
#include "tests/engine/physics/physics_test_util.h"

namespace engine {
namespace {

using testing::MakeBall;
using testing::MakeBox;

using testing::OneStepPerFrame;

TEST(RigidbodyTest, FallsUnderGravityAndWritesItsPoseBack) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 100, 0}, 0.5f);
  auto* body = ball->GetComponent<Rigidbody>();
  rt.Step(50);  // one second
  EXPECT_NEAR(body->velocity.y, -9.81f, 0.01f);
  // Stepwise integration misses the exact parabola by a little: with velocity updated first, the
  // fall is 9.81 * 0.0004 * 1275 = 5.003 instead of 4.905. The tolerance of 0.15 covers that gap
  // of about 0.1.
  EXPECT_NEAR(ball->transform()->position().y, 100 - 0.5f * 9.81f, 0.15f);
  EXPECT_EQ(body->position(), ball->transform()->position());
}

TEST(RigidbodyTest, GravityCanBeChangedAndIgnored) {
  TestRuntime rt(OneStepPerFrame());
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  Physics::SetGravity({0, -40, 0});
  GameObject* car = MakeBall("Car", {0, 100, 0}, 0.5f);
  GameObject* balloon = MakeBall("Balloon", {5, 100, 0}, 0.5f);
  balloon->GetComponent<Rigidbody>()->useGravity = false;
  rt.Step(25);
  // 25 steps are 0.5 s, and 0.5 * -40 gives -20. The balloon must keep its height exactly, so it
  // is compared without a tolerance.
  EXPECT_NEAR(car->GetComponent<Rigidbody>()->velocity.y, -20.0f, 0.01f);
  EXPECT_EQ(balloon->transform()->position().y, 100);
  Physics::SetGravity({0, -9.81f, 0});
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  Vector3 amount;
  float mass;
  Vector3 velocityAfter;  // after one 0.02 s step
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

// Gravity is off so that the applied force is the only source of velocity. The second step adds no
// force: one that stayed on the body would take the Force case from 1 to 2.
TEST_P(ForceModeTest, ChangesVelocityByTheModesRule) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 0, 0}, 0.5f, GetParam().mass);
  auto* body = ball->GetComponent<Rigidbody>();
  body->useGravity = false;
  body->AddForce(GetParam().amount, GetParam().mode);
  rt.Step();
  EXPECT_NEAR(body->velocity.x, GetParam().velocityAfter.x, 1e-4f);
  EXPECT_NEAR(body->velocity.z, GetParam().velocityAfter.z, 1e-4f);
  rt.Step();
  EXPECT_NEAR(body->velocity.x, GetParam().velocityAfter.x, 1e-4f) << "applied once";
}

// Force scales with time and mass: 100 * 0.02 / 2 = 1. Acceleration leaves out the mass: 100 *
// 0.02 = 2. Impulse leaves out the time: 40 / 4 = 10 and 10 / 4 = 2.5. VelocityChange leaves out
// both, so 3 stays 3 despite the mass of 4.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{"Force", ForceMode::Force, {100, 0, 0}, 2, {1, 0, 0}},
                                           ForceCase{"Acceleration", ForceMode::Acceleration, {100, 0, 0}, 2, {2, 0, 0}},
                                           ForceCase{"Impulse", ForceMode::Impulse, {40, 0, 10}, 4, {10, 0, 2.5f}},
                                           ForceCase{"VelocityChange", ForceMode::VelocityChange, {3, 0, 0}, 4, {3, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RigidbodyTest, RelativeForceTurnsWithTheBody) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  ball->transform()->SetRotation(Quat::Euler(0, 90, 0));
  auto* body = ball->GetComponent<Rigidbody>();
  body->useGravity = false;
  // The body is turned 90 degrees about y, so its own forward points along world +x. A force
  // wrongly taken in world space would show up in z instead.
  body->AddRelativeForce(Vec3::forward, ForceMode::VelocityChange);
  rt.Step();
  EXPECT_NEAR(body->velocity.x, 1, 1e-4f);
  EXPECT_NEAR(body->velocity.z, 0, 1e-4f);
}

TEST(RigidbodyTest, TorqueSpinsUpToTheAngularLimit) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 0, 0}, 0.12f, 0.6f);
  auto* body = ball->GetComponent<Rigidbody>();
  body->useGravity = false;
  // For a solid sphere the inertia is 0.4 * 0.6 * 0.12 * 0.12, about 0.0035, so this impulse asks
  // for some 13000 rad/s and must be cut to the limit.
  body->AddTorque({45, 0, 0}, ForceMode::Impulse);
  rt.Step();
  EXPECT_NEAR(glm::length(body->angularVelocity), 7.0f, 1e-3f) << "the default limit";
  body->maxAngularVelocity = 25;
  // The limit applies to the length of the vector, not to each axis: this one is about 35.4 long
  // although no component exceeds 25.
  body->angularVelocity = {25, -25, 0};
  rt.Step();
  EXPECT_NEAR(glm::length(body->angularVelocity), 25.0f, 1e-3f);
}

TEST(RigidbodyTest, ConstraintsFreezeAxes) {
  TestRuntime rt(OneStepPerFrame());
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  // The box starts with its underside 0.5 above the floor and falls only about 0.2 in the first
  // ten steps, so floor contact plays no part in the checks on x, z and rotation.
  GameObject* car = MakeBox("Car", {0, 1, 0}, {1, 1, 2});
  auto* body = car->AddComponent<Rigidbody>();
  body->constraints = RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionX;
  // Velocity is given on a frozen axis and on a free one: x must not move at all, while z covers
  // about 3 * 0.2 = 0.6.
  body->velocity = {5, 0, 3};
  body->AddTorque({0, 100, 0}, ForceMode::Impulse);
  rt.Step(10);
  EXPECT_EQ(car->transform()->position().x, 0);
  EXPECT_GT(car->transform()->position().z, 0.3f);
  EXPECT_LT(Quat::Angle(car->transform()->rotation(), Quat::identity), 1e-3f);
  // Cleared (the crash): the body may tumble again.
  body->constraints = RigidbodyConstraints::None;
  // A fresh impulse is given because the first one was applied while rotation was frozen.
  body->AddTorque({0, 100, 0}, ForceMode::Impulse);
  rt.Step(5);
  EXPECT_GT(Quat::Angle(car->transform()->rotation(), Quat::identity), 1.0f);
}

TEST(RigidbodyTest, TimeScaleZeroStopsTheSimulation) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 10, 0}, 0.5f);
  auto* body = ball->GetComponent<Rigidbody>();
  body->velocity = {1, 0, 0};
  Time::SetTimeScale(0);
  // A hundred frames pass without simulated time, so position and velocity must be untouched to
  // the last bit, gravity included.
  rt.Step(100);
  EXPECT_EQ(ball->transform()->position(), Vector3(0, 10, 0));
  EXPECT_EQ(body->velocity, Vector3(1, 0, 0));
  Time::SetTimeScale(1);
  // With the scale back at 1 the kept velocity carries the ball along x, and gravity acts again.
  rt.Step(5);
  EXPECT_LT(ball->transform()->position().y, 10);
  EXPECT_GT(ball->transform()->position().x, 0);
}

TEST(RigidbodyTest, StepsFollowScaledTime) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 0, 0}, 0.5f);
  auto* body = ball->GetComponent<Rigidbody>();
  body->useGravity = false;
  body->velocity = {1, 0, 0};
  Time::SetTimeScale(0.5f);
  rt.Step(100);  // 2 s of real time, 1 s of scaled time
  // The tolerance is just over one step of travel, 1 * 0.02, so the count of steps may be off by
  // one at the end.
  EXPECT_NEAR(ball->transform()->position().x, 1.0f, 0.021f);
}

TEST(RigidbodyTest, KinematicBodyFollowsItsTransformAndPushesDynamicOnes) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* pusher = MakeBox("Pusher", {0, 0, 0}, {1, 1, 1});
  auto* k = pusher->AddComponent<Rigidbody>();
  k->isKinematic = true;
  GameObject* crate = MakeBox("Crate", {2, 0, 0}, {1, 1, 1});
  crate->AddComponent<Rigidbody>()->useGravity = false;
  for (int i = 1; i <= 50; ++i) {
    // The pusher is moved only through its transform. Its face reaches the crate when its centre
    // is at x = 1, at i = 20, and the remaining moves push the crate along.
    pusher->transform()->localPosition = {0.05f * i, 0, 0};
    rt.Step();
    ASSERT_EQ(pusher->transform()->localPosition, Vector3(0.05f * i, 0, 0)) << "physics never moves it";
  }
  // The pusher ends at 2.5 with its face at 3.0, so a crate that is merely touched has its centre
  // near 3.5. The bound of 2.9 leaves room for some overlap.
  EXPECT_GT(crate->transform()->position().x, 2.9f) << "pushed ahead of the pusher";
  // Each move of 0.05 in a step of 0.02 s amounts to 2.5 units per second.
  EXPECT_NEAR(k->velocity.x, 2.5f, 0.01f) << "its velocity follows the moves";
  // A query finds the kinematic body where its transform is.
  auto hit = Physics::Raycast({0.05f * 50, 5, 0}, Vec3::down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->name(), "Pusher");
}

TEST(RigidbodyTest, MovePositionMovesKinematicAndDynamicBodies) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* traffic = MakeBox("Traffic", {0, 0, 0}, {1, 1, 2});
  auto* dynamicBody = traffic->AddComponent<Rigidbody>();
  dynamicBody->useGravity = false;
  GameObject* platform = MakeBox("Platform", {5, 0, 0}, {1, 1, 1});
  auto* kinematicBody = platform->AddComponent<Rigidbody>();
  kinematicBody->isKinematic = true;
  for (int i = 1; i <= 10; ++i) {
    // The target builds on the position read back from the body, so a move that did not land would
    // leave the sum short of 10 * 0.4 = 4.
    dynamicBody->MovePosition(dynamicBody->position() + Vector3(0, 0, 0.4f));
    // The kinematic body gets absolute targets instead, ending at z = 0.2 * 10 = 2 and at 9 * 10 =
    // 90 degrees.
    kinematicBody->MovePosition({5, 0, 0.2f * i});
    kinematicBody->MoveRotation(Quat::Euler(0, 9.0f * i, 0));
    rt.Step();
  }
  EXPECT_NEAR(traffic->transform()->position().z, 4.0f, 1e-4f);
  EXPECT_EQ(dynamicBody->velocity, Vector3(0)) << "a dynamic body is placed, not launched";
  EXPECT_NEAR(platform->transform()->position().z, 2.0f, 1e-4f);
  EXPECT_NEAR(platform->transform()->eulerAngles().y, 90.0f, 1e-2f);
}

TEST(RigidbodyTest, TransformMovedByCodeTeleportsADynamicBody) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* car = MakeBall("Car", {0, 0, 0}, 0.5f);
  auto* body = car->GetComponent<Rigidbody>();
  body->useGravity = false;
  body->velocity = {0, 0, 10};
  rt.Step();
  // The current z is passed back in, so only x jumps. Each step adds 10 * 0.02 = 0.2 in z, which
  // makes 0.4 after two steps, and the jump must not leak into the velocity.
  car->transform()->SetPosition({4, 0, car->transform()->position().z});  // a lane change
  rt.Step();
  EXPECT_EQ(car->transform()->position().x, 4);
  EXPECT_NEAR(car->transform()->position().z, 0.4f, 1e-4f);
  EXPECT_EQ(body->velocity, Vector3(0, 0, 10));
}

TEST(RigidbodyTest, KinematicSwitchedToDynamicStartsFalling) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* ball = MakeBall("Ball", {0, 5, 0}, 0.12f);
  auto* body = ball->GetComponent<Rigidbody>();
  body->isKinematic = true;
  rt.Step(10);
  EXPECT_EQ(ball->transform()->position().y, 5);
  body->isKinematic = false;
  // Both velocities are cleared so that the next step shows only the force and gravity.
  body->velocity = body->angularVelocity = Vector3(0);
  body->AddForce({0, 0, 500});  // once, spread over the step
  rt.Step();
  // 500 * 0.02 s at a mass of 1 gives 10.
  EXPECT_NEAR(body->velocity.z, 10, 1e-3f);
  EXPECT_LT(body->velocity.y, 0);
}

TEST(RigidbodyTest, SleepsWhenStillAndWakesWhenTouched) {
  TestRuntime rt(OneStepPerFrame());
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  // The crate is placed exactly on the floor's top at y = 0, so it has no drop to settle from.
  GameObject* crate = MakeBox("Crate", {0, 0.5f, 0}, {1, 1, 1});
  auto* body = crate->AddComponent<Rigidbody>();
  rt.Advance(4);
  EXPECT_TRUE(body->IsSleeping());
  // Writing the velocity field is enough to wake the body by the next step; no WakeUp call is
  // needed.
  body->velocity = {0, 3, 0};
  rt.Step();
  EXPECT_FALSE(body->IsSleeping());
  EXPECT_GT(crate->transform()->position().y, 0.5f);
  // Sleep acts at once, without a step, and clears the velocity set above.
  body->Sleep();
  EXPECT_TRUE(body->IsSleeping());
  EXPECT_EQ(body->velocity, Vector3(0));
  body->WakeUp();
  EXPECT_FALSE(body->IsSleeping());
}

TEST(RigidbodyTest, CenterOfMassFollowsTheColliders) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* car = GameObject::Create("Car");
  auto* body = car->AddComponent<Rigidbody>();
  body->useGravity = false;
  // Both boxes are children of the car, which has no collider of its own. Equal boxes at z = 1 and
  // z = -1 balance at the origin.
  MakeBox("Front", {0, 0, 1}, {1, 1, 1}, car);
  MakeBox("Back", {0, 0, -1}, {1, 1, 1}, car);
  rt.Step();
  EXPECT_NEAR(glm::length(body->centerOfMass()), 0, 1e-5f);
  DestroyImmediate(GameObject::Find("Back"));
  // With the back box gone only the one at z = 1 counts, so the recomputed centre moves there.
  body->ResetCenterOfMass();
  rt.Step();
  EXPECT_NEAR(body->centerOfMass().z, 1, 1e-5f);
  // Spinning about the centre of mass leaves that point in place.
  body->angularVelocity = {0, 3, 0};
  // Turning about the car's origin instead would be 3 * 0.4 = 1.2 rad and would swing the front
  // box to x of about 0.93.
  rt.Step(20);
  EXPECT_NEAR(GameObject::Find("Front")->transform()->position().z, 1, 1e-3f);
  EXPECT_NEAR(GameObject::Find("Front")->transform()->position().x, 0, 1e-3f);
}

TEST(RigidbodyTest, CopiesOfAPooledBallSimulateOnTheirOwn) {
  TestRuntime rt(OneStepPerFrame());
  GameObject* pool = GameObject::Create("Pool");
  GameObject* tmpl = MakeBall("Ball", {0, 10, 0}, 0.12f);
  tmpl->tag = "Ball";
  tmpl->GetComponent<SphereCollider>()->material.bounciness = 0.8f;
  // The template is switched off before it is copied, so the copies start inactive too and b can
  // be placed before it joins the simulation.
  tmpl->SetActive(false);
  GameObject* a = Instantiate(tmpl, pool);
  GameObject* b = Instantiate(tmpl, pool);
  a->SetActive(true);
  b->transform()->SetPosition({5, 20, 0});
  b->SetActive(true);
  rt.Step(10);
  EXPECT_EQ(a->GetComponent<SphereCollider>()->material.bounciness, 0.8f);
  EXPECT_LT(a->transform()->position().y, 10);
  EXPECT_LT(b->transform()->position().y, 20);
  EXPECT_EQ(tmpl->transform()->position().y, 10);
  // The inactive template is not counted: only the two active copies are registered with the
  // world.
  EXPECT_EQ(rt.runtime().GetService<PhysicsWorld>().rigidbodies().size(), 2u);
}

TEST(RigidbodyTest, BallRestsOnAFloorOfAnotherLayerUnlessTheLayersIgnoreEachOther) {
  TestRuntime rt(OneStepPerFrame());
  MakeBox("Floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* ball = MakeBall("Ball", {0, 0.5f, 0}, 0.5f);
  ball->layer = 8;
  rt.Advance(0.5);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.02f);
  Physics::IgnoreLayerCollision(0, 8);
  // Asked with the layers swapped, because the rule holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(8, 0));
  rt.Advance(0.5);
  // The rule must also release a ball already resting on the floor. Free fall for 0.5 s is about
  // 1.2, which takes it from 0.5 to well below 0.
  EXPECT_LT(ball->transform()->position().y, 0);
  // A layer number out of range is reported in the log.
  Physics::IgnoreLayerCollision(40, 1);
  EXPECT_TRUE(rt.LogContains("outside 0-31"));
}

}  // namespace
}  // namespace engine
