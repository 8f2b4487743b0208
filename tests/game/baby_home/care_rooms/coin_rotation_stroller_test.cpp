// The bonus room's coins on their own: the stroller's touch counts each coin once, the
// coin shrinks away, and the last one is known even while others still shrink.
#include "game/baby_home/care_rooms/coin_rotation_stroller.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/primitive_colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/test_runtime.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;

class CoinTest : public ::testing::Test {
 protected:
  CoinTest() {
    counter = GameObject::Create(MainPrefsStrollerRoom::VALUES_STROLLER_ROOM)->AddComponent<ValuesStroller>();
    coins = GameObject::Create(MainPrefsStrollerRoom::COINS);
    stroller = GameObject::Create(MainPrefsStrollerRoom::PLAYER);
    // Starts well away from the origin, where the tests put their first coin, so nothing is picked
    // up before the first move.
    stroller->transform()->SetPosition({0, 0, -10});
    auto* body = stroller->AddComponent<engine::Rigidbody>();
    // A kinematic body without gravity stays where the test puts it, while still letting the
    // physics report its contact with a trigger.
    body->isKinematic = true;
    body->useGravity = false;
    stroller->AddComponent<engine::BoxCollider>();
  }
  CoinRotationStroller* AddCoin(Vector3 at) {
    GameObject* coin = GameObject::Create("Coin", coins);
    coin->transform()->SetPosition(at);
    // As a trigger the coin reports the touch without pushing back.
    coin->AddComponent<engine::SphereCollider>()->isTrigger = true;
    return coin->AddComponent<CoinRotationStroller>();
  }
  void DriveTo(Vector3 at) {
    stroller->transform()->SetPosition(at);
    // The new position takes effect in the physics only as frames run; a few steps give the touch
    // time to be reported and counted.
    rt.Step(3);
  }

  // Built before the constructor's body, which needs a running engine to create its objects.
  engine::TestRuntime rt;
  ValuesStroller* counter = nullptr;
  GameObject* coins = nullptr;
  GameObject* stroller = nullptr;
};

TEST_F(CoinTest, EachCoinCountsOnceAndShrinksAway) {
  CoinRotationStroller* coin = AddCoin({0, 0, 0});
  // This coin is never touched. It keeps the collection unfinished, so the check for all coins
  // must say no although one has been counted.
  AddCoin({5, 0, 0});
  // Lets the coin run its first frame, after which its rotation speed must lie between 90 and 110.
  rt.Step();
  EXPECT_GE(coin->SpeedRotation, 90);
  EXPECT_LE(coin->SpeedRotation, 110);
  DriveTo({0, 0, 0});
  EXPECT_EQ(counter->CoinsCount, 1);
  // Leaves and comes back within a few frames, while the picked coin is still shrinking, so the
  // second touch meets a coin that exists but has already been counted.
  DriveTo({0, 0, -10});
  DriveTo({0, 0, 0.2f});
  EXPECT_EQ(counter->CoinsCount, 1) << "touching it again counts nothing";
  EXPECT_FALSE(CoinRotationStroller::CheckForAllCoinsCollection());
  rt.Advance(1);
  EXPECT_EQ(coins->childCount(), 1) << "the picked coin is gone";
}

// Picks up two coins in quick succession and stops while both objects are still there. The number
// left must be 0 with a child count of 2, so it has to come from which coins were picked and not
// from how many objects remain.
TEST_F(CoinTest, TheLastCoinIsKnownWhileAnEarlierOneStillShrinks) {
  AddCoin({0, 0, 0});
  AddCoin({0, 0, 1.5f});
  rt.Step();
  DriveTo({0, 0, 0});
  DriveTo({0, 0, 1.5f});
  EXPECT_EQ(counter->CoinsCount, 2);
  EXPECT_EQ(coins->childCount(), 2) << "the first coin is still shrinking";
  EXPECT_TRUE(CoinRotationStroller::CheckForAllCoinsCollection());
  EXPECT_EQ(CoinRotationStroller::CoinsLeftToCollect(), 0);
}

}  // namespace
}  // namespace game
