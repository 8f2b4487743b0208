// The player's car, traffic and the camera with real physics: swipes, a crash from a real
// contact, gold from a real trigger, and traffic steering by Bullet rays.
#include <cmath>

#include "engine/core/screen.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/physics/collider.h"
#include "game/small_games/racing/coin_controller_racing.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

// Traffic and gold are taken from the game's own pools and placed by hand, so what a test meets on
// the road is what it put there.
class RacingCarsTest : public RacingTest {
 protected:
  void SetUp() override {
    LoadRacingAlone();
    race().carFrequency = 0;  // an empty road unless a test places traffic
    race().goldFrequency = 0;
  }
  // A traffic car from the pool, placed at `at`, driving at `speed`.
  CarController* PlaceCar(Vector3 at, float speed) {
    // The first child is taken and given a new parent at once, so a second call gets another car.
    // The pool must not be empty.
    GameObject* car = race().unactiveCarManager->GetChild(0);
    car->SetParent(race().activeCarManager.get());
    car->transform()->SetPosition(at);
    auto* controller = car->GetComponent<CarController>();
    // Done while the car is still inactive, so its first active frame already has the new speed
    // and cleared flags.
    controller->PrepareSpawn(speed, 0.6f, false);
    car->SetActive(true);
    return controller;
  }
  // Measured from where the player is at the moment of the call, in the same lane and at the same
  // height.
  Vector3 Ahead(float z) { return player().transform()->position() + Vector3{0, 0, z}; }
  // The distance is in screen pixels from a fixed start; positive x swipes right and positive y
  // swipes up.
  void Swipe(Vector2 by) {
    const Vector2 from{360, 640};
    rt().Drag(from, from + by, 3);
  }
};

// Lanes are 4 apart, so two swipes lead from 0 to 8 and the third has nowhere to go. The camera
// gets a small tolerance because it follows the car.
TEST_F(RacingCarsTest, SidewaysSwipesChangeLaneWithTheCameraAndStopAtTheEdge) {
  PressPlay();
  Swipe({200, 0});
  rt().Advance(0.3);
  EXPECT_FLOAT_EQ(player().transform()->position().x, 4);
  EXPECT_NEAR(camera().position().x, 4, 0.05);
  Swipe({200, 0});
  rt().Advance(0.3);
  ASSERT_FLOAT_EQ(player().transform()->position().x, 8);

  Swipe({200, 0});
  rt().Advance(0.3);
  EXPECT_FLOAT_EQ(player().transform()->position().x, 8) << "no lane beyond the edge";
  EXPECT_NEAR(camera().position().x, 8, 0.05);
  // A refused turn must leave the car ready for the next one, which the swipe back to 4 then uses.
  EXPECT_TRUE(player().finishTurn);

  Swipe({-200, 0});
  rt().Advance(0.3);
  EXPECT_FLOAT_EQ(player().transform()->position().x, 4);
  EXPECT_NEAR(engine::Quat::Angle(player().transform()->rotation(), engine::Quat::identity), 0, 0.5)
      << "the tilt comes back";
}

TEST_F(RacingCarsTest, AnUpwardSwipeBoostsAndTheSpeedFallsBackASecondLater) {
  PressPlay();
  Swipe({0, 400});
  Swipe({0, 400});
  // Read right after the second release, so the first wait of 0.8 seconds lies within the
  // one-second hold and the further 1.5 seconds go well past it.
  const float boosted = player().currentSpeed;
  EXPECT_GT(boosted, race().playerSpeed);
  EXPECT_TRUE(player().particle->activeSelf());
  rt().Advance(0.8);
  EXPECT_FLOAT_EQ(player().currentSpeed, boosted) << "no decay within a second of the release";
  rt().Advance(1.5);
  EXPECT_LE(player().currentSpeed, race().playerSpeed);
  EXPECT_FALSE(player().particle->activeSelf());
}

TEST_F(RacingCarsTest, DrivingIntoTrafficIsAFatalCrashFromARealContact) {
  PressPlay();
  rt().Advance(0.2);
  int died = 0;
  // The handler holds died by reference, so the counter has to live as long as the handler can be
  // called.
  engine::Subscription listen = PlayerControllerRacing::PlayerDied->Add([&died] { ++died; });
  // A standing car in the player's own lane: the player has to drive into it, and the crash must
  // come from the physics contact within the two seconds allowed below.
  CarController* car = PlaceCar(Ahead(25), 0);
  ASSERT_TRUE(rt().RunUntil([this] { return race().gameState() == GameState::GameOver; }, 2));
  // Touching the wreck for several frames must still count as one death.
  EXPECT_EQ(died, 1);
  EXPECT_TRUE(car->stopMoving);
  EXPECT_TRUE(car->stopTurn);
  EXPECT_EQ(GameManagerRacing::GameCount(), 1);
  rt().Step(12);
  EXPECT_LE(engine::Camera::main()->fieldOfView, 40) << "the camera zooms in on the wreck";
  // Read once the game is over, so any later growth would come from a score that is still running.
  const int score = Score();
  rt().Advance(1);
  EXPECT_EQ(Score(), score) << "the score stops";
}

TEST_F(RacingCarsTest, GoldOnTheLaneIsPickedUpOnceAndGoesBackToThePool) {
  PressPlay();
  const int coins = Kestrum::CoinManagerRacing::Instance->Coins();
  GameObject* gold = goldPool().GetChild(0);
  gold->SetParent(race().listPath[1].get());
  // Lies in the middle lane, where the player starts, and has to be reached within the second that
  // follows.
  gold->transform()->SetPosition({0, 0.7f, Ahead(30).z});
  gold->SetActive(true);
  rt().Advance(1);
  EXPECT_EQ(Kestrum::CoinManagerRacing::Instance->Coins(), coins + 1);
  EXPECT_FALSE(gold->activeSelf());
  // Back under the pool's parent, the piece can be handed out again; being inactive alone would
  // not return it.
  EXPECT_EQ(gold->parent(), &goldPool());
  EXPECT_EQ(engine::Prefs::GetInt(Kestrum::CoinManagerRacing::PPK_COINS), coins + 1) << "stored at once";
}

// The driver meets a stopped car 12 ahead and has to choose a side. The cars beside it drive at
// the same speed of 10, so they stay level and keep their lanes blocked. They have a free road
// themselves and must not move sideways.
TEST_F(RacingCarsTest, TrafficSwervesAroundACarAheadByBulletRays) {
  // Far ahead of the waiting player: a slow car in lane 0 with a stopped one 12 ahead of
  // it, and cars driving along beside it.
  struct Case {
    const char* name;
    std::vector<float> besideX;
    float endX;
  } cases[] = {{"right side taken: left", {4}, -4}, {"left side taken: right", {-4}, 4}, {"both taken: stays", {-4, 4}, 0}};
  float z = 60;
  for (const Case& c : cases) {
    CarController* driver = PlaceCar({0, 1, z}, 10);
    PlaceCar({0, 1, z + 12}, 0);
    std::vector<CarController*> beside;
    for (float x : c.besideX) beside.push_back(PlaceCar({x, 1, z}, 10));
    rt().Advance(1);
    EXPECT_NEAR(driver->transform()->position().x, c.endX, 0.01) << c.name;
    for (std::size_t i = 0; i < beside.size(); ++i)
      EXPECT_NEAR(beside[i]->transform()->position().x, c.besideX[i], 0.01) << c.name << ": nothing ahead of it";
    // Moves the next case 50 further on, away from the cars that earlier cases left on the road.
    z += 50;
  }
}

TEST_F(RacingCarsTest, ACarHitEarlierDrivesAndSwervesAgainWhenItIsSpawnedAgain) {
  CarController* car = PlaceCar({0, 1, 150}, 10);
  // Puts the car by hand into the state that a hit leaves, flags and loosened body included, so
  // that PrepareSpawn() has something to clear.
  car->stopMoving = car->stopTurn = car->isTurning = true;
  car->GetComponent<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::None;
  car->gameObject()->SetActive(false);
  car->PrepareSpawn(10, 0.6f, false);
  car->gameObject()->SetActive(true);
  PlaceCar({0, 1, 162}, 0);
  rt().Advance(1);
  EXPECT_GT(car->transform()->position().z, 155) << "it drives";
  // Both sides are free, so the swerve may go to 4 or to -4; the absolute value accepts either.
  EXPECT_NEAR(std::fabs(car->transform()->position().x), 4, 0.01) << "and swerves";
}

// The piece starts at 0.7 and stands 0.5 higher after half a second. The second round would miss
// that height if the motion of the first were carried over.
TEST_F(RacingCarsTest, APooledGoldPieceBobsAgainEachTimeItIsPlaced) {
  GameObject* gold = goldPool().GetChild(0);
  for (int use = 0; use < 2; ++use) {
    gold->SetParent(race().listPath[2].get());
    gold->transform()->SetPosition({0, 0.7f, 40});
    gold->SetActive(true);
    rt().Advance(0.5);
    EXPECT_NEAR(gold->transform()->position().y, 1.2f, 0.02) << "use " << use;
    gold->SetActive(false);
    gold->SetParent(&goldPool());
  }
}

TEST_F(RacingCarsTest, AGoldPieceSentUpStopsBobbingAndFallsBackIntoThePool) {
  GameObject* gold = goldPool().GetChild(0);
  gold->SetParent(race().listPath[2].get());
  gold->transform()->SetPosition({4, 0.7f, 40});
  gold->SetActive(true);
  rt().Step(3);
  // Read after a few frames of bobbing, so the climb is measured from the actual height and not
  // from the 0.7 it was placed at.
  const float y = gold->transform()->position().y;
  auto* coin = gold->GetComponent<CoinControllerRacing>();
  coin->GoUp();
  rt().Advance(0.25);
  // 10 units in half a second make 5 after a quarter of a second.
  EXPECT_NEAR(gold->transform()->position().y, y + 5, 0.4) << "10 up in half a second";
  rt().Advance(0.5);
  EXPECT_FALSE(gold->activeSelf());
  EXPECT_EQ(gold->parent(), &goldPool());
  EXPECT_EQ(gold->transform()->position(), Vector3(0, 0, 0));
  // A piece whose collider stayed off could not trigger a pickup the next time it is placed.
  EXPECT_TRUE(gold->GetComponent<engine::Collider>()->enabled());
}

}  // namespace
}  // namespace game::testing
