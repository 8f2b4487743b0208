// Destroying one item and changing an item's kind: score, sound and splash once, the item
// back in the pool and its square refilled from above; refusals for caged and protected
// items; a pending kind that leaves a new item of that kind on the square.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/audio/audio_system.h"
#include "engine/physics/colliders_2d.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/physics_2d.h"
#include "game/match3_core/splash_particles_m3.h"
#include "game/match3_meta/sound_base_m3.h"

namespace {

// Three columns falling down from enter points, with the sound player of the scene.
class ItemDestroyTest : public testing::Test {
 protected:
  ItemDestroyTest() {
    engine::GameObject* sound = engine::GameObject::Create("SoundBase");
    sound->AddComponent<engine::AudioSource>();
    sound_ = sound->AddComponent<SoundBaseM3>();
    sound_->destroy = {Clip("destroy")};
    sound_->appearStipedColorBomb = Clip("appear");
  }

  FieldBoardM3* Build(FieldData field) {
    board_ = world_.Build(std::move(field), 5);
    world_.rt.RunUntil([&] { return world_.manager->gameStatus() == GameStateM3::WaitForPopup; }, 5);
    return board_;
  }
  FieldBoardM3* Build() { return Build(FieldFromRows({"v* v* v*", "v v v", "v v v"})); }

  ItemM3* At(int col, int row) const { return board_->GetSquare(col, row)->Item(); }
  int ActiveSplashes() const {
    int n = 0;
    for (auto* splash : engine::FindObjectsOfType<SplashParticlesM3>()) n += splash->gameObject()->activeInHierarchy();
    return n;
  }

  BoardWorld world_;
  SoundBaseM3* sound_ = nullptr;
  FieldBoardM3* board_ = nullptr;
};

TEST_F(ItemDestroyTest, ADestroyedItemScoresOnceAndIsReplacedFromAbove) {
  Build();
  ItemM3* item = At(1, 2);
  ItemM3* above = At(1, 1);
  const int colour = item->color();
  item->DestroyItem(true, true, nullptr, false);
  item->DestroyItem(true, true, nullptr, false);
  EXPECT_EQ(LevelManagerM3::Score, 10);
  EXPECT_EQ(Plays("destroy"), 1);
  EXPECT_EQ(ActiveSplashes(), 1);
  auto splashes = engine::FindObjectsOfType<SplashParticlesM3>();
  ASSERT_EQ(splashes.size(), 1u);
  EXPECT_FLOAT_EQ(splashes.front()->index, static_cast<float>(colour + 1));
  EXPECT_FLOAT_EQ(splashes.front()->ps->textureSheetAnimation.startFrame.min, (colour + 1) / 6.0f);
  world_.rt.Step(10);
  EXPECT_EQ(At(1, 2), above);  // the column came down
  // The copy went back into the pool and, being the only free one, refilled the enter point.
  EXPECT_EQ(At(1, 0), item);
  EXPECT_FALSE(item->destroying);
  for (SquareM3* square : board_->GetSquares()) EXPECT_NE(square->Item(), nullptr) << Cell(square);
  EXPECT_EQ(LevelManagerM3::Score, 10);
  // The splash goes back into the pool once it has played.
  world_.rt.Advance(1.5);
  EXPECT_EQ(ActiveSplashes(), 0);
}

TEST_F(ItemDestroyTest, ACagedItemStaysAndProtectedItemsAreRefused) {
  FieldData field = FieldFromRows({"v* v* v*", "v v v", "v v v"});
  field.levelSquares[4].block = SquareTypesM3::WireBlock;
  Build(std::move(field));
  ItemM3* caged = At(1, 1);
  ASSERT_EQ(board_->GetSquare(1, 1)->type, SquareTypesM3::WireBlock);
  caged->DestroyItem(true, true, nullptr, false);
  ItemM3* guarded = At(0, 2);
  guarded->dontDestroyForThisCombine = true;
  guarded->DestroyItem(true, true, nullptr, false);
  world_.rt.Step(5);
  EXPECT_TRUE(caged->gameObject()->activeSelf());
  EXPECT_EQ(At(1, 1), caged);
  EXPECT_FALSE(caged->destroying);
  EXPECT_EQ(At(0, 2), guarded);
  EXPECT_FALSE(guarded->destroying);
  EXPECT_EQ(LevelManagerM3::Score, 0);
  // An exploding item gets its request through: the item scores, but while protected it
  // stays on the board when it would go back into the pool.
  guarded->DestroyItem(true, true, At(2, 2), false);
  world_.rt.Step(5);
  EXPECT_EQ(LevelManagerM3::Score, 10);
  EXPECT_EQ(At(0, 2), guarded);
  EXPECT_FALSE(guarded->destroying);
}

TEST_F(ItemDestroyTest, APendingKindLeavesANewItemOfThatKindOnTheSquare) {
  Build();
  world_.manager->SetGameStatus(GameStateM3::Playing);
  ItemM3* item = At(0, 2);
  const int itemId = item->GetInstanceID();
  SquareM3* square = board_->GetSquare(0, 2);
  const int colour = item->color();
  item->SetNextType(ItemsTypesM3::PACKAGE);
  item->DestroyItem(true, true, nullptr, false);
  world_.rt.Step(3);
  ItemM3* made = square->Item();
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made->GetInstanceID(), itemId);
  EXPECT_EQ(made->currentType, ItemsTypesM3::PACKAGE);
  EXPECT_EQ(made->color(), colour);
  EXPECT_EQ(made->square.get(), square);
  EXPECT_FALSE(item->gameObject()->activeSelf());
  EXPECT_EQ(item->NextType(), ItemsTypesM3::NONE);
  EXPECT_EQ(Plays("appear"), 1);
  // The new item cannot be destroyed by the same cascade for at least half a second.
  EXPECT_TRUE(made->dontDestroyForThisCombine);
  made->DestroyItem(true, true, nullptr, false);
  world_.rt.Step(2);
  EXPECT_EQ(square->Item(), made);
  world_.rt.Advance(0.9);
  EXPECT_FALSE(made->dontDestroyForThisCombine);
  made->DestroyItem(true, true, nullptr, false);
  // A package goes back to the pool at the end of its explosion.
  EXPECT_TRUE(world_.rt.RunUntil([&] { return !made->gameObject()->activeSelf(); }, 2));
}

TEST_F(ItemDestroyTest, AKindChangeWithoutAnItemOfTheKindLetsTheDestroyFinish) {
  Build();
  world_.pool->itemsToPool.clear();
  for (const auto& pooled : world_.pool->pooledObjects) {
    if (pooled->name == "PACKAGE") engine::DestroyImmediate(pooled->gameObject());
  }
  ItemM3* item = At(2, 2);
  item->SetNextType(ItemsTypesM3::PACKAGE);
  item->DestroyItem(true, true, nullptr, false);
  world_.rt.Step(5);
  EXPECT_TRUE(world_.rt.LogContains("there is no PACKAGE in pool "));
  EXPECT_EQ(At(2, 0), item);  // destroyed as a plain item and reused by the refill
  EXPECT_EQ(item->currentType, ItemsTypesM3::NONE);
  for (SquareM3* square : board_->GetSquares()) EXPECT_NE(square->Item(), nullptr) << Cell(square);
}

TEST_F(ItemDestroyTest, ADebugKindWrittenOnAnItemIsApplied) {
  Build();
  world_.manager->SetGameStatus(GameStateM3::Playing);
  ItemM3* item = At(1, 0);
  SquareM3* square = board_->GetSquare(1, 0);
  item->debugType = ItemsTypesM3::VERTICAL_STRIPED;
  world_.rt.Step(5);
  ASSERT_NE(square->Item(), nullptr);
  EXPECT_EQ(square->Item()->currentType, ItemsTypesM3::VERTICAL_STRIPED);
  EXPECT_FALSE(item->gameObject()->activeSelf());
}

TEST_F(ItemDestroyTest, MarmaladesGoOnTwoDistinctSquares) {
  Build();
  world_.manager->levelData->enableMarmalade = true;
  board_->CreateMarmalade();
  world_.rt.Step(2);
  int marmalades = 0;
  for (SquareM3* square : board_->GetSquares()) marmalades += square->Item()->currentType == ItemsTypesM3::MARMALADE;
  EXPECT_EQ(marmalades, 2);
}

}  // namespace

namespace {

TEST(ItemColliderTest, ItemsAreFoundWhereTheyStandOnTheItemLayer) {
  BoardWorld world;
  FieldBoardM3* board = world.Build(FieldFromRows({"v* v* v*", "v v v"}));
  world.rt.Step(2);
  const int items = engine::LayerMask::GetMask({std::string(ITEM_PHYSICS_LAYER)});
  for (SquareM3* square : board->GetSquares()) {
    const engine::Vector3 at = square->transform()->position();
    engine::Collider2D* hit = engine::Physics2D::OverlapPoint({at.x + 0.3f, at.y}, items);
    ASSERT_NE(hit, nullptr) << Cell(square);
    EXPECT_EQ(hit->gameObject(), square->Item()->gameObject());
  }
  // Between two squares no item is touched.
  const engine::Vector3 a = board->GetSquare(0, 0)->transform()->position();
  EXPECT_EQ(engine::Physics2D::OverlapPoint({a.x + 0.6f, a.y}, items), nullptr);
}

}  // namespace
