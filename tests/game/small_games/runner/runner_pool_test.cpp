// The runner's pools, single instances and recycling, on the scene's own factories.
#include "runner_fixture.h"

namespace game::testing {
namespace {

TEST_F(RunnerTest, APoolGrowsWhenEmptyAndParksAnInstanceOnce) {
  LoadRunnerAlone();
  runner::BallFxFactory& pool = *runner::BallFxFactory::Instance.get();
  // Copied before anything is taken, because the pool's own size changes when it grows. The loop
  // runs up to and including this number: the last call finds the pool empty and has to make an
  // instance.
  const int size = pool.size;
  std::vector<runner::BallFx*> taken;
  for (int i = 0; i <= size; ++i) taken.push_back(pool.CreateBallFx());
  EXPECT_EQ(pool.size, size + 1) << "one more made on demand";
  EXPECT_TRUE(pool.destroyed.empty());
  EXPECT_EQ(taken.back()->gameObject()->parent(), pool.blockFxsRoot.get()) << "handed out under the root";

  runner::BallFx* fx = taken.front();
  int released = 0;
  engine::Subscription counting = fx->onDestroyPoolInstance.Add([&released] { ++released; });
  // A second release must not park the instance again, or the pool could later hand the same
  // object to two users. The callbacks have no such guard and run both times.
  fx->DestroyPoolInstance();
  fx->DestroyPoolInstance();
  EXPECT_EQ(pool.destroyed.size(), 1u) << "parked once";
  EXPECT_EQ(released, 2) << "its release callbacks run each time";
  EXPECT_FALSE(fx->gameObject()->activeSelf());
  // Parking moves the instance from the root to the pool's own object. Helpers that list the items
  // in play rely on this, since they look only at the root's children.
  EXPECT_EQ(fx->gameObject()->parent(), pool.gameObject());
  // It is the only parked instance, so the next request has to return it, recognisable by its ID.
  EXPECT_EQ(pool.CreateBallFx()->GetInstanceID(), fx->GetInstanceID()) << "the parked one is taken again";
}

TEST_F(RunnerTest, AnObjectWithoutAPoolIsDestroyedAndATemplateIsNeverReleased) {
  LoadRunnerAlone();
  engine::GameObject* loose = engine::GameObject::Create("Loose_Fx");
  loose->AddComponent<runner::BallFx>()->DestroyPoolInstance();
  // Runs a frame so that the destruction has taken effect before the object is looked up by name.
  rt().Step();
  EXPECT_EQ(rt().Find("Loose_Fx"), nullptr);

  // This is the object the factory copies its blocks from. If it were parked, it could be handed
  // out and changed as an ordinary block.
  runner::Block* model = runner::BlockFactory::Instance->model->GetComponent<runner::Block>();
  const std::size_t parked = runner::BlockFactory::Instance->destroyed.size();
  model->DestroyPoolInstance();
  EXPECT_EQ(runner::BlockFactory::Instance->destroyed.size(), parked);
}

TEST_F(RunnerTest, ASecondChainOrFactoryRemovesItselfWithAWarning) {
  LoadRunnerAlone();
  const int snakeId = snake().GetInstanceID();
  engine::GameObject::Create("Second_Snake")->AddComponent<runner::BallSnake>();
  engine::GameObject::Create("Second_Factory")->AddComponent<runner::BlockFactory>();
  // The newcomers are gone after this frame, while the first chain keeps its place and its ID.
  rt().Step();
  EXPECT_TRUE(rt().LogContains("A singleton can only be instantiated once!"));
  EXPECT_EQ(rt().Find("Second_Snake"), nullptr);
  EXPECT_EQ(rt().Find("Second_Factory"), nullptr);
  EXPECT_EQ(snake().GetInstanceID(), snakeId);
}

TEST_F(RunnerTest, ItemsBelowTheWindowGoBackAndWithoutAGeneratorTheyOnlyComplain) {
  LoadRunnerAlone();
  PressPlay();
  // One block is placed 2 units below the window's lower edge and one 3 units above it. Three
  // frames at 5 units a second raise the view by only about 0.25, so the higher block stays
  // inside.
  runner::Block* low = PlaceBlock({0, spawner().Bottom() - 2, 0}, 4);
  runner::Block* high = PlaceBlock({4, spawner().Bottom() + 3, 0}, 4);
  rt().Step(3);
  EXPECT_TRUE(low->PoolInstanceIsDestroyed());
  EXPECT_FALSE(high->PoolInstanceIsDestroyed());

  // Removed at once and not at the end of the frame, so the stray block has no generator from its
  // very first update.
  engine::DestroyImmediate(spawner().gameObject());
  runner::Block* stray = PlaceBlock({0, -100, 0}, 4);
  rt().Step(3);
  EXPECT_FALSE(stray->PoolInstanceIsDestroyed());
  EXPECT_TRUE(rt().LogContains("1"));
}

TEST_F(RunnerTest, TheFieldComesFromThePoolsAsTheViewClimbs) {
  LoadRunnerAlone();
  // Some lines are already laid out before play, so the growth is measured from this number.
  const int lines = spawner().layout.currentLine;
  EXPECT_GE(lines, 1);
  PressPlay();
  rt().Advance(6);
  // The bound of 10 lies below the 15 lines of a free climb, which leaves room for time the head
  // spends held against blocks.
  EXPECT_GT(spawner().layout.currentLine, lines + 10) << "30 units climbed: 15 lines of 2";
  const std::size_t inPlay = Blocks().size() + Foods().size();
  EXPECT_LT(inPlay, 40u) << "items below the view went back to their pools";
  for (runner::Block* block : Blocks()) {
    EXPECT_EQ(block->valueTextComponent->text, std::to_string(block->Value()));
    // A block is judged by its upper edge, so one that is still partly in the window counts as in
    // play.
    EXPECT_GT(block->Top(), spawner().Bottom());
  }
}

}  // namespace
}  // namespace game::testing
