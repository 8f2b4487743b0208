// The flight of a collected picture to its goal's slot, and the turn's wait for flights.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/match3_core/animate_items.h"
#include "game/match3_core/board_looks.h"
#include "game/match3_core/board_templates.h"
#include "game/match3_core/level_manager_m3.h"
#include "game/match3_core/square_m3.h"
#include "game/match3_core/wait_conditions.h"

namespace {

// Sets up a level manager and a collected object, and launches flights straight through
// AnimateItems with no goal involved, so that arrivals and landedAt tell what the landing callback
// did.
class FlightTest : public testing::Test {
 protected:
  FlightTest() {
    RegisterBoardTemplates();  // the sorting layers
    manager_ = engine::GameObject::Create("Main Camera")->AddComponent<LevelManagerM3>();
    collected_ = engine::GameObject::Create("collected");
    collected_->transform()->SetPosition({1, -2, 0.2f});
    collected_->AddComponent<engine::SpriteRenderer>()->sprite = BoardLooks::Get("Items/item_3");
  }

  // A flight as a goal starts it; `arrivals` counts its callback.
  AnimateItems* Fly(engine::GameObject* link = nullptr, bool target = true) {
    auto* flight = engine::GameObject::Create("AnimateItems")->AddComponent<AnimateItems>();
    // The manager's list is where WaitWhileCollect finds the flights, so a picture left out of it
    // would not be waited for.
    manager_->animateItems.emplace_back(flight);
    flight->target = target;
    flight->linkObject = link;
    // The callback reads the position itself, because the flight's object is destroyed soon after
    // landing and could not be asked later.
    flight->InitAnimation(collected_, {4, 6}, {0.4f, 0.4f, 1}, [this, flight] {
      ++arrivals;
      landedAt = flight->transform()->position();
    });
    return flight;
  }

  // Declared first, so the engine is up before the constructor body creates objects and goes down
  // after the other members.
  engine::TestRuntime rt_;
  LevelManagerM3* manager_ = nullptr;
  engine::GameObject* collected_ = nullptr;
  int arrivals = 0;
  engine::Vector3 landedAt{};
};

TEST_F(FlightTest, APictureFliesSpinningAndShrinkingAndLandsOnce) {
  // A flight has random parts, so several seeds are tried and the checks are ranges and not exact
  // values.
  for (unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
    engine::Random::InitState(static_cast<int>(seed));
    arrivals = 0;
    // A weak reference, so the test can see the flight's object disappear without keeping it
    // alive.
    const engine::WeakRef<AnimateItems> flight = Fly();
    auto* picture = flight->GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(picture->sprite->name, "Items/item_3");
    EXPECT_EQ(picture->sortingLayerName(), "UI");
    EXPECT_EQ(picture->sortingOrder, 10);
    EXPECT_EQ(flight->transform()->position(), engine::Vector3(1, -2, 0.2f));
    const double start = engine::Time::time();
    rt_.Advance(0.3);
    ASSERT_TRUE(flight);
    EXPECT_LT(flight->transform()->localScale.x, 0.4f);
    EXPECT_GT(flight->transform()->localScale.x, 0.2f);
    EXPECT_NE(flight->transform()->localRotation, engine::Quaternion(1, 0, 0, 0));
    EXPECT_EQ(arrivals, 0);
    ASSERT_TRUE(rt_.RunUntil([&] { return arrivals > 0; }, 3));
    const double landed = engine::Time::time() - start;
    // TargetCounterTest leans on these limits: it waits 0.8 seconds expecting no landing, and 1.4
    // expecting them all.
    EXPECT_GE(landed, 0.8);
    EXPECT_LE(landed, 1.3);
    EXPECT_NEAR(landedAt.x, 4, 1e-3);
    EXPECT_NEAR(landedAt.y, 6, 1e-3);
    rt_.Step(2);
    EXPECT_FALSE(flight);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(manager_->animateItems.empty());
  }
}

// The start scale of 0.4 is halved to 0.2 for a block of 2 by 2 squares. The picture shrinks from
// its first steps, so the check is an upper limit.
TEST_F(FlightTest, ABigBlocksPictureStartsAtHalfItsSize) {
  engine::GameObject* big = engine::GameObject::Create("big");
  big->AddComponent<SquareM3>()->sizeInSquares = {2, 2};
  AnimateItems* flight = Fly(big);
  rt_.Step(3);
  EXPECT_LE(flight->transform()->localScale.x, 0.2f + 1e-4f);
}

TEST_F(FlightTest, TheTurnWaitsForTheGoalFlightsUnderWayWhenItAsks) {
  EXPECT_FALSE(WaitWhileCollect().KeepWaiting());
  Fly(nullptr, false);  // a picture that counts for no goal
  EXPECT_FALSE(WaitWhileCollect().KeepWaiting());
  Fly();
  // The wait notes the flights under way when it is made, so it is kept in a variable; a new
  // temporary would also see later ones.
  WaitWhileCollect wait;
  EXPECT_TRUE(wait.KeepWaiting());
  // A flight begun later is not waited for by this wait.
  rt_.Advance(0.5);
  Fly();
  ASSERT_TRUE(rt_.RunUntil([&] { return !wait.KeepWaiting(); }, 2));
  // The first flight lands by 1.3 seconds. The second began at 0.5 and needs at least 0.8, so it
  // is still flying when the first wait ends.
  EXPECT_TRUE(WaitWhileCollect().KeepWaiting());
  rt_.Advance(1.5);
  EXPECT_FALSE(WaitWhileCollect().KeepWaiting());
}

}  // namespace
