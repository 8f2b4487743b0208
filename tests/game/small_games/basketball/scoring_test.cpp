// What the ring, the hoop and the floor make of what balls do, as sequences of contacts:
// each ball keeps its own ring touch and score, so quick shots never mix each other up.
#include <map>
#include <sstream>

#include "basketball_fixture.h"

namespace game::testing {
namespace {

struct ScoringCase {
  const char* name;
  // Steps "A ring", "A hoop" (moving down), "A rise" (through the hoop moving up),
  // "A floor"; letters name balls, "N" is a collider that is not a ball.
  std::vector<std::string> steps;
  std::vector<int> points;
  int misses;
};

class ScoringTest : public BasketballTest, public ::testing::WithParamInterface<ScoringCase> {};

TEST_P(ScoringTest, ContactsGiveThesePointsAndMisses) {
  const ScoringCase& c = GetParam();
  LoadAlone();
  std::map<char, engine::GameObject*> balls;
  auto ball = [&](char name) {
    if (!balls.count(name)) {
      if (name == 'N') {
        engine::GameObject* other = engine::GameObject::Create("Not_A_Ball");
        other->AddComponent<engine::SphereCollider>();
        other->AddComponent<engine::Rigidbody>();
        balls[name] = other;
      } else {
        balls[name] = Launch();
      }
    }
    return balls[name];
  };
  for (const std::string& step : c.steps) {
    std::istringstream words(step);
    char name;
    std::string what;
    words >> name >> what;
    if (what == "ring") TouchRing(ball(name));
    if (what == "hoop") EnterHoop(ball(name));
    if (what == "rise") EnterHoop(ball(name), 3);
    if (what == "floor") Land(ball(name));
  }
  EXPECT_EQ(points_, c.points);
  EXPECT_EQ(misses_, c.misses);
}

INSTANTIATE_TEST_SUITE_P(
    Basketball, ScoringTest,
    ::testing::Values(
        ScoringCase{"ThreeCleanShotsScore2Then4Then6", {"A hoop", "A floor", "B hoop", "B floor", "C hoop", "C floor"},
                    {2, 4, 6}, 0},
        ScoringCase{"ARingTouchScores1AndStartsTheStreakAgain", {"A hoop", "B ring", "B hoop", "C hoop"}, {2, 1, 2}, 0},
        ScoringCase{"TwoQuickCleanShotsBothScoreAndNeitherIsAMiss", {"A hoop", "B hoop", "A floor", "B floor"},
                    {2, 4}, 0},
        ScoringCase{"AnotherBallsRingTouchDoesNotEraseThisOnes", {"A ring", "B ring", "A hoop", "B hoop"}, {1, 1}, 0},
        ScoringCase{"ABallThatNeverScoredIsAMissOnTheFloor", {"A ring", "A floor"}, {}, 1},
        ScoringCase{"ABallRisingThroughTheHoopDoesNotScore", {"A rise", "A floor"}, {}, 1},
        ScoringCase{"ABallEnteringTwiceScoresOnce", {"A hoop", "A hoop", "A floor"}, {2}, 0},
        ScoringCase{"WhatIsNotABallNeverScores", {"N hoop"}, {}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BasketballTest, AScoredBallIsLetThroughTheFloorAndItsFlagsClearAtItsNextLaunch) {
  LoadAlone();
  engine::GameObject* ball = Launch();
  TouchRing(ball);
  EnterHoop(ball);
  Land(ball);
  EXPECT_TRUE(ball->GetComponent<engine::Collider>()->isTrigger) << "it falls through";
  EXPECT_EQ(misses_, 0);

  ball->SetActive(false);
  pool().ReturnBlockToQueue(ball);
  for (int i = 0; i < 30; ++i) {
    engine::GameObject* next = Launch();
    if (next->GetInstanceID() != ball->GetInstanceID()) continue;
    EXPECT_FALSE(next->GetComponent<basketball::BallFlags>()->touchedRing);
    EXPECT_FALSE(next->GetComponent<basketball::BallFlags>()->scored);
    EXPECT_FALSE(next->GetComponent<engine::Collider>()->isTrigger) << "solid again";
    return;
  }
  ADD_FAILURE() << "the ball never came back from its queue";
}

}  // namespace
}  // namespace game::testing
