// The race manager end to end: start, score, pause, the road and its pools, the way out.
#include <cmath>

#include "engine/core/screen.h"
#include "engine/physics/physics.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_settings.h"
#include "engine/time/time.h"
#include "platform/ads_first/simulated_first_ads.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;

TEST_F(RacingTest, TheFirstRaceWaitsForPlayThenTheCarDrivesAndTheScoreCountsEveryHalfSecond) {
  LoadRacingAlone();
  EXPECT_EQ(race().gameState(), GameState::Prepare);
  EXPECT_EQ(engine::Physics::gravity(), Vector3(0, -40, 0));
  EXPECT_EQ(engine::Application::targetFrameRate(), 30);
  const float z0 = player().transform()->position().z;
  rt().Advance(1);
  EXPECT_EQ(Score(), 0);
  // A whole second passes before play, long enough for two half-second counts and for the car to
  // move. The score must stay 0 and the position unchanged, so loading the scene alone starts
  // neither.
  EXPECT_FLOAT_EQ(player().transform()->position().z, z0) << "no driving before play";

  PressPlay();
  EXPECT_FLOAT_EQ(player().currentSpeed, race().playerSpeed) << "its start screen was showing on its first frame";
  // The extra hundredth carries the clock just past the fourth half-second count, so a small
  // rounding of the frame steps can't leave the score at 3: 2.01 / 0.5 gives 4 full counts.
  rt().Advance(2.01);
  EXPECT_EQ(Score(), 4);
  // At 60 units a second the car covers about 120 units in 2.01 seconds; asking only for more than
  // 100 leaves room for small changes of speed.
  EXPECT_GT(player().transform()->position().z, z0 + 100) << "about 60 units a second";
  const float behind = player().transform()->position().z - camera().position().z;
  EXPECT_GT(behind, 12) << "the camera follows, a little late";
  EXPECT_LT(behind, 25);
}

TEST_F(RacingTest, PauseStopsTheWorldAndResumingNeverStacksASecondScoreCount) {
  LoadRacingAlone();
  PressPlay();
  rt().Advance(1.01);
  // Two counts fit into 1.01 seconds. The loop below relies on this score of 2, so the test stops
  // here if it is wrong.
  ASSERT_EQ(Score(), 2);

  // The screens pause and resume within half a second, again and again, and each resume
  // starts a score count; the count as first written would run once more per resume.
  for (int i = 0; i < 4; ++i) {
    // The state is set on the manager itself, without the pause dialog, so the test also starts
    // the score count by hand after going back to Playing.
    race().SetGameState(GameState::Paused);
    const float z = player().transform()->position().z;
    // Positions are matched by index in ActiveCars(), so the comparison also needs the list to
    // keep its cars and their order while the race is paused.
    std::vector<float> traffic;
    for (CarController* car : ActiveCars()) traffic.push_back(car->transform()->position().z);
    rt().Advance(0.3);
    EXPECT_FLOAT_EQ(player().transform()->position().z, z) << "the player's body stands still";
    for (std::size_t k = 0; k < traffic.size(); ++k)
      EXPECT_FLOAT_EQ(ActiveCars()[k]->transform()->position().z, traffic[k]) << "traffic stands still";
    // Between two pauses the race runs for one frame only. Four rounds add a few frames of play,
    // too little for another half-second count, so the score is still 2 in every round.
    EXPECT_EQ(Score(), 2);
    race().SetGameState(GameState::Playing);
    // Together with the count from PressPlay this is the fifth start by the last round. If the
    // earlier ones kept running, the two seconds measured below could bring up to 20 points
    // instead of 4.
    race().StartCaroutineCountScore();
    rt().Step();
  }
  const int before = Score();
  rt().Advance(2);
  EXPECT_EQ(Score() - before, 4) << "one count: 2 a second";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(RacingTest, PoolsKeepEveryObjectAndCarsBehindTheCameraGoBack) {
  LoadRacingAlone();
  // With both frequencies at 1 every recycled tile asks for a car and a gold piece, which moves
  // the pools' objects as often as the road can.
  race().carFrequency = 1;
  race().goldFrequency = 1;
  // CountTagged adds the pool and the tiles, so an object that moves from one to the other leaves
  // the sum alone. A changed sum means that one was lost or that a new one was made.
  const int trees = CountTagged(*race().treeAndRockManager, RacingTags::TREE_AND_ROCK);
  const int gold = CountTagged(goldPool(), RacingTags::GOLD);
  EXPECT_EQ(trees, 6 * race().initialPathNumber + 6);
  EXPECT_EQ(gold, GameManagerRacing::initialGoldNumber);
  int recycled = 0;
  int lastIndex = race().listPathIndex;
  // The flight covers 3 * 1500 = 4500 units and checks the sums after every frame. An ASSERT in
  // the lambda leaves only the lambda, so the flight goes on after a failure.
  FlyCamera(3, 1500, [&] {
    if (race().listPathIndex != lastIndex) ++recycled, lastIndex = race().listPathIndex;
    ASSERT_EQ(CountTagged(*race().treeAndRockManager, RacingTags::TREE_AND_ROCK), trees);
    ASSERT_EQ(CountTagged(goldPool(), RacingTags::GOLD), gold);
    // Cars are not children of the tiles: each one hangs under the active or the inactive manager,
    // so these two child counts must add up to the full number.
    ASSERT_EQ(race().unactiveCarManager->childCount() + race().activeCarManager->childCount(),
              GameManagerRacing::initialCarNumber);
  });
  EXPECT_GT(recycled, 100) << "the road went round many times";
  const float line = camera().position().z - 15;
  // The 4 units of slack are a little more than the 3 units the camera moves in a frame, so a car
  // that has only just fallen behind the line is accepted.
  for (CarController* car : ActiveCars()) EXPECT_GE(car->transform()->position().z, line - 4);
  for (GameObject* waiting : race().unactiveCarManager->children()) {
    EXPECT_FALSE(waiting->activeSelf());
    // A car that was stopped on the road must not carry that stop into the pool, or it would stand
    // still when it is used again.
    EXPECT_FALSE(waiting->GetComponent<CarController>()->stopMoving);
  }
}

TEST_F(RacingTest, RecycledTilesGoBeyondTheFarthestWithTrafficInChangingLanesAndGoldOffTheCarsSpot) {
  LoadRacingAlone();
  race().carFrequency = 1;
  race().goldFrequency = 1;
  int lastIndex = race().listPathIndex;
  // NAN is unequal to every number, so the first car passes the lane check without a special case.
  float previousX = NAN;
  int checked = 0;
  FlyCamera(3, 600, [&] {
    if (race().listPathIndex == lastIndex) return;
    // listPathIndex points at the tile that is next to move. Once it has changed, its former value
    // names the tile that was just recycled.
    GameObject* tile = race().listPath[static_cast<std::size_t>(lastIndex)].get();
    lastIndex = race().listPathIndex;
    // The moved tile is left out of the maximum, as it already stands at its new place and would
    // be measured against itself.
    float farthest = -INFINITY;
    for (const auto& other : race().listPath)
      if (other.get() != tile) farthest = std::max(farthest, other->transform()->position().z);
    EXPECT_FLOAT_EQ(tile->transform()->position().z, farthest + race().zPathSize);
    const Vector3 car = race().previousCarPos;
    EXPECT_NE(car.x, previousX) << "two consecutive cars in one lane";
    previousX = car.x;
    int goldPieces = 0;
    for (GameObject* child : tile->children()) {
      if (!child->CompareTag(RacingTags::GOLD)) continue;
      ++goldPieces;
      const Vector3 at = child->transform()->position();
      // Height is left out of the comparison: gold above or below the car's spot would still count
      // as lying on it.
      EXPECT_FALSE(at.x == car.x && at.z == car.z) << "gold on the car's spot";
    }
    // Exactly one piece also shows that the gold from the tile's previous round was taken off
    // before the tile was filled again.
    EXPECT_EQ(goldPieces, 1);
    ++checked;
  });
  // Without this line the test would pass even if no tile had moved and none of the checks above
  // had run.
  EXPECT_GT(checked, 40);
}

TEST_F(RacingTest, AnEmptyTrafficPoolSkipsTheCarAndTheRoadGoesOn) {
  LoadRacingAlone();
  race().carFrequency = 1;
  for (GameObject* car : race().unactiveCarManager->children()) engine::DestroyImmediate(car);
  const int before = race().listPathIndex;
  FlyCamera(3, 60);
  EXPECT_NE(race().listPathIndex, before) << "tiles still recycle";
  EXPECT_EQ(race().activeCarManager->childCount(), 0);
}

TEST_F(RacingTest, LampsStandOnEveryThirdCreatedTileTheFirstOnTheLeft) {
  LoadRacingAlone();
  auto lampOn = [](GameObject* tile) -> const char* {
    for (GameObject* child : tile->children()) {
      // rfind with position 0 matches only at the start of the name, so anything added after the
      // prefix does not matter.
      if (child->name.rfind("Lamp_Left", 0) == 0) return "left";
      if (child->name.rfind("Lamp_Right", 0) == 0) return "right";
    }
    return "none";
  };
  std::vector<std::string> lamps;
  for (const auto& tile : race().listPath) lamps.push_back(lampOn(tile.get()));
  // NextLampSide gives 0, 0, -1, 0, 0, 1 and so on. The list follows that from its second tile,
  // which puts the lamps at indexes 3 and 6; the first tile stands outside the count.
  EXPECT_EQ(lamps, (std::vector<std::string>{"none", "none", "none", "left", "none", "none", "right", "none", "none"}));
}

TEST_F(RacingTest, TheGoldPoolIsCappedOverManyRacesOfOneRun) {
  LoadRacingAlone();
  for (int i = 0; i < 4; ++i) {
    race().RestartGame(0);
    rt().Step(3);
    // Checked in every round, so that a restart that did not happen can't pass for a pool that
    // kept to its cap.
    ASSERT_EQ(race().gameState(), GameState::Playing) << "a restart starts the race at once";
  }
  // There were five start-ups, the first load and four restarts. Had each added its 15 pieces, the
  // pool would hold 75.
  EXPECT_EQ(goldPool().childCount(), GameManagerRacing::initialGoldNumber)
      << "15 more at every start-up as first written";
}

TEST_F(RacingTest, LeavingForTheHubGivesBackItsGravityFrameRateAndClock) {
  StartHub();
  // The hub's own values are read before racing opens, so the test holds whatever gravity and
  // frame rate the hub uses.
  const Vector3 hubGravity = engine::Physics::gravity();
  const int hubRate = engine::Application::targetFrameRate();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_RACING, [] { return GameManagerRacing::Instance.get() != nullptr; }));
  rt().Step(2);
  EXPECT_TRUE(engine::RenderSettings::fog()) << "racing fog while the hub is open";
  PressPlay();
  rt().Advance(0.5);
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_PAUSE));
  ASSERT_EQ(race().gameState(), GameState::Paused);
  // Racing's gravity is still in force right before leaving, so the hub's value found afterwards
  // must have been put back by the way out.
  ASSERT_EQ(engine::Physics::gravity(), Vector3(0, -40, 0));

  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_LEAVE)) << rt().logs().back().text;
  rt().Step(2);
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  EXPECT_EQ(GameManagerRacing::Instance.get(), nullptr);
  EXPECT_EQ(engine::Physics::gravity(), hubGravity);
  EXPECT_EQ(engine::Application::targetFrameRate(), hubRate);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "leaving from a pause";
  EXPECT_FALSE(engine::RenderSettings::fog());

  // Opened again in the same run, the race starts at once.
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_RACING, [] { return GameManagerRacing::Instance.get() != nullptr; }));
  rt().Step(2);
  // PressPlay is not called this time: only the first race of an app run waits for the button, and
  // a newly loaded scene does not bring the wait back.
  EXPECT_EQ(race().gameState(), GameState::Playing);
}

TEST_F(RacingTest, GameOverCountsOnceAndAsksForOneInterstitial) {
  StartHub();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_GAME_RACING, [] { return GameManagerRacing::Instance.get() != nullptr; }));
  rt().Step(2);
  PressPlay();
  race().GameOver();
  race().GameOver();
  EXPECT_EQ(GameManagerRacing::GameCount(), 2);
  EXPECT_EQ(race().gameState(), GameState::GameOver);
  platform::CallLog& ads = platform::SimulatedFirstAds::Current().callLog();
  // Counted after the game over but before the wait, so requests made earlier are left out. The
  // expected one comes during the two seconds that follow, and the second GameOver call must not
  // add another.
  const int before = ads.Count("ShowInterstitial");
  rt().Advance(2);
  EXPECT_EQ(ads.Count("ShowInterstitial") - before, 1);
  EXPECT_TRUE(rt().Find(UIManagerRacing::BUTTON_RESTART)->activeSelf()) << "a way to race again";
}

}  // namespace
}  // namespace game::testing
