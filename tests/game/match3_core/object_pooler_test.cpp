// The object pool: copies made at start under their nodes, handed out in creation
// order, grown on demand only for expandable entries, and reset when put back.
#include "game/match3_core/object_pooler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/transform.h"
#include "engine/resources/resources.h"
#include "engine/testing/test_runtime.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/item_m3.h"

namespace {

namespace fs = std::filesystem;

// Each test writes pool settings under the test runtime's data directory, starts a second runtime
// on that folder, adds an ObjectPooler and steps one frame, after which the copies are there to
// look at. The tests then find copies by name in pooledObjects, take them with Get and return them
// with PutBack. Start has to come first in every test, because pool_ is null until then. Of the
// three entries here, only Things leaves shouldExpand out, and it is the one that grows.
constexpr const char* SETTINGS = R"({"itemsToPool": [
  {"objectToPool": "Items/Item", "poolName": "Items", "amountToPool": 3, "shouldExpand": false},
  {"objectToPool": "Test/Thing", "poolName": "Things", "amountToPool": 2},
  {"objectToPool": "Test/Lone", "poolName": "Pooled Objects", "amountToPool": 1, "shouldExpand": false}
]})";

// A pool read from settings of our own, on a runtime that steps like the game's.
class PoolTest : public testing::Test {
 protected:
  // Null settings write no file but still create the folder, which gives the missing settings
  // case. The prefabs are registered before the frame in which the pool is first looked at.
  void Start(const char* settings) {
    RegisterBoardTemplates();
    engine::Resources::RegisterPrefab("Test/Thing",
                                      [](engine::GameObject& g) { engine::GameObject::Create("Spark", &g); });
    engine::Resources::RegisterPrefab("Test/Lone", [](engine::GameObject&) {});
    const fs::path assets = rt_.dataDir() / "assets";
    fs::create_directories(assets / "Scriptable");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the runtime below can read it.
    if (settings) std::ofstream(assets / "Scriptable" / "PoolSettings.json") << settings;
    engine::RuntimeOptions options;
    options.assetsDir = assets;
    store_ = std::make_unique<engine::Runtime>(std::move(options));
    pool_ = engine::GameObject::Create("Pool")->AddComponent<ObjectPooler>();
    store_->Frame(1.0 / 60);
  }

  // Active and inactive copies both count, in the order of pooledObjects. The tag is the last part
  // of the prefab path: "Items/Item" gives "Item".
  std::vector<engine::GameObject*> Copies(const std::string& tag) const {
    std::vector<engine::GameObject*> out;
    for (const auto& p : pool_->pooledObjects) {
      if (p->name == tag) out.push_back(p->gameObject());
    }
    return out;
  }

  engine::GameObject* Get(const std::string& tag, bool canBeActive = false) {
    return pool_->GetPooledObject(tag, nullptr, true, canBeActive);
  }

  engine::TestRuntime rt_;
  // Declared after rt_, so it is destroyed first, while the data directory's owner still exists.
  std::unique_ptr<engine::Runtime> store_;
  ObjectPooler* pool_ = nullptr;
};

TEST_F(PoolTest, CopiesAreMadeAtStartInactiveUnderTheirNodes) {
  Start(SETTINGS);
  EXPECT_EQ(ObjectPooler::Instance.get(), pool_);
  ASSERT_EQ(Copies("Item").size(), 3u);
  ASSERT_EQ(Copies("Thing").size(), 2u);
  ASSERT_EQ(Copies("Lone").size(), 1u);
  for (engine::GameObject* copy : Copies("Item")) {
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->parent()->name, "Items");
    EXPECT_EQ(copy->parent()->parent(), pool_->gameObject());
  }
  // The node named like the pool's root stands at the root of the scene.
  EXPECT_EQ(Copies("Lone").front()->parent()->name, "Pooled Objects");
  EXPECT_EQ(Copies("Lone").front()->parent()->parent(), nullptr);
}

TEST_F(PoolTest, HandsOutTheFirstFreeCopyInCreationOrder) {
  Start(SETTINGS);
  const auto things = Copies("Thing");
  engine::GameObject* a = Get("Thing");
  engine::GameObject* b = Get("Thing");
  EXPECT_EQ(a, things[0]);
  EXPECT_EQ(b, things[1]);
  EXPECT_TRUE(a->activeSelf() && b->activeSelf());
  pool_->PutBack(b);
  // The first copy is still out, so the search passes over it.
  EXPECT_EQ(Get("Thing"), b);
  pool_->PutBack(b);
  pool_->PutBack(a);
  // b went back before a, yet a comes out: the order of creation decides, not the order of return.
  EXPECT_EQ(Get("Thing"), a);
  // With canBeActive an active copy may be handed out again.
  EXPECT_EQ(Get("Thing", true), a);
}

TEST_F(PoolTest, OnlyExpandableEntriesGrow) {
  Start(SETTINGS);
  Get("Thing");
  Get("Thing");
  engine::GameObject* grown = Get("Thing");
  ASSERT_NE(grown, nullptr);
  EXPECT_TRUE(grown->activeSelf());
  EXPECT_EQ(Copies("Thing").size(), 3u);
  // Three calls use up amountToPool; the fourth gets null and adds no copy.
  for (int i = 0; i < 3; ++i) ASSERT_NE(Get("Item"), nullptr);
  EXPECT_EQ(Get("Item"), nullptr);
  EXPECT_EQ(Copies("Item").size(), 3u);
  EXPECT_EQ(Get("Nothing"), nullptr);
}

TEST_F(PoolTest, AnItemNotFreeToPoolIsSkipped) {
  Start(SETTINGS);
  const auto items = Copies("Item");
  // The copy is inactive and first in line, so this flag alone makes the pool pass over it.
  items[0]->GetComponent<ItemM3>()->canBePooled = false;
  EXPECT_EQ(Get("Item"), items[1]);
}

TEST_F(PoolTest, PutBackSwitchesOffAndRestoresTheItemsChild) {
  Start(SETTINGS);
  engine::GameObject* item = Get("Item");
  engine::Transform* child = item->GetChild(0)->transform();
  child->localScale = {0.3f, 0.3f, 1};
  EXPECT_EQ(pool_->PutBack(item), item);
  EXPECT_FALSE(item->activeSelf());
  EXPECT_EQ(child->localScale, (engine::Vector3{1, 1, 1}));
  // Objects that are not items keep their children as they are.
  engine::GameObject* thing = Get("Thing");
  thing->GetChild(0)->transform()->localScale = {2, 2, 2};
  pool_->PutBack(thing);
  EXPECT_EQ(thing->GetChild(0)->transform()->localScale, (engine::Vector3{2, 2, 2}));
}

TEST_F(PoolTest, CopiesDestroyedElsewhereAreDropped) {
  Start(SETTINGS);
  // Destroyed at once, so the next Get already meets the dead entry and drops it. One of two
  // copies is left, and it moves to index 0.
  engine::DestroyImmediate(Copies("Thing")[0]);
  engine::GameObject* next = Get("Thing");
  EXPECT_EQ(next, Copies("Thing")[0]);
  EXPECT_EQ(Copies("Thing").size(), 1u);
}

TEST_F(PoolTest, MissingSettingsPoolNothing) {
  Start(nullptr);
  EXPECT_TRUE(rt_.LogContains("ObjectPooler: no pool settings at Scriptable/PoolSettings"));
  EXPECT_TRUE(pool_->pooledObjects.empty());
  EXPECT_EQ(Get("Item"), nullptr);
}

TEST_F(PoolTest, SettingsAskingForTooManyCopiesAreRefused) {
  Start(R"({"itemsToPool": [{"objectToPool": "Test/Thing", "poolName": "Things", "amountToPool": 50000000}]})");
  EXPECT_TRUE(rt_.LogContains("amountToPool 50000000 outside"));
  // The entry is refused outright, not cut down to a smaller amount.
  EXPECT_TRUE(pool_->pooledObjects.empty());
}

}  // namespace
