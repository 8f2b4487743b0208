// Every mesh the game's scenes build faces outward: the window culls back faces, so a
// triangle wound the wrong way would leave a hole in the hub or a care room.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/testing/test_runtime.h"
#include "app/scene_table.h"
#include "game/shared/game_scenes.h"

namespace game::testing {
namespace {

using engine::Mesh;
using engine::Vector3;

// The box around each vertex's connected part of the mesh.
std::vector<engine::Bounds> PartBoxes(const Mesh& mesh, const std::vector<Vector3>& vertices) {
  std::vector<int> part(vertices.size());
  for (std::size_t i = 0; i < part.size(); ++i) part[i] = static_cast<int>(i);
  auto root = [&part](int v) {
    while (part[v] != v) v = part[v] = part[part[v]];
    return v;
  };
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
    for (int k = 1; k < 3; ++k) part[root(mesh.triangles[t + k])] = root(mesh.triangles[t]);
  std::vector<engine::Bounds> boxes(vertices.size());
  std::vector<bool> seen(vertices.size(), false);
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const int r = root(static_cast<int>(i));
    if (!seen[r]) boxes[r] = engine::Bounds::FromMinMax(vertices[i], vertices[i]);
    boxes[r].Encapsulate(vertices[i]);
    seen[r] = true;
  }
  std::vector<engine::Bounds> parts(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) parts[i] = boxes[root(static_cast<int>(i))];
  return parts;
}

// The first triangle whose front faces the centre of its part's box, or -1. The scenes'
// shapes are made of convex parts (primitives, a face made from a sphere, eyelids).
int InwardTriangle(const Mesh& mesh, const std::vector<Vector3>& vertices) {
  const std::vector<engine::Bounds> parts = PartBoxes(mesh, vertices);
  for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const engine::Bounds& part = parts[mesh.triangles[t]];
    const Vector3 size = part.size();
    // Flat parts (the plane, the quad, a cylinder's ends) face along their normals.
    const bool flat = size.x < 1e-4f || size.y < 1e-4f || size.z < 1e-4f;
    const Vector3& a = vertices[mesh.triangles[t]];
    const Vector3& b = vertices[mesh.triangles[t + 1]];
    const Vector3& c = vertices[mesh.triangles[t + 2]];
    const Vector3 face = glm::cross(b - a, c - a);
    const Vector3 centroid = (a + b + c) / 3.0f;
    const Vector3 out = flat ? mesh.normals[mesh.triangles[t]] : centroid - part.center;
    if (glm::dot(face, out) <= 0) return static_cast<int>(t / 3);
  }
  return -1;
}

class SceneMeshes : public ::testing::TestWithParam<int> {};

TEST_P(SceneMeshes, FaceOutward) {
  engine::TestRuntime rt;
  app::RegisterScenes();
  rt.LoadScene(GetParam());
  rt.Step(5);
  auto* world = engine::RenderWorld::Current();
  ASSERT_NE(world, nullptr);
  int meshes = 0;
  for (engine::MeshRenderer* r : world->List<engine::MeshRenderer>()) {
    auto* filter = r->GetComponent<engine::MeshFilter>();
    if (!filter || !filter->sharedMesh) continue;
    ++meshes;
    const Mesh& m = *filter->sharedMesh;
    EXPECT_EQ(InwardTriangle(m, m.vertices), -1) << r->gameObject()->name << " (" << m.name << ")";
  }
  for (engine::SkinnedMeshRenderer* r : world->List<engine::SkinnedMeshRenderer>()) {
    if (!r->sharedMesh) continue;
    ++meshes;
    const Mesh& m = *r->sharedMesh;
    EXPECT_EQ(InwardTriangle(m, m.vertices), -1) << r->gameObject()->name;
    // Every blend shape at full weight, one at a time.
    for (int s = 0; s < m.blendShapeCount(); ++s) {
      std::vector<float> weights(m.blendShapeCount(), 0.0f);
      weights[s] = 100;
      EXPECT_EQ(InwardTriangle(m, m.BlendedVertices(weights)), -1) << r->gameObject()->name << " shape " << s;
    }
  }
  EXPECT_GT(meshes, 0);
}

INSTANTIATE_TEST_SUITE_P(Game, SceneMeshes,
                         ::testing::Values(GameScenes::SCENE_MAIN, GameScenes::SCENE_KIDS_ROOM,
                                           GameScenes::SCENE_BONUS_ROOM, GameScenes::SCENE_DIAPER_ROOM),
                         [](const ::testing::TestParamInfo<int>& info) {
                           switch (info.param) {
                             case GameScenes::SCENE_MAIN: return std::string("Hub");
                             case GameScenes::SCENE_KIDS_ROOM: return std::string("KidsRoom");
                             case GameScenes::SCENE_BONUS_ROOM: return std::string("BonusRoom");
                             default: return std::string("DiaperRoom");
                           }
                         });

}  // namespace
}  // namespace game::testing
