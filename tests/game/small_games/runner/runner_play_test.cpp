// The runner end to end: the opening holds time, the chain climbs and meets blocks in the
// physics world, the game ends with its form, and the ways out.
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "runner_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

TEST_F(RunnerTest, TheOpeningHoldsTimeUntilPlayAndTheChainClimbs) {
  LoadRunnerAlone();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  ASSERT_EQ(snake().BallCount(), 5);
  // The label counts the balls behind the head, so a chain of five shows 4.
  EXPECT_EQ(snake().valueTextComponent->text, "4");
  const Vector3 start = HeadPosition();
  for (const auto& ball : snake().balls) EXPECT_EQ(ball->transform()->position(), start) << "all on the head";
  // Frames still run here, but at a time scale of 0 they must not move the chain.
  rt().Advance(1);
  EXPECT_EQ(HeadPosition(), start) << "nothing moves before play";

  PressPlay();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(controller().StartGameUI->activeSelf());
  rt().Advance(1);
  EXPECT_NEAR(HeadPosition().y - start.y, 5, 0.2f) << "5 units a second";
  EXPECT_NEAR(HeadPosition().x, start.x, 1e-4f);
  // Ball 4 belongs 3 units behind the head. After a second the head has climbed about 5, so the
  // trail is long enough for all the balls to have spread out.
  for (int i = 1; i < 5; ++i)
    EXPECT_NEAR(HeadPosition().y - snake().balls[static_cast<std::size_t>(i)]->transform()->position().y, 0.75f * i,
                0.02f)
        << "ball " << i << " trails the head at the spacing";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

using engine::Vector3;

TEST_F(RunnerTest, TheHeadHeldAgainstABlockOfThreeLosesThreeBallsAtTheHitCadence) {
  LoadRunnerAlone();
  // Removes the generated items, so that the block placed next is the only thing that can change
  // the score or the chain.
  ClearField();
  runner::Block* block = PlaceBlock(HeadPosition() + Vector3{0, 3, 0}, 3);
  const int blockId = block->GetInstanceID();
  PressPlay();
  std::vector<double> hits;
  double t = 0;
  int seen = 0;
  while (t < 3 && snake().BallCount() > 2) {
    rt().Step();
    t += 1.0 / 60;
    // Notes the time of a frame in which the score rose. Two points in one frame would make a
    // single entry, so the three entries expected below also show that the hits came one at a
    // time.
    if (score().score > seen) {
      seen = score().score;
      hits.push_back(t);
    }
  }
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(PlayedBySnake("runner_bump"), 3) << "a bump for every point";
  EXPECT_EQ(snake().BallCount(), 2);
  EXPECT_EQ(snake().valueTextComponent->text, "1");
  // The small allowance covers rounding in the sum of 1/60 second frames.
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_GE(hits[i] - hits[i - 1], 0.15 - 1e-6) << "the hit pause";
  // Three hits have only two gaps between them, about 0.30 s. Adding the pause that follows the
  // last hit gives 0.45 s.
  EXPECT_NEAR(hits.back() - hits.front() + 0.15, 0.45, 0.08) << "three hits over about 0.45 s";
  EXPECT_TRUE(block->PoolInstanceIsDestroyed()) << "a block hit down to 0 goes back to its pool";
  // The ID can still be read and is unchanged: the block was parked in its pool, not deleted.
  EXPECT_EQ(block->GetInstanceID(), blockId);
  rt().Advance(0.5);
  EXPECT_GT(HeadPosition().y, 3) << "the chain climbs on through where the block stood";
  EXPECT_EQ(snake().BallCount(), 2);
}

TEST_F(RunnerTest, TwoBlocksTouchedAtOnceCostOneBallAndOnePoint) {
  LoadRunnerAlone();
  ClearField();
  const Vector3 head = HeadPosition();
  // The blocks stand one unit to either side of the head's path at the same height, so the head
  // meets both together.
  runner::Block* left = PlaceBlock(head + Vector3{-1, 2, 0}, 5);
  runner::Block* right = PlaceBlock(head + Vector3{1, 2, 0}, 5);
  PressPlay();
  ASSERT_TRUE(rt().RunUntil([this] { return score().score > 0; }, 2));
  // Shorter than the hit pause of 0.15 s, so a second point within this time could only come from
  // the other block and not from a regular next hit.
  rt().Advance(0.1);
  EXPECT_EQ(score().score, 1);
  EXPECT_EQ(snake().BallCount(), 4);
  // The sum falls from 10 to 9 whichever block was hit, so the test does not depend on the order
  // of the contacts.
  EXPECT_EQ(left->Value() + right->Value(), 9) << "one block paid for the point";
}

TEST_F(RunnerTest, FoodGrowsTheChainAtItsTail) {
  LoadRunnerAlone();
  ClearField();
  runner::BallItem* food = runner::BallItemFactory::Instance->CreateBallItem();
  food->SetValue(3);
  food->transform()->SetPosition(HeadPosition() + Vector3{0, 2, 0});
  EXPECT_EQ(food->valueTextComponent->text, "3");
  PressPlay();
  // Five balls and food worth 3 make 8, so the new balls have the indexes 5, 6 and 7.
  ASSERT_TRUE(rt().RunUntil([this] { return snake().BallCount() == 8; }, 2));
  EXPECT_TRUE(food->PoolInstanceIsDestroyed());
  EXPECT_EQ(PlayedBySnake("runner_food"), 1);
  rt().Step();
  const Vector3 tail = snake().balls.back()->transform()->position();
  EXPECT_EQ(tail, snake().balls[5]->transform()->position()) << "the new balls wait together at the trail's end";
  // The last ball belongs 7 * 0.75 = 5.25 units behind the head. At 5 units a second, 1.5 s adds
  // 7.5 units of trail, enough for all the new balls to separate.
  rt().Advance(1.5);
  EXPECT_NEAR(snake().balls[6]->transform()->position().y - snake().balls[7]->transform()->position().y, 0.75f, 0.02f)
      << "and take their places as the trail grows";
}

TEST_F(RunnerTest, TheLastBallLostEndsTheGameWithItsFormAndABetterBestScore) {
  // A failed ASSERT inside a helper leaves only the helper. This wrapper ends the test as well, so
  // the checks below do not run on a game that never finished.
  ASSERT_NO_FATAL_FAILURE(LoseEveryBall(3));
  // Each of the five balls is worth a point when lost, so the score of 5 beats the stored 3 while
  // the block of 20 still has 15 left.
  EXPECT_EQ(score().score, 5);
  EXPECT_EQ(engine::Prefs::GetInt(runner::BallSnake::PREF_SNAKE_HIGH_SCORE, 0), 5);
  EXPECT_TRUE(controller().formGameOver->activeSelf());
  EXPECT_TRUE(controller().formBackground->activeSelf());
  EXPECT_EQ(controller().textFormBestScore->text, "Best Score: 5");
  EXPECT_EQ(score().textFormScore->text, "Score: 5");
  EXPECT_TRUE(controller().formAudio->isPlaying()) << "the form's tune";
  EXPECT_FALSE(snake().valueTextComponent->gameObject()->activeSelf());
  EXPECT_EQ(runner::BallManager::Instance->MainBall(), nullptr) << "the camera stops";
  // With no main ball left to follow, the camera must stay at this height for the next second.
  const float cameraY = engine::Camera::main()->transform()->position().y;
  rt().Advance(1);
  EXPECT_FLOAT_EQ(engine::Camera::main()->transform()->position().y, cameraY);

  // A new game loads the scene again: everything starts afresh.
  const int oldSnake = snake().GetInstanceID();
  ASSERT_TRUE(rt().Click(runner::EventManagerSnake::BUTTON_SNAKE_NEW_GAME));
  ASSERT_TRUE(rt().RunUntil([&] { return runner::BallSnake::Instance && snake().GetInstanceID() != oldSnake; }, 3));
  rt().Step();
  EXPECT_EQ(snake().BallCount(), 5);
  // The lost game was running at a time scale of 1, so this shows that the reloaded opening stops
  // time again.
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_EQ(controller().textBestScore->text, "Best Score: 5");
}

TEST_F(RunnerTest, TheBestScoreIsWrittenOnlyWhenBeaten) {
  // A lost game scores 5 here, so the two stored values cover a tie and a higher best score. Each
  // pass starts a new runtime.
  for (int stored : {5, 9}) {
    ASSERT_NO_FATAL_FAILURE(LoseEveryBall(stored));
    EXPECT_EQ(engine::Prefs::GetInt(runner::BallSnake::PREF_SNAKE_HIGH_SCORE, 0), stored) << "5 points";
  }
}

}  // namespace
}  // namespace game::testing
