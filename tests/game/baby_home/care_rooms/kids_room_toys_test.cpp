// The kids room's toys: walking into one seats the baby with the toy's camera and
// controls, getting off puts it back; the slide's ride ends at its foot; and what each
// toy pays, for how fast it goes, how long, and where the baby sits.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/baby_home/care_rooms/joint_trigger.h"
#include "game/baby_home/care_rooms/toy_carousel_manager.h"
#include "game/baby_home/care_rooms/toy_slide_manager.h"
#include "game/baby_home/care_rooms/toy_swing_manager.h"
#include "kids_room_fixture.h"

namespace game::testing {
namespace {

using Names = MainPrefsKidsRoom;
// The tests seat the baby by a walk or by EnterToy, push the toys by button or TouchTheToy, and
// let the runtime's clock run. Coins are counted only when they reach the counter, so the tests
// wait until none is flying before they read it. The toys are plain ints here because EnterToy and
// the switch below take them that way.
constexpr int SWING_01 = static_cast<int>(Toys::Swing01);
constexpr int SWING_02 = static_cast<int>(Toys::Swing02);
constexpr int SLIDE = static_cast<int>(Toys::Slide);
constexpr int CAROUSEL = static_cast<int>(Toys::Carousel);
// Matches no toy and is used only in the reward cases, for a baby that got off and stays off.
constexpr int NOWHERE = -1;

class KidsRoomToysTest : public KidsRoomTest {
 protected:
  // Gives the common base type, so one test can push any toy. Values outside the first three cases
  // fall through to the carousel, so NOWHERE must not be passed.
  KidsRoomToy& Toy(int toy) {
    switch (toy) {
      case SWING_01: return *Room().m_Swing01Manager;
      case SWING_02: return *Room().m_Swing02BasketManager;
      case SLIDE: return *Room().m_SlideManager;
      default: return *Room().m_CarouselManager;
    }
  }
  // Reward coins still on their way to the counter.
  int CoinsFlying() {
    int flying = 0;
    // Goes through every animator instead of looking up one name, because several coins can share
    // that name.
    for (auto* coin : engine::FindObjectsOfType<engine::Animator>())
      if (coin->gameObject()->name == Names::COIN_REWARD_TOY) ++flying;
    return flying;
  }
};

TEST_F(KidsRoomToysTest, WalkingIntoTheCarouselSeatsTheBabyAndGettingOffPutsItBackWhereItWas) {
  OpenKidsRoom();
  engine::Transform* character = Manager().character->transform();
  // Noted before the walk, since being seated moves the character from the player to the toy.
  const int player = Manager().player->GetInstanceID();
  TapGround(3.5f, -2.5f);
  ASSERT_TRUE(rt().RunUntil([this] { return Manager().IsInTheToy; }, 20));
  EXPECT_EQ(Manager().LastSeletedToy, CAROUSEL);
  EXPECT_EQ(character->parent()->GetInstanceID(), Manager().carousel->GetInstanceID());
  EXPECT_TRUE(Active("Camera_Carousel"));
  EXPECT_TRUE(Active("GUI_Carousel"));
  EXPECT_FALSE(Active("Main_GUI"));
  EXPECT_FALSE(Manager().cameraMain->enabled());
  EXPECT_FALSE(Nav().enabled());
  // One step lets the animator enter the carousel's idle state before it is read.
  rt().Step();
  EXPECT_TRUE(Manager().characterAnimator->GetCurrentAnimatorStateInfo(0).IsName(Names::ANIM_STATE_CAROUSEL_IDLE));

  ASSERT_TRUE(rt().Click(Names::BUTTON_TOY_EXIT));
  ASSERT_TRUE(rt().RunUntil([this] { return !Manager().IsInTheToy; }, 2));
  EXPECT_EQ(character->parent()->gameObject()->GetInstanceID(), player);
  EXPECT_EQ(character->localPosition, (engine::Vector3{0, 0, 0}));
  // Getting off resets the local pose to the origin, turned 180 degrees about y. The angles are
  // compared with a tolerance because the conversion can round them.
  EXPECT_LT(glm::distance(character->localEulerAngles(), engine::Vector3{0, 180, 0}), 0.01f);
  EXPECT_TRUE(Active("Main_GUI"));
  EXPECT_FALSE(Active("Camera_Carousel"));
  EXPECT_TRUE(Manager().cameraMain->enabled());
  EXPECT_TRUE(Nav().enabled());
}

TEST_F(KidsRoomToysTest, TheSlideGivesOneRideAVisitWithTwoCoinsThatEndsAtItsFoot) {
  OpenKidsRoom();
  // The second visit shows that the ride is given anew: the flag that blocks a second push is
  // cleared when the ride ends. The count goes to 2 and then to 4.
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    Manager().EnterToy(SLIDE);
    ASSERT_TRUE(rt().Click(Names::BUTTON_SLIDE_SLIDE_DOWN)) << "acts on the click itself";
    EXPECT_TRUE(Room().m_SlideManager->IsTouchedTheToy);
    rt().Step();
    ASSERT_TRUE(rt().Click(Names::BUTTON_SLIDE_SLIDE_DOWN)) << "a second push rides nothing";
    ASSERT_TRUE(rt().RunUntil([this] { return !Manager().IsInTheToy; }, 5)) << "the ride ends by itself";
    EXPECT_LT(glm::distance(PlayerAt(), engine::Vector3{-5.13f, 0, -7.5f}), 0.05f);
    EXPECT_FALSE(Room().m_SlideManager->IsTouchedTheToy);
    ASSERT_TRUE(rt().RunUntil([this] { return CoinsFlying() == 0; }, 4));
    // Both coins count, each removing itself: a lookup by name could take the other.
    EXPECT_EQ(Counted(), 2 * visit);
  }
}

TEST_F(KidsRoomToysTest, ChangingSeatsStillsTheHatATenthOfASecondLaterAndTheHatKeepsItsPlace) {
  OpenKidsRoom();
  JointTrigger& hat = *Manager().jointTriggerChristmasHat;
  engine::Rigidbody& body = *hat.rigidbodies.front();
  const engine::Vector3 place = hat.transform()->localPosition;
  // The spin is given by hand, so that there is something for the change of seat to still.
  body.angularVelocity = {0, 0, 5};
  Manager().EnterToy(SWING_01);
  rt().Step(2);
  EXPECT_NE(body.angularVelocity, (engine::Vector3{0, 0, 0})) << "not at once";
  rt().Advance(0.12);
  // Stilled, then only gravity for a few steps.
  EXPECT_LT(glm::length(body.angularVelocity), 0.5f);
  EXPECT_EQ(hat.transform()->localPosition, place);
}

// One row of the reward table: the pushes are made with the baby in `toy`, then `babyIn` says
// where it sits while `seconds` pass, and `coins` is the count expected at the end.
struct RewardCase {
  const char* name;
  int toy;
  int pushes;
  int babyIn;
  double seconds;
  int coins;
};

class ToyRewardTest : public KidsRoomToysTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(ToyRewardTest, PaysOneCoinEachTenSecondsWhileFastEnoughWithTheBabyInThatToy) {
  const RewardCase& c = GetParam();
  OpenKidsRoom();
  Manager().EnterToy(c.toy);
  for (int i = 0; i < c.pushes; ++i) {
    Toy(c.toy).TouchTheToy();
    rt().Step();
  }
  // The baby changes seats only after the pushes, so the toy is still going fast and the missing
  // baby is the only reason for no pay.
  if (c.babyIn != c.toy) {
    Manager().ExitFromToy();
    if (c.babyIn != NOWHERE) Manager().EnterToy(c.babyIn);
  }
  rt().Advance(c.seconds);
  // Waits for coins in flight to land; a case that pays nothing has none to wait for.
  ASSERT_TRUE(rt().RunUntil([this] { return CoinsFlying() == 0; }, 3));
  EXPECT_EQ(Counted(), c.coins);
}

// Seventy pushes give 140, so each adds 2 and fifty give 100, which is under 116.7 from the start.
// From 140 the speed is about 135 at the first check and 130 at the second, hence two coins. The
// swing's 0.52 is about 0.42 after 10 s. The last argument names each test after its row, so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Toys, ToyRewardTest,
    ::testing::Values(
        // Speed 140 slows 1 every 2 s: above 116.7 at both checks.
        RewardCase{"CarouselFastTenSeconds", CAROUSEL, 70, CAROUSEL, 10, 1},
        RewardCase{"CarouselFastTwentySeconds", CAROUSEL, 70, CAROUSEL, 20, 2},
        RewardCase{"CarouselAtOneHundred", CAROUSEL, 50, CAROUSEL, 20, 0},
        RewardCase{"CarouselFastBabyInASwing", CAROUSEL, 70, SWING_01, 20, 0},
        RewardCase{"CarouselFastBabyWalking", CAROUSEL, 70, NOWHERE, 20, 0},
        // Amplitude 0.52 falls 0.01 a second: above 0.25 at the first check.
        RewardCase{"SwingHigh", SWING_01, 30, SWING_01, 10, 1},
        RewardCase{"SwingTenPushes", SWING_01, 10, SWING_01, 20, 0},
        RewardCase{"SwingHighBabyInTheBasket", SWING_01, 30, SWING_02, 10, 0},
        RewardCase{"BasketSwingHigh", SWING_02, 30, SWING_02, 10, 1},
        RewardCase{"BasketSwingHighBabyOnTheCarousel", SWING_02, 30, CAROUSEL, 10, 0}),
    [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

TEST_F(KidsRoomToysTest, TheCarouselMusicStartsOnTheSixthPushAndTheCarouselStopsBelowOneHundredth) {
  OpenKidsRoom();
  Manager().EnterToy(CAROUSEL);
  auto& carousel = *Room().m_CarouselManager;
  for (int i = 0; i < 6; ++i) {
    // Checked before each push, so the last pass still expects silence after five pushes, and the
    // sixth starts the music.
    EXPECT_EQ(PlayedOn("room_baby_fun", "Audio_Carousel"), 0) << i;
    carousel.TouchTheToy();
    rt().Step();
  }
  EXPECT_EQ(PlayedOn("room_baby_fun", "Audio_Carousel"), 1);
  // Set by hand to skip the long slowing down. The speed drops by 1 every 2 s, so 2.1 s is enough
  // for one drop, which 0.5 does not survive.
  carousel.speed = 0.5f;
  rt().Advance(2.1);
  EXPECT_FALSE(carousel.IsProcessing);
  EXPECT_EQ(carousel.slider->value(), 0);
}

}  // namespace
}  // namespace game::testing
