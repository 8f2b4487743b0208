// The car selection: the unlock rules, the carousel's snap, and choosing a car by hand.
#include <cmath>
#include <string>

#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "game/small_games/racing/carousel_rules.h"
#include "game/small_games/racing/character_manager_racing.h"
#include "game/small_games/racing/character_racing.h"
#include "game/small_games/racing/character_scroller_racing.h"
#include "racing_fixture.h"

namespace game::testing {
namespace {

using Kestrum::CharacterManagerRacing;
using Kestrum::CharacterRacing;
using Kestrum::CharacterScrollerRacing;
namespace rules = carousel_rules;

// Runs the snap frame by frame until it reports done, since a step that depends on frame time can
// settle at one frame rate and swing at another.
TEST(RacingCarousel, TheCircleSnapArrivesForTwoToSixCarsAtThirtyAndSixtyFrames) {
  for (int cars = 2; cars <= 6; ++cars) {
    const float space = rules::TWO_PI / static_cast<float>(cars);
    for (const float fps : {30.0f, 60.0f}) {
      // Released a little short of a car, a little past one, and just below a full turn.
      for (const float start : {space * 0.6f, space * 1.4f, rules::TWO_PI - 0.2f * space}) {
        float angle = start;
        const float target = rules::CircleSnapTarget(angle, space);
        // The distance at release is the bound for all later frames: the angle may pass the
        // target, but not end up further away than it began.
        const float error = std::fabs(target - angle);
        int frames = 0;
        // The cap of 300 frames lets a snap that does not settle fail the check below instead of
        // hanging the test. The limit of 60 there is two seconds at 30 frames and one at 60.
        while (!rules::CircleSnapDone(angle, target) && frames < 300) {
          angle = rules::CircleSnapStep(angle, target, 1 / fps, 0.3f, space);
          EXPECT_LE(std::fabs(target - angle), error) << cars << " cars at " << fps << " fps: it swings wider";
          ++frames;
        }
        EXPECT_LT(frames, 60) << cars << " cars at " << fps << " fps from " << start;
      }
    }
  }
}

TEST(RacingCarousel, TheFrontCarWrapsPastEitherEnd) {
  const float space = rules::TWO_PI / 4;
  // Just under a full turn rounds to position 4, which among four cars is car 0 again.
  EXPECT_EQ(rules::CircleIndex(rules::TWO_PI - 0.01f, space, 4), 0);
  EXPECT_EQ(rules::CircleIndex(space * 2.4f, space, 4), 2);
  EXPECT_EQ(rules::CircleIndex(space * 2.5f, space, 4), 2) << "halves to even";
  EXPECT_EQ(rules::CircleIndex(space * 1.5f, space, 4), 2);
  // The scale falls evenly from 1.5 at distance 0 to 1 at distance 1.5, so halfway, at 0.75, it is
  // 1.25.
  EXPECT_FLOAT_EQ(rules::LineStep(0, {}).scale, 1.5f);
  EXPECT_FLOAT_EQ(rules::LineStep(0.75f, {}).scale, 1.25f);
  EXPECT_FLOAT_EQ(rules::LineStep(1.5f, {}).scale, 1);
}

class RacingCarSelectionTest : public RacingTest {
 protected:
  void SetUp() override {
    LoadRacingAlone();
    DismissTutorial();
  }
  // The Instance objects belong to the loaded racing scene, so these helpers work only after SetUp
  // has loaded it.
  CharacterManagerRacing& cars() { return *CharacterManagerRacing::Instance.get(); }
  CharacterRacing& Model(int i) { return *cars().characters[static_cast<std::size_t>(i)]->GetComponent<CharacterRacing>(); }
  CharacterScrollerRacing& scroller() { return *CharacterScrollerRacing::Instance.get(); }
  void SetPurse(int coins) {
    auto& purse = *Kestrum::CoinManagerRacing::Instance.get();
    // Removes the difference, which may be negative: going from 3 coins to 10 removes -7 and so
    // adds 7.
    purse.RemoveCoins(purse.Coins() - coins);
  }
  int Purse() { return Kestrum::CoinManagerRacing::Instance->Coins(); }
};

TEST_F(RacingCarSelectionTest, FreeAndBoughtCarsUnlockAtOnceOthersOnlyForTheirPrice) {
  CharacterRacing& free = Model(0);
  ASSERT_TRUE(free.isFree);
  CharacterRacing& car = Model(1);
  // The name is the storage key in upper case, so it has to be set before Unlock() writes; the
  // check at the end looks for "TIGER".
  car.characterName = "tiger";  // authored in lower case
  struct Case {
    int purse;
    bool unlocked;
    int left;
  };
  SetPurse(5);
  EXPECT_TRUE(free.Unlock());
  EXPECT_EQ(Purse(), 5) << "free costs nothing";
  // One car goes through the three cases in turn, so their order matters: one coin short is
  // refused and costs nothing, the exact price unlocks and leaves 0, and once bought the car
  // unlocks again without touching the 7 coins.
  for (const Case& c : {Case{car.price - 1, false, car.price - 1}, Case{car.price, true, 0}, Case{7, true, 7}}) {
    SetPurse(c.purse);
    EXPECT_EQ(car.Unlock(), c.unlocked) << c.purse;
    EXPECT_EQ(Purse(), c.left) << c.purse;
  }
  EXPECT_EQ(engine::Prefs::GetInt("TIGER"), 1);
  EXPECT_TRUE(car.IsUnlocked());
}

TEST_F(RacingCarSelectionTest, DraggingToALockedCarThenUnlockingAndSelectingItMakesItThePlayersCar) {
  // Exactly the price, so the purse must be empty after the unlock.
  SetPurse(Model(1).price);
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CARS));
  rt().Step();
  EXPECT_FALSE(Shown("Racing_Canvas"));
  EXPECT_TRUE(Shown("Button_Select_Car")) << "the free car is chosen";
  EXPECT_FALSE(Shown("Price_Text"));

  // A press and release that hardly moves does nothing.
  rt().Drag({360, 700}, {362, 700}, 4);
  rt().Advance(0.5);
  EXPECT_EQ(scroller().currentCharacter, scroller().listCharacter[0]);

  rt().Drag({460, 700}, {260, 700}, 6);
  // Gives the carousel time to finish its snap; the position check below would otherwise see a car
  // still moving.
  rt().Advance(0.5);
  ASSERT_EQ(scroller().currentCharacter, scroller().listCharacter[1]) << "one car to the left";
  // The centre point is a world position, so it is brought into the scroller's own space before it
  // is compared with a local position.
  const float centre = scroller().transform()->InverseTransformPoint(scroller().centerPoint).x;
  EXPECT_NEAR(scroller().listCharacter[1]->transform()->localPosition.x, centre, 1e-3) << "snapped to the centre";
  EXPECT_TRUE(Shown("Price_Text"));
  EXPECT_TRUE(Shown("Button_Unlock_Car"));
  EXPECT_FALSE(Shown("Button_Select_Car"));

  ASSERT_TRUE(rt().Click("Button_Unlock_Car"));
  EXPECT_EQ(Purse(), 0);
  EXPECT_TRUE(Shown("Button_Select_Car"));
  ASSERT_TRUE(rt().Click("Button_Select_Car"));
  EXPECT_EQ(engine::Prefs::GetInt(CharacterManagerRacing::CURRENT_CHARACTER_KEY), 1);
  // Compares the shared material itself, which shows that the player's car has taken on the look
  // of the selected model.
  EXPECT_EQ(player().GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            cars().characters[1]->GetComponent<engine::MeshRenderer>()->sharedMaterial());
  EXPECT_TRUE(rt().LogContains("Replace Mesh here"));

  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CARS_CLOSE));
  EXPECT_TRUE(Shown(UIManagerRacing::BUTTON_PLAY)) << "back to the start screen";
  rt().Drag({460, 700}, {260, 700}, 6);
  EXPECT_EQ(scroller().currentCharacter, scroller().listCharacter[1]) << "the carousel waits while closed";
}

// The purse stays as the scene loaded it, which must be less than the price of car 1 for the lock
// to show.
TEST_F(RacingCarSelectionTest, ALockedCarThePurseCannotPayShowsTheLockAndAStoredIndexBeyondTheListIsTheLastCar) {
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CARS));
  rt().Drag({460, 700}, {260, 700}, 6);
  rt().Advance(0.5);
  EXPECT_TRUE(Shown("Button_Locked_Car"));
  EXPECT_FALSE(Shown("Button_Unlock_Car"));

  // Written straight to storage, past the selection screen, so that StartGame() has to cope with
  // an index that the list does not have.
  engine::Prefs::SetInt(CharacterManagerRacing::CURRENT_CHARACTER_KEY, 99);
  race().StartGame();
  EXPECT_EQ(player().GetComponent<engine::MeshRenderer>()->sharedMaterial(),
            cars().characters.back()->GetComponent<engine::MeshRenderer>()->sharedMaterial());
}

TEST_F(RacingCarSelectionTest, ADragBackOntoTheSameCarLeavesItsButtonsFollowingThePurse) {
  // Stored before the carousel opens, so that it opens on car 1, which is still locked.
  engine::Prefs::SetInt(CharacterManagerRacing::CURRENT_CHARACTER_KEY, 1);
  ASSERT_TRUE(rt().Click(UIManagerRacing::BUTTON_CARS));
  rt().Step();
  ASSERT_TRUE(Shown("Button_Locked_Car"));
  // At 40 pixels the drag is too short to reach the next car, unlike the 200 pixels used
  // elsewhere, so the carousel snaps back to the same one.
  rt().Drag({360, 700}, {320, 700}, 6);
  rt().Advance(0.5);
  ASSERT_EQ(scroller().currentCharacter, scroller().lastCurrentCharacter) << "snapped back";
  // The purse changes with no change of car, so the buttons must follow it frame by frame and not
  // just when another car comes to the front.
  SetPurse(Model(1).price);
  rt().Step();
  EXPECT_TRUE(Shown("Button_Unlock_Car")) << "as first written the lock stayed until the next swipe";
  EXPECT_FALSE(Shown("Button_Locked_Car"));
}

}  // namespace
}  // namespace game::testing
