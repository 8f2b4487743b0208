/*
 * Checks mesh geometry and the components that use it. The built-in primitives go through shared
 * parameterised checks of indexes, normals, corner order and size. Blend shapes are tested from
 * adding them to a mesh, through the weights a skinned renderer keeps, to the baked vertices. The
 * last tests cover world bounds and the private copy a mesh filter makes.
 */
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/transform.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

// What a primitive must look like: size is its full extent along each axis, and facing is read
// only when closed is false.
struct PrimitiveCase {
  const char* name;
  std::function<std::shared_ptr<Mesh>()> make;
  Vector3 size;
  // Solids enclose a volume: their faces' area-weighted normals sum to zero.
  bool closed;
  // Flat ones face one way.
  Vector3 facing{0, 0, 0};
};

void PrintTo(const PrimitiveCase& c, std::ostream* os) { *os << c.name; }

class Primitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(Primitive, HasValidTrianglesWhoseWindingAgreesWithTheNormals) {
  const PrimitiveCase& c = GetParam();
  auto mesh = c.make();
  ASSERT_NE(mesh, nullptr);
  ASSERT_GT(mesh->vertexCount(), 0);
  // These checks come first because the loops below use the indexes on vertices and normals
  // without looking again.
  ASSERT_EQ(mesh->normals.size(), mesh->vertices.size());
  ASSERT_EQ(mesh->uv.size(), mesh->vertices.size());
  ASSERT_FALSE(mesh->triangles.empty());
  ASSERT_EQ(mesh->triangles.size() % 3, 0u);
  for (int index : mesh->triangles) ASSERT_TRUE(index >= 0 && index < mesh->vertexCount()) << index;
  for (const Vector3& n : mesh->normals) ASSERT_NEAR(glm::length(n), 1.0f, 1e-4f);

  Vector3 areaSum{0, 0, 0};
  for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
    const int a = mesh->triangles[t], b = mesh->triangles[t + 1], cc = mesh->triangles[t + 2];
    // The cross product points to the triangle's front and is twice its area long. It is summed
    // before being normalised, so large triangles count for more.
    const Vector3 face = glm::cross(mesh->vertices[b] - mesh->vertices[a], mesh->vertices[cc] - mesh->vertices[a]);
    ASSERT_GT(glm::length(face), 1e-7f) << "triangle " << t / 3 << " has no area";
    areaSum += face;
    const Vector3 unit = glm::normalize(face);
    // Corner normals on curved shapes are smoothed and differ from the flat face, so a dot product
    // above 0.1, an angle under about 84 degrees, is enough.
    for (int corner : {a, b, cc})
      ASSERT_GT(glm::dot(unit, mesh->normals[corner]), 0.1f) << "triangle " << t / 3 << " faces against its normals";
  }
  if (c.closed) {
    // On a closed surface opposite sides cancel: the cube's top adds {0, 2, 0} and its bottom {0,
    // -2, 0}.
    EXPECT_LT(glm::length(areaSum), 1e-3f) << "the surface has a hole";
  }

  const Vector3 size = mesh->bounds().size();
  EXPECT_NEAR(size.x, c.size.x, 1e-4f);
  EXPECT_NEAR(size.y, c.size.y, 1e-4f);
  EXPECT_NEAR(size.z, c.size.z, 1e-4f);
  EXPECT_NEAR(glm::length(mesh->bounds().center), 0.0f, 1e-4f);
}

// The window culls back faces: a triangle whose corners run the wrong way vanishes. Each
// front (the side cross(v1 - v0, v2 - v0) points to) faces away from the solid's centre,
// or the flat primitive's documented way.
TEST_P(Primitive, EveryTriangleFacesOutward) {
  const PrimitiveCase& c = GetParam();
  auto mesh = c.make();
  const Vector3 center = mesh->bounds().center;
  for (std::size_t t = 0; t < mesh->triangles.size(); t += 3) {
    const Vector3& a = mesh->vertices[mesh->triangles[t]];
    const Vector3& b = mesh->vertices[mesh->triangles[t + 1]];
    const Vector3& cc = mesh->vertices[mesh->triangles[t + 2]];
    const Vector3 face = glm::normalize(glm::cross(b - a, cc - a));
    // The direction from the centre to the triangle's middle points outward because these solids
    // are convex; a hollowed shape would need another test. A flat mesh has its centre in its own
    // plane, so that direction would say nothing about its front, and the stated facing is used
    // instead.
    const Vector3 out = c.closed ? glm::normalize((a + b + cc) / 3.0f - center) : c.facing;
    ASSERT_GT(glm::dot(face, out), 0.1f) << "triangle " << t / 3 << " faces inward";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, Primitive,
    ::testing::Values(PrimitiveCase{"Cube", Mesh::Cube, {1, 1, 1}, true},
                      PrimitiveCase{"Sphere", Mesh::Sphere, {1, 1, 1}, true},
                      PrimitiveCase{"Cylinder", Mesh::Cylinder, {1, 2, 1}, true},
                      PrimitiveCase{"Capsule", Mesh::Capsule, {1, 2, 1}, true},
                      PrimitiveCase{"Plane", Mesh::Plane, {10, 0, 10}, false, Vec3::up},
                      PrimitiveCase{"Quad", Mesh::Quad, {1, 1, 0}, false, Vec3::back}),
    [](const ::testing::TestParamInfo<PrimitiveCase>& info) { return std::string(info.param.name); });

TEST(MeshTest, FlatPrimitivesFaceTheirDocumentedWay) {
  auto plane = Mesh::Plane(), quad = Mesh::Quad();
  for (const Vector3& n : plane->normals) EXPECT_EQ(n, Vec3::up);
  for (const Vector3& n : quad->normals) EXPECT_EQ(n, Vec3::back) << "towards a camera looking along +Z";
}

TEST(MeshTest, RecalculatedNormalsMatchTheBuiltOnesOfAFlatMesh) {
  auto quad = Mesh::Quad();
  // Emptied first so that the values checked below can only come from the recalculation.
  quad->normals.clear();
  quad->RecalculateNormals();
  for (const Vector3& n : quad->normals) EXPECT_NEAR(glm::distance(n, Vec3::back), 0.0f, 1e-6f);
}

// A quad whose top edge a blend shape lifts by one unit at full weight.
std::shared_ptr<Mesh> QuadWithShapes() {
  auto mesh = Mesh::Quad();
  std::vector<Vector3> lift(mesh->vertices.size());
  // The quad is one unit high and centred on the origin, so its top corners have y = 0.5 and the
  // bottom ones -0.5.
  for (std::size_t i = 0; i < lift.size(); ++i) lift[i] = mesh->vertices[i].y > 0 ? Vector3{0, 1, 0} : Vec3::zero;
  EXPECT_TRUE(mesh->AddBlendShape("Lift", lift));
  // A second shape gives the tests an index 1 whose weight can be set apart from the first.
  EXPECT_TRUE(mesh->AddBlendShape("Nothing", std::vector<Vector3>(mesh->vertices.size())));
  return mesh;
}

TEST(BlendShapeTest, WeightsClampToPercentAndReadBack) {
  TestRuntime rt;
  auto* smr = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
  smr->sharedMesh = QuadWithShapes();
  ASSERT_EQ(smr->blendShapeCount(), 2);
  EXPECT_EQ(smr->GetBlendShapeWeight(1), 0) << "weights start at 0";
  // Values outside 0 to 100 are pulled to the nearer end, so 150 reads back as 100 and -5 as 0.
  // The last entry leaves 99.5 in shape 0 for the check after the loop.
  struct {
    float set, read;
  } cases[] = {{42, 42}, {100, 100}, {150, 100}, {-5, 0}, {0, 0}, {99.5f, 99.5f}};
  for (auto& c : cases) {
    smr->SetBlendShapeWeight(0, c.set);
    EXPECT_EQ(smr->GetBlendShapeWeight(0), c.read) << "set " << c.set;
  }
  smr->SetBlendShapeWeight(1, 70);
  EXPECT_EQ(smr->GetBlendShapeWeight(1), 70);
  EXPECT_EQ(smr->GetBlendShapeWeight(0), 99.5f) << "shapes keep their own weights";
}

TEST(BlendShapeTest, MissingShapeIndexIsReportedOnceAndChangesNothing) {
  TestRuntime rt;
  auto* smr = GameObject::Create("Face")->AddComponent<SkinnedMeshRenderer>();
  smr->sharedMesh = QuadWithShapes();
  // The mesh has shapes 0 and 1 only, so this index is too high and the -1 below too low. The two
  // bad calls together may log one line, which keeps a mistake repeated in every frame from
  // flooding the log.
  smr->SetBlendShapeWeight(8, 50);
  EXPECT_EQ(smr->GetBlendShapeWeight(8), 0);
  smr->SetBlendShapeWeight(-1, 50);
  int reports = 0;
  for (auto& line : rt.logs()) reports += line.text.find("no blend shape") != std::string::npos;
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(smr->GetBlendShapeWeight(0), 0);
}

TEST(BlendShapeTest, BakedVerticesMoveByTheWeightedOffsets) {
  TestRuntime rt;
  auto* smr = GameObject::Create("Blanket")->AddComponent<SkinnedMeshRenderer>();
  smr->sharedMesh = QuadWithShapes();
  smr->SetBlendShapeWeight(0, 50);
  auto baked = smr->BakedVertices();
  ASSERT_EQ(baked.size(), smr->sharedMesh->vertices.size());
  for (std::size_t i = 0; i < baked.size(); ++i) {
    const Vector3& v = smr->sharedMesh->vertices[i];
    // Weight 50 applies half of the one-unit offset, so the top edge goes from 0.5 to 1.0. The
    // shared mesh is the reference here and must itself stay unlifted.
    EXPECT_FLOAT_EQ(baked[i].y, v.y > 0 ? v.y + 0.5f : v.y);
  }
}

TEST(BlendShapeTest, ShapeWithTheWrongVertexCountIsRefused) {
  TestRuntime rt;
  auto mesh = Mesh::Quad();
  // One offset for a quad's several vertices: the shape is turned down whole, with no partial
  // entry left in the mesh.
  EXPECT_FALSE(mesh->AddBlendShape("Short", {Vec3::up}));
  EXPECT_EQ(mesh->blendShapeCount(), 0);
  EXPECT_TRUE(rt.LogContains("does not have one offset per vertex"));
}

TEST(MeshRendererTest, BoundsFollowTheTransform) {
  TestRuntime rt;
  GameObject* tile = GameObject::Create("Tile");
  tile->AddComponent<MeshFilter>(Mesh::Cube());
  auto* renderer = tile->AddComponent<MeshRenderer>();
  tile->transform()->localScale = {2, 1, 30};
  tile->transform()->SetPosition({0, 0, 100});
  Bounds b = renderer->bounds();
  // The unit cube stretched to 30 along z reaches 15 either side of 100, hence 85 and 115.
  EXPECT_NEAR(b.min().z, 85, 1e-4f);
  EXPECT_NEAR(b.max().z, 115, 1e-4f);
  tile->transform()->SetEulerAngles({0, 90, 0});
  b = renderer->bounds();
  EXPECT_NEAR(b.size().x, 30, 1e-3f) << "turned a quarter, its length lies along x";
  EXPECT_NEAR(b.size().z, 2, 1e-3f);
}

TEST(MeshFilterTest, OwnMeshIsACopyMadeOnce) {
  TestRuntime rt;
  auto shared = Mesh::Cube();
  auto* a = GameObject::Create("A")->AddComponent<MeshFilter>(shared);
  auto* b = GameObject::Create("B")->AddComponent<MeshFilter>(shared);
  // The first mesh() call copies the shared mesh and later calls return that copy, so writing to
  // its vertices changes neither the original nor the other filter.
  auto own = a->mesh();
  EXPECT_NE(own, shared);
  EXPECT_EQ(a->mesh(), own);
  own->vertices[0] = {9, 9, 9};
  EXPECT_NE(shared->vertices[0], own->vertices[0]);
  EXPECT_EQ(b->sharedMesh, shared);
}

}  // namespace
}  // namespace engine
