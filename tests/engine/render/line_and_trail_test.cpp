/*
 * Checks the two renderers that draw through a list of points. The line's points are set by hand,
 * with indexes checked against the count, while the trail gathers its own from the object's
 * movement as frames are stepped and drops them by age.
 */
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/line_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"

namespace engine {
namespace {

TEST(LineRendererTest, PointsAreSetWithinTheCountAndDrawnInWorldSpace) {
  TestRuntime rt;
  auto* line = GameObject::Create("Lightning")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(0, {0, 0, 0});
  line->SetPosition(2, {2, 1, 0});
  EXPECT_EQ(line->GetPosition(1), Vec3::zero);
  EXPECT_EQ(line->GetPosition(2), Vector3(2, 1, 0));
  // Index 3 is one past the end: the write is logged and ignored, and the count does not grow.
  line->SetPosition(3, {9, 9, 9});
  EXPECT_EQ(line->positionCount(), 3);
  EXPECT_TRUE(rt.LogContains("point 3 is outside its 3 points"));
  EXPECT_EQ(line->GetPosition(-1), Vec3::zero);

  line->transform()->SetPosition({10, 0, 0});
  EXPECT_EQ(line->WorldPositions()[2], Vector3(2, 1, 0)) << "world-space points ignore the transform";
  line->useWorldSpace = false;
  // Now the points are local to the object, so {2, 1, 0} moves by {10, 0, 0}.
  EXPECT_EQ(line->WorldPositions()[2], Vector3(12, 1, 0));
  EXPECT_EQ(line->bounds().max(), Vector3(12, 1, 0));
  line->SetPositionCount(-4);
  EXPECT_EQ(line->positionCount(), 0);
}

TEST(TrailRendererTest, RecordsThePathAndForgetsPointsOlderThanItsTime) {
  TestRuntime rt;
  GameObject* ball = GameObject::Create("Ball");
  auto* trail = ball->AddComponent<TrailRenderer>();
  trail->time = 0.25f;
  // Thirty frames last about 0.5 s, twice the trail's time, so the early points must have expired.
  // About 0.25 * 60 = 15 remain, and the last position is 29 * 0.5 = 14.5.
  for (int i = 0; i < 30; ++i) {
    ball->transform()->SetPosition({i * 0.5f, 0, 0});
    rt.Step();
  }
  ASSERT_GT(trail->positionCount(), 10);
  EXPECT_LE(trail->positionCount(), 17) << "a quarter second of 1/60 s frames";
  EXPECT_EQ(trail->GetPosition(trail->positionCount() - 1), Vector3(14.5f, 0, 0)) << "newest last";
  for (auto& p : trail->points()) EXPECT_LE(Time::time() - p.time, 0.25f + 1e-4f);

  const int before = trail->positionCount();
  // Only 0.02 away from the last point.
  ball->transform()->SetPosition({14.52f, 0, 0});
  rt.Step();
  EXPECT_LE(trail->positionCount(), before) << "moves shorter than minVertexDistance add nothing";

  trail->emitting = false;
  // Longer than the trail's 0.25 s, so with nothing new emitted all points run out.
  rt.Advance(0.3);
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = true;
  // The ball has not moved, yet an empty trail takes its position at once.
  rt.Step();
  EXPECT_EQ(trail->positionCount(), 1);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
}

}  // namespace
}  // namespace engine
