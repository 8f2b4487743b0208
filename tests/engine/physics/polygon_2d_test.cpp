/*
 * Checks convexity and triangulation of 2D outlines on a table of shapes, by triangle count, total
 * area and winding. Area sums signed values, so a triangle wound the wrong way lowers the total
 * instead of hiding in it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/polygon_2d.h"

namespace engine::polygon_2d {
namespace {

// SignedArea2 yields twice the area, hence the half.
float Area(const std::vector<Triangle>& tris) {
  float sum = 0;
  for (const auto& t : tris) sum += SignedArea2({t.begin(), t.end()}) * 0.5f;
  return sum;
}

struct PolygonCase {
  const char* name;
  std::vector<Vector2> points;
  bool convex;
  float area;
  size_t triangles;
};

class PolygonTest : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonTest, ConvexityAndTriangulationCoverTheOutline) {
  const PolygonCase& c = GetParam();
  EXPECT_EQ(IsConvex(c.points), c.convex);
  auto tris = Triangulate(c.points);
  EXPECT_EQ(tris.size(), c.triangles);
  EXPECT_NEAR(Area(tris), c.area, 1e-5f);
  for (const auto& t : tris) EXPECT_GT(SignedArea2({t.begin(), t.end()}), 0) << "counter-clockwise";
}

// An outline with n real corners gives n - 2 triangles: 4 for the L's six corners.
// CollinearAndRepeated has seven points but four real corners, so 2. Flat or too short outlines
// count as not convex and give none.
INSTANTIATE_TEST_SUITE_P(
    Outlines, PolygonTest,
    ::testing::Values(PolygonCase{"Square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1, 2},
                      PolygonCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true, 1, 2},
                      PolygonCase{"LShape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, false, 3, 4},
                      PolygonCase{"CollinearAndRepeated", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, true, 4, 2},
                      PolygonCase{"Line", {{0, 0}, {1, 0}, {2, 0}}, false, 0, 0},
                      PolygonCase{"TwoPoints", {{0, 0}, {1, 1}}, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PolygonTriangulateTest, SelfCrossingOutlineStopsWithoutHanging) {
  // A bow tie: no valid triangulation exists; the clipper must give up, not loop.
  auto tris = Triangulate({{0, 0}, {2, 2}, {2, 0}, {0, 2}});
  // Four points can give at most two triangles, so this bounds the result without fixing which
  // ones come out.
  EXPECT_LE(tris.size(), 2u);
}

}  // namespace
}  // namespace engine::polygon_2d
