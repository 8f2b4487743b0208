// The puzzle's object pool: free copies hidden in either way, reuse in creation order,
// growth on demand, and objects from no pool left alone.
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/framework/object_pool_zm.h"

namespace game {
namespace {

// Tests the object pool on a small tree: copies of a prefab wait under one parent and are handed
// out under another. Each test takes or returns objects and then looks at their parent, their
// visibility and the pool's list, which keeps creation order. The runtime is a member, so it
// exists before the constructor's body creates the objects.
class ObjectPoolTest : public ::testing::Test {
 protected:
  ObjectPoolTest() {
    root = engine::GameObject::Create("Root");
    prefab = engine::GameObject::Create("Cell", root);
    waiting = engine::GameObject::Create("Waiting", root);
    shown = engine::GameObject::Create("Shown", root);
  }
  static int Id(engine::GameObject* g) { return g->GetInstanceID(); }

  engine::TestRuntime rt;
  engine::GameObject* root;
  engine::GameObject* prefab;
  engine::GameObject* waiting;
  engine::GameObject* shown;
};

TEST_F(ObjectPoolTest, HandsOutTheFirstFreeCopyAndGrowsWhenAllAreInUse) {
  // The waiting parent gets two new copies; the prefab stays under the root and is not one of
  // them.
  ObjectPoolZM pool(prefab, 2, waiting);
  ASSERT_EQ(pool.poolObjects().size(), 2u);
  EXPECT_EQ(waiting->childCount(), 2);
  EXPECT_FALSE(pool.poolObjects()[0].get()->activeSelf()) << "made free and hidden";

  // Starts as true so that the false below must have been written by the call.
  bool made = true;
  engine::GameObject* a = pool.GetObject(shown, &made);
  EXPECT_FALSE(made);
  EXPECT_EQ(Id(a), Id(pool.poolObjects()[0].get()));
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->parent(), shown);
  engine::GameObject* b = pool.GetObject(shown, &made);
  // Two copies are out already, so this third request makes the pool grow from 2 to 3.
  engine::GameObject* c = pool.GetObject(shown, &made);
  EXPECT_TRUE(made) << "all were in use";
  EXPECT_EQ(c->name, "Cell(Clone)");
  EXPECT_EQ(pool.poolObjects().size(), 3u);

  pool.ReturnAllObjectsToPool();
  EXPECT_EQ(shown->childCount(), 0);
  EXPECT_FALSE(b->activeSelf());
  // The search starts from the oldest copy, so which one was returned last does not matter.
  EXPECT_EQ(Id(pool.GetObject(&made)), Id(a)) << "the first copy ever made comes back first";
  EXPECT_FALSE(made);
}

TEST_F(ObjectPoolTest, CanvasGroupPoolsHideByTransparencyAndKeepObjectsOn) {
  ObjectPoolZM pool(prefab, 1, waiting, PoolBehaviour::CanvasGroup);
  // With a pool of one, the object taken below must be this same copy, so its group can be watched
  // through the whole cycle.
  engine::GameObject* copy = pool.poolObjects()[0].get();
  auto* group = copy->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr) << "added to a copy that has none";
  EXPECT_TRUE(copy->activeSelf());
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->blocksRaycasts);
  pool.GetObject();
  EXPECT_EQ(group->alpha, 1);
  EXPECT_TRUE(group->interactable);
  // The call is static and gets no pool: the object itself has to lead back to the pool it came
  // from, and through it to the waiting parent.
  ObjectPoolZM::ReturnObjectToPool(copy);
  EXPECT_EQ(group->alpha, 0);
  EXPECT_FALSE(group->interactable);
  EXPECT_EQ(copy->parent(), waiting);
}

TEST_F(ObjectPoolTest, AnObjectOfNoPoolIsLeftAsItIs) {
  engine::GameObject* stray = engine::GameObject::Create("Stray", shown);
  // Since no pool is passed, an object without one can only be reported; hiding or moving it would
  // take something away from its real owner.
  ObjectPoolZM::ReturnObjectToPool(stray);
  EXPECT_TRUE(rt.LogContains("[ObjectPool] The object Stray does not belong to any pool"));
  EXPECT_TRUE(stray->activeSelf());
  EXPECT_EQ(stray->parent(), shown);
}

TEST_F(ObjectPoolTest, PoolContainerIsAnEmptySwitchedOffElement) {
  engine::GameObject* canvasChild = engine::CreateUIObject("List", nullptr);
  engine::GameObject* container = ObjectPoolZM::CreatePoolContainer(canvasChild, "pool_container");
  EXPECT_EQ(container->parent(), canvasChild);
  EXPECT_FALSE(container->activeSelf());
  EXPECT_EQ(container->childCount(), 0);
  // transform() is checked for its actual type, as a plain transform would make the cast give
  // null.
  EXPECT_NE(dynamic_cast<engine::RectTransform*>(container->transform()), nullptr);
}

}  // namespace
}  // namespace game
