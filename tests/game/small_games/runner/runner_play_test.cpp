// The runner end to end: the opening holds time, the chain climbs and meets blocks in the
// physics world, the game ends with its form, and the ways out.
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "runner_fixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

TEST_F(RunnerTest, TheOpeningHoldsTimeUntilPlayAndTheChainClimbs) {
  LoadRunnerAlone();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  ASSERT_EQ(snake().BallCount(), 5);
  EXPECT_EQ(snake().valueTextComponent->text, "4");
  const Vector3 start = HeadPosition();
  for (const auto& ball : snake().balls) EXPECT_EQ(ball->transform()->position(), start) << "all on the head";
  rt().Advance(1);
  EXPECT_EQ(HeadPosition(), start) << "nothing moves before play";

  PressPlay();
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(controller().StartGameUI->activeSelf());
  rt().Advance(1);
  EXPECT_NEAR(HeadPosition().y - start.y, 5, 0.2f) << "5 units a second";
  EXPECT_NEAR(HeadPosition().x, start.x, 1e-4f);
  for (int i = 1; i < 5; ++i)
    EXPECT_NEAR(HeadPosition().y - snake().balls[static_cast<std::size_t>(i)]->transform()->position().y, 0.75f * i,
                0.02f)
        << "ball " << i << " trails the head at the spacing";
}

}  // namespace
}  // namespace game::testing
