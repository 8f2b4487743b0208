// The ball pool and the launcher's choice of ball and launch point.
#include <set>

#include "game/small_games/basketball/basketball_rules.h"

#include "basketball_fixture.h"

namespace game::testing {
namespace {

class BallPoolTest : public BasketballTest {
 protected:
  // Special balls among `launches` launches, each ball put back at once.
  int CountSpecial(int launches) {
    // Only the tag's suffix is counted, so the result tells which tag was launched, not which of
    // the pool's lists it was drawn from.
    int special = 0;
    for (int i = 0; i < launches; ++i) {
      engine::GameObject* ball = Launch();
      special += basketball::TagEndsWith(ball->tag, "Special");
      ball->SetActive(false);
      // Handing each ball back keeps the queues filled; otherwise hundreds of launches would keep
      // adding batches to the pool.
      pool().ReturnBlockToQueue(ball);
    }
    return special;
  }
};

TEST_F(BallPoolTest, TagsSplitIntoOrdinaryAndSpecialAndEveryBallCanPushTheNet) {
  LoadAlone();
  EXPECT_EQ(pool().noSpecial, (std::vector<std::string>{"Ball", "BallBlue"}));
  EXPECT_EQ(pool().onlySpecial, (std::vector<std::string>{"BallSpecial"}));
  // Three tags with five balls each make 15, and the net holds one sphere collider for each of
  // them.
  EXPECT_EQ(pool().emptyTransform->childCount(), 15);
  EXPECT_EQ(pool().hoopNetCloth->sphereColliders.size(), 15u);
  for (engine::GameObject* ball : pool().emptyTransform->children()) EXPECT_FALSE(ball->activeSelf());
}

TEST_F(BallPoolTest, ADryQueueIsReplacedByANewBatchWithAWarning) {
  LoadAlone();
  std::set<int> ids;
  // Five BallBlue wait in the queue after loading. The sixth request finds it empty, so five more
  // are made and the total goes from 15 to 20.
  for (int i = 0; i < 6; ++i) ids.insert(pool().GetNextBall("BallBlue")->GetInstanceID());
  EXPECT_EQ(ids.size(), 6u) << "never the same ball twice";
  EXPECT_TRUE(rt().LogContains("No more Balls with this Tag: BallBlue adding more to the pool.."));
  EXPECT_EQ(pool().emptyTransform->childCount(), 20);
  EXPECT_EQ(pool().hoopNetCloth->sphereColliders.size(), 20u);
  EXPECT_EQ(pool().GetNextBall("NoSuchTag"), nullptr);
}

TEST_F(BallPoolTest, SpecialBallsComeOnlyFromTheSecondLevelAboutOneLaunchInFive) {
  LoadAlone();
  game().difficultyLevel = 1;
  EXPECT_EQ(CountSpecial(200), 0);
  game().difficultyLevel = 2;
  const int special = CountSpecial(500);
  // One in five of 500 launches is 100 on average. The draw is random, so the bounds leave 30 on
  // either side, more than three standard deviations.
  EXPECT_GT(special, 70);
  EXPECT_LT(special, 130);
}

TEST_F(BallPoolTest, WithoutSpecialTagsOrWithoutOrdinaryOnesTheOtherKindIsLaunched) {
  LoadAlone();
  game().difficultyLevel = 2;
  pool().onlySpecial.clear();
  EXPECT_EQ(CountSpecial(100), 0) << "ordinary balls stand in";
  // The special list now holds ordinary tags, so launches drawn from it still count as zero
  // special balls.
  pool().onlySpecial = pool().noSpecial;
  pool().noSpecial.clear();
  EXPECT_EQ(CountSpecial(50), 0) << "no ordinary tags: the remaining list serves";
}

TEST_F(BallPoolTest, BallsStartFromEveryLaunchPointStillAndSolid) {
  LoadAlone();
  std::set<float> xs;
  for (int i = 0; i < 60; ++i) {
    engine::GameObject* ball = Launch();
    xs.insert(ball->transform()->position().x);
    EXPECT_EQ(ball->GetComponent<engine::Rigidbody>()->velocity, engine::Vector3(0, 0, 0));
    ball->SetActive(false);
    pool().ReturnBlockToQueue(ball);
  }
  // Comparing the number of different x values with the number of points works only while no two
  // launch points share an x. Sixty launches give each point ample chance to come up.
  EXPECT_EQ(xs.size(), launcher().spawnPoints.size());

  launcher().spawnPoints.resize(1);
  const float only = launcher().spawnPoints[0]->transform()->position().x;
  // These balls are not handed back, so a queue that runs empty here is refilled with a new batch.
  for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(Launch()->transform()->position().x, only);
}

TEST_F(BallPoolTest, ALaunchedBallGoesBackToItsQueueAfterFiveSeconds) {
  LoadAlone();
  ASSERT_TRUE(rt().Click(Names::BUTTON_TIME_MODE));
  rt().Step();
  auto active = [this] {
    int n = 0;
    for (engine::GameObject* ball : pool().emptyTransform->children()) n += ball->activeSelf();
    return n;
  };
  EXPECT_EQ(active(), 1);
  // Launches fall at about 0, 1.5, 3 and 4.5 s, so four balls are out at 4.9 s. At 5.1 s the first
  // has gone back and the fifth launch, due at 6 s, has not come yet.
  rt().Advance(4.9);
  EXPECT_EQ(active(), 4) << "a launch every 1.5 s";
  rt().Advance(0.2);
  EXPECT_EQ(active(), 3) << "the first one back after 5 s";
}

}  // namespace
}  // namespace game::testing
