/*
 * Checks the flat ground that agents plan on: rectangles given as x, y, width and height, added as
 * walkable or blocked. The tests ask whether points are on the ground, which ground point is
 * nearest, and which corners a path takes. A path leaves out its start and ends with the goal.
 */
#include "engine/nav/nav_mesh_area.h"

#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

class NavMeshAreaTest : public ::testing::Test {
 protected:
  TestRuntime rt;
  NavMeshArea& area = NavMeshArea::Current();

  // Walks the path in small steps and checks every point is walkable.
  void ExpectOnGround(const Vector2& from, const std::vector<Vector2>& path) {
    Vector2 at = from;
    for (const Vector2& c : path) {
      // Fifty samples per leg catch a path that cuts through a block between two good corners.
      for (int i = 1; i <= 50; ++i) ASSERT_TRUE(area.IsWalkable(at + (c - at) * (i / 50.0f))) << at.x << "," << at.y;
      at = c;
    }
  }
};

TEST_F(NavMeshAreaTest, WithoutRectanglesTheWholePlaneIsWalkable) {
  EXPECT_TRUE(area.IsWalkable({1000, -1000}));
  auto path = area.FindPath({0, 0}, {5, 5});
  ASSERT_TRUE(path);
  EXPECT_EQ(*path, std::vector<Vector2>{Vector2(5, 5)});
}

TEST_F(NavMeshAreaTest, WalkableIsTheUnionMinusTheBlocked) {
  area.AddWalkable({0, 0, 10, 10});
  // This strip covers x 10 to 15 and y 0 to 2, so (12, 1) is on the ground and (12, 5) is not.
  area.AddWalkable({10, 0, 5, 2});
  area.AddBlocked({4, 4, 2, 2});
  struct Case {
    Vector2 p;
    bool walkable;
  } cases[] = {{{1, 1}, true}, {{12, 1}, true}, {{12, 5}, false}, {{5, 5}, false},
               {{4, 5}, true} /* on the obstacle's edge */, {{-1, 5}, false}};
  for (const Case& c : cases) EXPECT_EQ(area.IsWalkable(c.p), c.walkable) << c.p.x << "," << c.p.y;
}

TEST_F(NavMeshAreaTest, NearestWalkablePointOfPointsOffTheGround) {
  area.AddWalkable({0, 0, 10, 10});
  area.AddBlocked({4, 4, 2, 2});
  auto outside = area.NearestWalkable({15, 5});
  ASSERT_TRUE(outside);
  EXPECT_NEAR(outside->x, 10, 0.01);
  EXPECT_NEAR(outside->y, 5, 0.01);
  // The point is 0.5 from the block's right edge and at least 1 from the others, so it leaves at x
  // = 6.
  auto inBlock = area.NearestWalkable({5.5f, 5});
  ASSERT_TRUE(inBlock);
  EXPECT_NEAR(inBlock->x, 6, 0.01);
  EXPECT_NEAR(inBlock->y, 5, 0.01);
  area.AddBlocked({-1, -1, 12, 12});  // nothing left
  EXPECT_FALSE(area.NearestWalkable({5, 5}));
}

TEST_F(NavMeshAreaTest, PathGoesAroundAWall) {
  area.AddWalkable({0, 0, 10, 10});
  // The wall fills y 0 to 8, so the way leads by (4, 8) and (6, 8) before the goal.
  area.AddBlocked({4, 0, 2, 8});  // a wall with a gap at the top
  auto path = area.FindPath({1, 1}, {9, 1});
  ASSERT_TRUE(path);
  EXPECT_EQ(path->back(), Vector2(9, 1));
  EXPECT_EQ(path->size(), 3u);  // over the two top corners of the wall
  ExpectOnGround({1, 1}, *path);
}

TEST_F(NavMeshAreaTest, PathStaysInsideAnLShapedGround) {
  area.AddWalkable({0, 0, 10, 2});
  area.AddWalkable({8, 0, 2, 10});
  auto path = area.FindPath({1, 1}, {9, 9});
  ASSERT_TRUE(path);
  // The corner is (8, 2), where the two strips meet; a straight line would leave the ground.
  EXPECT_EQ(path->size(), 2u);  // by the inner corner
  ExpectOnGround({1, 1}, *path);
}

TEST_F(NavMeshAreaTest, NoPathBetweenSeparateGrounds) {
  area.AddWalkable({0, 0, 4, 4});
  area.AddWalkable({6, 0, 4, 4});
  EXPECT_FALSE(area.FindPath({1, 1}, {8, 1}));
  // FindPath does not move a goal onto the ground; an agent's SetDestination does.
  EXPECT_FALSE(area.FindPath({1, 1}, {5, 1}));  // the far end is off the ground
}

}  // namespace
}  // namespace engine
