// The kids room's baby on its floor: a tap sends it there crawling or, on the upright
// button, walking; it rests when it stops; taps that must not move it do not.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "kids_room_fixture.h"

namespace game::testing {
namespace {

using Names = MainPrefsKidsRoom;

class KidsRoomWalkTest : public KidsRoomTest {};

TEST_F(KidsRoomWalkTest, ATappedPointIsWhereTheBabyGoesAndAfterItStopsTheNextMoveCrawls) {
  OpenKidsRoom();
  // A button pressed first must not block the floor's taps.
  ASSERT_TRUE(rt().Click(Names::BUTTON_SITTED));
  const engine::Vector3 start = PlayerAt();
  TapGround(-3, -7.5f);
  EXPECT_FALSE(Nav().IsIdleAnimation);
  EXPECT_FLOAT_EQ(Agent().speed, PlayerNavController::SPEED_CRAWL);
  rt().Step(30);
  EXPECT_GT(glm::distance(PlayerAt(), start), 0.05f) << "the new destination holds past its own frame";

  ASSERT_TRUE(rt().Click(Names::BUTTON_UPRIGHT)) << "clickable while moving";
  EXPECT_FALSE(Nav().IsStaySitted);
  EXPECT_FLOAT_EQ(Agent().speed, PlayerNavController::SPEED_UPRIGHT);
  ASSERT_TRUE(rt().RunUntil([this] { return Nav().IsIdleAnimation; }, 30));
  EXPECT_LT(glm::distance(PlayerAt(), engine::Vector3{-3, 0, -7.5f}), 0.2f);
  EXPECT_TRUE(Nav().IsStaySitted) << "each stop returns to crawling";
  EXPECT_FALSE(Nav().subButtonUpright->interactable);
  rt().Step(10);
  EXPECT_TRUE(Nav().playerAnimator->GetCurrentAnimatorStateInfo(0).IsName(Nav().IDLE_0));

  TapGround(-1, -5);
  EXPECT_FLOAT_EQ(Agent().speed, PlayerNavController::SPEED_CRAWL);
}

TEST_F(KidsRoomWalkTest, TapsOnTheBallOrWhileADialogShowsDoNotMoveTheBaby) {
  OpenKidsRoom();
  const engine::Vector3 ball = rt().Find(Names::COLLIDER_DONT_MAKE_STEPS)->transform()->position();
  const engine::Vector3 onBall = engine::Camera::main()->WorldToScreenPoint(ball);
  rt().Tap({onBall.x, onBall.y});
  EXPECT_TRUE(Nav().IsIdleAnimation) << "the ball";

  ASSERT_TRUE(rt().Click(Names::BUTTON_PLAYROOM_STYLE));
  TapGround(-3, -7.5f);
  EXPECT_TRUE(Nav().IsIdleAnimation) << "the style dialog";
  rt().Step(20);
  EXPECT_LT(glm::distance(PlayerAt(), engine::Vector3{0, 0, -6}), 0.01f);
}

}  // namespace
}  // namespace game::testing
