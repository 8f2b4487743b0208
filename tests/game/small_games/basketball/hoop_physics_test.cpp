// Balls on the real physics world against the scene's basket: dropped through the ring,
// onto its rim, launched by the launcher, and the basket's growth after a special ball.
#include <cmath>

#include "basketball_fixture.h"
#include "game/small_games/basketball/basketball_court.h"

namespace game::testing {
namespace {

namespace court = basketball::court;

class HoopPhysicsTest : public BasketballTest {
 protected:
  // A pooled ball let go at rest, `offset` from the ring's centre, `height` above it.
  engine::GameObject* Drop(engine::Vector3 offset, float height = 1, const std::string& tag = "Ball") {
    // Taking the ball straight from the pool skips the launcher, so the steps the launcher would
    // do, placing it and switching it on, are done here.
    engine::GameObject* ball = pool().GetNextBall(tag);
    ball->transform()->SetPosition(basket().transform()->position() + offset + engine::Vector3{0, height, 0});
    ball->SetActive(true);
    // A kinematic body ignores gravity, so the ball would hang above the ring without this.
    ball->GetComponent<engine::Rigidbody>()->isKinematic = false;
    return ball;
  }
  bool TouchedRing(engine::GameObject* ball) { return ball->GetComponent<basketball::BallFlags>()->touchedRing; }
};

TEST_F(HoopPhysicsTest, DropsThroughTheRingAndAgainstItsRim) {
  const struct {
    const char* what;
    // The farthest offset that still clears the rim is the ring's radius less its tube and the
    // ball's radius; the second case stays 0.03 inside that. The outer cases are measured from the
    // ring's radius outwards.
    float x;
    bool touches;
    std::vector<int> points;
    int misses;
  } cases[] = {
      {"straight through the middle", 0, false, {2}, 0},
      {"just inside the clean circle", court::RING_RADIUS - court::RING_TUBE - court::BALL_RADIUS - 0.03f, false, {2}, 0},
      {"onto the inner edge of the rim, bouncing in", 0.34f, true, {1}, 0},
      {"onto the outer edge of the rim, bouncing out", court::RING_RADIUS + 0.06f, true, {}, 1},
      {"wide of the ring", court::RING_RADIUS + court::BALL_RADIUS + 0.1f, false, {}, 1},
  };
  for (const auto& c : cases) {
    // Reloading starts each case with a fresh streak, so a clean shot is worth 2 every time. The
    // recorded points and misses belong to the fixture and outlive the scene, so they are cleared
    // by hand.
    LoadAlone();
    points_.clear();
    misses_ = 0;
    engine::GameObject* ball = Drop({c.x, 0, 0.05f});
    rt().Advance(2.5);
    EXPECT_EQ(TouchedRing(ball), c.touches) << c.what;
    EXPECT_EQ(points_, c.points) << c.what;
    EXPECT_EQ(misses_, c.misses) << c.what;
  }
}

TEST_F(HoopPhysicsTest, ALaunchedBallDropsThroughABasketBelowItsLaunchPoint) {
  LoadAlone();
  ASSERT_TRUE(rt().Click(Names::BUTTON_TIME_MODE));
  rt().Step();
  // The ball just launched: slide the basket under its path.
  engine::GameObject* flying = nullptr;
  // One step after the start a single ball has been launched, so the active one is the ball in
  // flight.
  for (engine::GameObject* ball : pool().emptyTransform->children())
    if (ball->activeSelf()) flying = ball;
  ASSERT_NE(flying, nullptr);
  engine::Vector3 at = basket().transform()->position();
  // Only x is taken from the ball; the basket keeps its height and depth, so the ball's own arc
  // has to bring it down through the ring.
  at.x = flying->transform()->position().x;
  basket().transform()->SetPosition(at);
  float highest = 0;
  for (int i = 0; i < 120; ++i) {
    rt().Step();
    highest = std::max(highest, flying->transform()->position().y);
  }
  EXPECT_GT(highest, at.y + 0.5f) << "the arc rises over the ring";
  EXPECT_TRUE(flying->GetComponent<basketball::BallFlags>()->scored);
  EXPECT_EQ(misses_, 0);
}

TEST_F(HoopPhysicsTest, ASpecialBallGrowsTheBasketForSixSecondsAndGameOverShrinksItBack) {
  LoadAlone();
  const engine::Vector3 load = basket().transform()->localScale;
  EXPECT_FLOAT_EQ(load.x, court::BASKET_SCALE);
  ASSERT_TRUE(rt().Click(Names::BUTTON_SCORE_MODE));
  // The launcher's own balls could score or land as misses, and a miss would end the score mode,
  // so only the dropped balls may be in play.
  launcher().PauseShootBall();
  Drop({0, 0, 0.05f}, 1, "BallSpecial");
  // The first score marks the start of the growth, and the times below count from here, within a
  // step.
  ASSERT_TRUE(rt().RunUntil([this] { return !points_.empty(); }, 2));
  rt().Advance(0.35);
  EXPECT_NEAR(basket().transform()->localScale.x, 1, 1e-4f);
  EXPECT_TRUE(hoop().effectIncreaseIsOn);

  Drop({0, 0, 0.05f}, 1, "BallSpecial");  // a second special ball while grown
  rt().Advance(1.5);
  EXPECT_EQ(points_.size(), 2u);
  // The second ball scored during these seconds. Had it restarted the six seconds, the basket
  // would still be at full size now.
  rt().Advance(4.5);  // 6.3 s after the growth
  EXPECT_LT(basket().transform()->localScale.x, 1) << "shrinking after six seconds, not grown again";
  rt().Advance(1);
  EXPECT_NEAR(basket().transform()->localScale.x, court::BASKET_SCALE, 1e-4f);
  EXPECT_FALSE(hoop().effectIncreaseIsOn);

  Drop({0, 0, 0.05f}, 1, "BallSpecial");
  rt().Advance(1.5);
  ASSERT_TRUE(hoop().effectIncreaseIsOn);
  // The growth is less than 1.5 s old here, so the shrinking seen 1.1 s later comes from the game
  // over and not from the six seconds running out.
  basketball::TriggerGameOver::OnBallMissed->Raise();
  rt().Advance(1.1);
  EXPECT_NEAR(basket().transform()->localScale.x, court::BASKET_SCALE, 1e-4f) << "back to its size at load";
}

}  // namespace
}  // namespace game::testing
