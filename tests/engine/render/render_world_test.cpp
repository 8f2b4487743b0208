/*
 * Checks the per-type component lists of the render world, and how sprite renderers report bounds
 * and take a tint. Components enter their list on creation, by AddComponent or Instantiate, and
 * leave it when they are destroyed. The lists hold raw pointers, so the order of teardown matters.
 */
#include "engine/render/render_world.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

TEST(RenderWorldTest, ListsHoldLiveComponentsInCreationOrder) {
  TestRuntime rt;
  auto* a = GameObject::Create("A")->AddComponent<SpriteRenderer>();
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->SetActive(false);
  auto* b = hidden->AddComponent<SpriteRenderer>();
  auto* c = GameObject::Create("C")->AddComponent<SpriteRenderer>();
  RenderWorld& world = *RenderWorld::Current();
  EXPECT_EQ(world.List<SpriteRenderer>(), (std::vector<SpriteRenderer*>{a, b, c}))
      << "switched-off objects are listed too; the back-end skips them";

  Destroy(a->gameObject());
  DestroyImmediate(hidden);
  // The two left are a and c: DestroyImmediate has already removed b, while a stays until the step
  // below.
  EXPECT_EQ(world.List<SpriteRenderer>().size(), 2u) << "Destroy waits for the end of the frame";
  rt.Step();
  EXPECT_EQ(world.List<SpriteRenderer>(), (std::vector<SpriteRenderer*>{c}));

  GameObject* copy = Instantiate(c->gameObject());
  ASSERT_EQ(world.List<SpriteRenderer>().size(), 2u);
  // A copy is appended at the end, like any new component.
  EXPECT_EQ(world.List<SpriteRenderer>()[1], copy->GetComponent<SpriteRenderer>());
  GameObject::Create("Sun")->AddComponent<Light>()->type = LightType::Directional;
  EXPECT_EQ(world.List<Light>().size(), 1u);
  EXPECT_EQ(world.List<Light>()[0]->type, LightType::Directional);

  auto* label = GameObject::Create("Label")->AddComponent<TextMesh>();
  label->text = "3";
  GameObject* labelCopy = Instantiate(label->gameObject());
  ASSERT_EQ(world.List<TextMesh>().size(), 2u);
  // Comparing instance ids shows that the entry is the copy's own component and not the
  // original's.
  EXPECT_EQ(world.List<TextMesh>()[1]->GetInstanceID(), labelCopy->GetComponent<TextMesh>()->GetInstanceID());
  EXPECT_EQ(world.List<TextMesh>()[1]->text, "3");
}

// Prefab templates outlive the scenes and die with the resource cache, after or before
// the render world; neither order may touch a dead list.
TEST(RenderWorldTest, TemplatesAndScenesTearDownSafelyWithTheRuntime) {
  // Registered once, outside both runtimes; the second turn can still load it.
  Resources::RegisterPrefab("Tests/Render/Spark", [](GameObject& g) {
    g.AddComponent<ParticleSystem>();
    g.AddComponent<MeshRenderer>();
  });
  // Turn 0 creates a scene component before the prefab is loaded, turn 1 after it. The real check
  // is that the runtime's destructor gets through at the end of each turn.
  for (int order = 0; order < 2; ++order) {
    TestRuntime rt;
    if (order == 0) GameObject::Create("First")->AddComponent<Camera>();
    GameObject* prefab = Resources::LoadPrefab("Tests/Render/Spark");
    ASSERT_NE(prefab, nullptr);
    Instantiate(prefab);
    if (order == 1) GameObject::Create("Late")->AddComponent<Camera>();
    rt.Step(2);
  }
}

TEST(SpriteRendererTest, BoundsFollowSpritePivotFlipAndTransform) {
  TestRuntime rt;
  auto* sr = GameObject::Create("Item")->AddComponent<SpriteRenderer>();
  EXPECT_EQ(sr->bounds().size(), Vec3::zero) << "no sprite, nothing drawn";
  // 200 x 100 pixels at 100 per unit, pivot at the bottom left.
  sr->sprite = Sprite::Create(Texture2D::Solid(Color::White(), 200, 100), {0, 0, 200, 100}, {0, 0});
  EXPECT_EQ(sr->bounds().min(), Vector3(0, 0, 0));
  // 200 / 100 by 100 / 100 gives 2 by 1 units, growing up and right from the pivot.
  EXPECT_EQ(sr->bounds().max(), Vector3(2, 1, 0));
  sr->flipX = true;
  EXPECT_EQ(sr->bounds().min(), Vector3(-2, 0, 0)) << "flipping mirrors about the pivot";
  sr->flipX = false;
  sr->transform()->SetPosition({1, 1, 0});
  sr->transform()->localScale = {2, 2, 1};
  // Position plus scaled size: 1 + 2 * 2 = 5 and 1 + 1 * 2 = 3.
  EXPECT_EQ(sr->bounds().max(), Vector3(5, 3, 0));
  sr->drawMode = SpriteDrawMode::Sliced;
  sr->size = {3, 3};
  // The size of 3 replaces the sprite's own 2 by 1 but is still scaled: 1 + 3 * 2 = 7 on both
  // axes.
  EXPECT_EQ(sr->bounds().max(), Vector3(7, 7, 0)) << "sliced sprites draw at their size";
}

TEST(SpriteRendererTest, TintIsReachableAsAColorable) {
  TestRuntime rt;
  GameObject* g = GameObject::Create("Item");
  g->AddComponent<SpriteRenderer>();
  // The lookup goes by the base type, so callers can tint an object without knowing which renderer
  // it has.
  auto* colorable = g->GetComponent<Colorable>();
  ASSERT_NE(colorable, nullptr);
  colorable->SetColor(Color::Rgb(73, 73, 73));
  EXPECT_EQ(g->GetComponent<SpriteRenderer>()->color, Color::Rgb(73, 73, 73));
}

}  // namespace
}  // namespace engine
