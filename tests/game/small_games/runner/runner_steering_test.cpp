// Steering by drag, in the physics world: the head follows the finger sideways within the
// walls, and a press that lands in a frame without a physics step neither gets lost nor
// throws the head sideways.
#include "engine/input/input.h"
#include "runner_fixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

class RunnerSteeringTest : public RunnerTest {
 protected:
  engine::InputState& input() { return rt().runtime().input(); }
  // A frame too short for a physics step.
  void StepWithoutPhysics() {
    const double left = rt().runtime().clock().fixedDeltaTime - rt().runtime().clock().accumulator;
    rt().StepSeconds(left / 2);
  }
  void Start() {
    LoadRunnerAlone();
    ClearField();
    PressPlay();
    rt().Step();
  }
};

TEST_F(RunnerSteeringTest, TheHeadFollowsTheFingerSidewaysUpToTheWall) {
  Start();
  const float x0 = HeadPosition().x;
  input().PointerDown({100, 300});
  rt().Step();
  // 12 pixels a frame: 0.18 units, under the speed limit, so the head keeps up.
  float x = 100;
  for (int i = 0; i < 10; ++i) {
    x += 12;
    input().PointerMove({x, 300});
    rt().Step();
  }
  const float finger = 10 * 12 * 10.8f / 720;
  EXPECT_LE(HeadPosition().x - x0, finger + 1e-3f) << "as far as the finger went, less the truncated speeds";
  EXPECT_GT(HeadPosition().x - x0, finger * 0.8f);
  while (x < 700) {
    x += 12;
    input().PointerMove({x, 300});
    rt().Step();
  }
  rt().Step(5);
  EXPECT_GT(HeadPosition().x, 4.5f);
  EXPECT_LT(HeadPosition().x, 5.4f - 0.3f) << "the right wall stands just outside the view";
  input().PointerUp({x, 300});
  rt().Step(2);
  const float rest = HeadPosition().x;
  rt().Advance(0.3);
  EXPECT_NEAR(HeadPosition().x, rest, 1e-3f) << "released: straight up";
}

TEST_F(RunnerSteeringTest, APressInAFrameWithoutAPhysicsStepNeitherJerksNorIsLost) {
  Start();
  // A first drag leaves the pointer's last position at the left.
  input().PointerDown({100, 300});
  rt().Step(3);
  input().PointerUp({100, 300});
  rt().Step(3);
  const float x0 = HeadPosition().x;

  // A press far to the right, in a frame that has no physics step, then held still.
  input().PointerDown({620, 300});
  StepWithoutPhysics();
  for (int i = 0; i < 10; ++i) rt().Step();
  EXPECT_NEAR(HeadPosition().x, x0, 1e-3f) << "a finger held still does not move the head";

  // The drag from there steers from where the finger went down.
  input().PointerMove({600, 300});
  StepWithoutPhysics();
  rt().Step(3);
  EXPECT_LT(HeadPosition().x, x0) << "moving left from the press moves the head left";
}

}  // namespace
}  // namespace game::testing
