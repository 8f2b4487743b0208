// Cost of one 3D physics step with 200 dynamic bodies falling into a pile in a walled box.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/test_runtime.h"

namespace {

using namespace engine;

constexpr int BODY_COUNT = 200;

// Walls get a collider but no Rigidbody, unlike the bodies that fall between them.
void AddWall(const char* name, Vector3 at, Vector3 size) {
  GameObject* g = GameObject::Create(name);
  g->transform()->SetPosition(at);
  g->AddComponent<BoxCollider>()->size = size;
}

void BM_Step200DynamicBodies(benchmark::State& state) {
  TestRuntime rt;
  // The floor is 1 thick and centred at -0.5, so its top is at height 0. The walls' inner faces
  // are at 5.5 from the middle.
  AddWall("Floor", {0, -0.5f, 0}, {12, 1, 12});
  AddWall("Left", {-6, 5, 0}, {1, 10, 12});
  AddWall("Right", {6, 5, 0}, {1, 10, 12});
  AddWall("Back", {0, 5, -6}, {12, 10, 1});
  AddWall("Front", {0, 5, 6}, {12, 10, 1});
  for (int i = 0; i < BODY_COUNT; ++i) {
    GameObject* g = GameObject::Create("Body" + std::to_string(i));
    // Integer division lays the bodies out in four layers of 10 by 5. Body 137 is in column 7, row
    // 3, layer 2, so it starts at (2.5, 3.4, 1.5).
    g->transform()->SetPosition({(i % 10) - 4.5f, 1 + (i / 50) * 1.2f, ((i / 10) % 5) * 1.5f - 3.0f});
    if (i % 2)
      g->AddComponent<SphereCollider>()->radius = 0.4f;
    else
      g->AddComponent<BoxCollider>()->size = {0.7f, 0.7f, 0.7f};
    g->AddComponent<Rigidbody>();
  }
  PhysicsWorld& world = rt.runtime().GetService<PhysicsWorld>();
  world.Step(0.02f);  // build the bodies outside the measurement
  // Steps the physics world directly, which leaves the rest of a frame out of the timing.
  // Iterations share one world, so each continues from where the last left the bodies.
  for (auto _ : state) world.Step(0.02f);
  state.counters["bodies"] = BODY_COUNT;
}
BENCHMARK(BM_Step200DynamicBodies)->Unit(benchmark::kMicrosecond);

}  // namespace
