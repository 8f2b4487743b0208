/*
 * Drives one agent through whole frames and checks its path, speed, turning and stops.
 * SetDestination plans at once, and the frames that follow move the transform until the path is
 * used up, so the tests alternate between giving orders and stepping time. Planning happens in x
 * and z, with the agent keeping its own height. Tests that add no rectangles walk on an unbounded
 * plane.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_area.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Members are initialised in declaration order: the runtime has to exist before the object and its
// agent are created.
class NavMeshAgentTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  GameObject* walker = GameObject::Create("Player");
  NavMeshAgent* agent = walker->AddComponent<NavMeshAgent>();
  Transform* t = walker->transform();
  NavMeshArea& area = NavMeshArea::Current();
};

TEST_F(NavMeshAgentTest, ReachesTheDestinationAndStopsWithinStoppingDistance) {
  t->SetPosition({0, 1.5f, 0});
  agent->speed = 4;
  agent->stoppingDistance = 0.5f;
  ASSERT_TRUE(agent->SetDestination({10, 0, 0}));
  EXPECT_TRUE(agent->hasPath());
  EXPECT_FALSE(agent->pathPending());
  EXPECT_NEAR(agent->remainingDistance(), 10, 1e-4);
  rt.Step(5);
  EXPECT_GT(glm::length(agent->velocity()), 0);
  ASSERT_TRUE(rt.RunUntil([&] { return !agent->hasPath(); }, 10));
  const float left = 10 - t->position().x;
  EXPECT_LE(left, 0.5f + 1e-3f);
  EXPECT_GE(left, 0.5f - 0.05f);  // it brakes in time instead of running on
  EXPECT_FLOAT_EQ(t->position().y, 1.5f);
  EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
  // The requested y of 0 is replaced by the height the agent already has.
  EXPECT_EQ(agent->destination(), Vector3(10, 1.5f, 0));
  rt.Step(10);
  EXPECT_LE(10 - t->position().x, 0.5f + 1e-3f);
}

TEST_F(NavMeshAgentTest, AccelerationLimitsSpeed) {
  agent->speed = 10;
  agent->acceleration = 2;
  agent->SetDestination({1000, 0, 0});
  rt.Advance(1);
  // Speed is acceleration times time, 2 * 1 = 2.
  EXPECT_NEAR(glm::length(agent->velocity()), 2, 0.05);
  EXPECT_NEAR(t->position().x, 1, 0.05);  // half a t squared
  // Full speed takes 5 s and 25 units, the other 6 s add 60, so the agent is still far from 1000
  // and not yet braking.
  rt.Advance(10);
  EXPECT_NEAR(glm::length(agent->velocity()), 10, 1e-3);  // capped by speed
}

TEST_F(NavMeshAgentTest, AnUnreachableDestinationStopsTheAgent) {
  area.AddWalkable({-2, -2, 4, 4});
  // The two squares cover x from -2 to 2 and from 6 to 10, leaving a gap no path can cross.
  area.AddWalkable({6, -2, 4, 4});
  agent->SetDestination({1.5f, 0, 0});
  rt.Step(10);
  const Vector3 at = t->position();
  // A refused order also drops the earlier path, so the agent does not walk on toward its old
  // goal.
  EXPECT_FALSE(agent->SetDestination({8, 0, 0}));
  EXPECT_FALSE(agent->hasPath());
  EXPECT_EQ(agent->velocity(), Vector3(0, 0, 0));
  rt.Step(30);
  EXPECT_EQ(t->position(), at);
}

TEST_F(NavMeshAgentTest, ADestinationOffTheGroundBecomesItsNearestPoint) {
  area.AddWalkable({-5, -5, 10, 10});
  // The ground ends at x = 5, so (20, 1) is pulled in to (5, 1).
  ASSERT_TRUE(agent->SetDestination({20, 0, 1}));
  EXPECT_NEAR(agent->destination().x, 5, 0.01);
  EXPECT_NEAR(agent->destination().z, 1, 0.01);
  ASSERT_TRUE(rt.RunUntil([&] { return !agent->hasPath(); }, 10));
  EXPECT_NEAR(t->position().x, 5, 0.01);
}

TEST_F(NavMeshAgentTest, WalksAroundABlockWithoutEnteringIt) {
  area.AddBlocked({2, -3, 1, 6});
  ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
  EXPECT_GT(agent->pathCorners().size(), 1u);
  bool entered = false;
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        const Vector3 p = t->position();
        // The margin of 0.01 lets the agent slide along the block's edge without counting as
        // inside.
        entered = entered || (p.x > 2.01f && p.x < 2.99f && p.z > -2.99f && p.z < 2.99f);
        return !agent->hasPath();
      },
      20));
  EXPECT_FALSE(entered);
  EXPECT_NEAR(t->position().x, 5, 0.01);
  EXPECT_NEAR(t->position().z, 0, 0.01);
}

TEST_F(NavMeshAgentTest, TurnsTowardItsMotionAtAngularSpeed) {
  agent->angularSpeed = 90;
  agent->acceleration = 0;
  agent->speed = 1;
  agent->SetDestination({100, 0, 0});
  rt.Advance(0.5);
  EXPECT_NEAR(Quat::Angle(t->rotation(), Quat::identity), 45, 2);
  // After 1.1 s the rate would allow 99 degrees, but the turn ends at 90, facing along x.
  rt.Advance(0.6);
  EXPECT_NEAR(Quat::Angle(t->rotation(), Quat::Euler(0, 90, 0)), 0, 0.1);
}

TEST_F(NavMeshAgentTest, WarpTeleportsAndTheAgentStaysThere) {
  agent->SetDestination({10, 0, 0});
  rt.Step(10);
  walker->SetActive(false);
  walker->SetActive(true);
  // Unlike SetDestination, Warp takes the given height as it is.
  EXPECT_TRUE(agent->Warp({-3, 2, 4}));
  EXPECT_EQ(t->position(), Vector3(-3, 2, 4));
  EXPECT_FALSE(agent->hasPath());
  rt.Step(10);
  EXPECT_EQ(t->position(), Vector3(-3, 2, 4));
  ASSERT_TRUE(agent->SetDestination({-3, 0, 6}));  // and walks on from there
  rt.Step(10);
  EXPECT_GT(t->position().z, 4);
}

TEST_F(NavMeshAgentTest, IsStoppedDisabledAndTimeScaleZeroHoldTheAgent) {
  agent->SetDestination({10, 0, 0});
  rt.Step(10);
  const float x = t->position().x;
  agent->isStopped = true;
  rt.Step(10);
  EXPECT_EQ(t->position().x, x);
  EXPECT_TRUE(agent->hasPath());
  agent->isStopped = false;
  Time::SetTimeScale(0);
  rt.Step(10);
  EXPECT_EQ(t->position().x, x);
  // Time must run again, or the standstill below would prove nothing about disabling.
  Time::SetTimeScale(1);
  agent->SetEnabled(false);
  // Disabling drops the path, whereas isStopped above kept it.
  EXPECT_FALSE(agent->hasPath());
  rt.Step(10);
  EXPECT_EQ(t->position().x, x);
}

}  // namespace
}  // namespace engine
