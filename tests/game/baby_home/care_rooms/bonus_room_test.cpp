// The bonus room on its real scene, opened from the hub: the stroller driven by taps,
// coins picked up and counted once each, the all-coins dialog, the counter across visits
// and the baby dressed from the hub's look.
#include <gtest/gtest.h>

#include "care_room_fixture.h"
#include "engine/core/transform.h"
#include "engine/ui/text.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/coin_rotation_stroller.h"
#include "game/baby_home/care_rooms/main_prefs_stroller_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/baby_home/care_rooms/stroller_nav_controller.h"
#include "game/baby_home/care_rooms/tire_rotation.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using Names = MainPrefsStrollerRoom;

// Plays the bonus room on its real scene, with taps projected through the camera, so that driving,
// coin pickup, dialogs and payment run together. A tap sends the stroller off, coins it touches
// raise a counter that outlives the room, the last coin opens a dialog, and the way home pays the
// count into the hub. Tests thin out and move the scene's coins first, because a chance pickup
// would change the count. Values for the baby's look have to be set on the hub before the room
// opens.
class BonusRoomTest : public CareRoomTest {
 protected:
  void Open() {
    StartHub();
    OpenRoom(GameScenes::SCENE_BONUS_ROOM);
  }
  MainStrollerRoom& Room() { return *rt().Find(Names::CLASS_OBJECT)->GetComponent<MainStrollerRoom>(); }
  StrollerNavController& Stroller() { return *Room().m_StrollerNavController; }
  Vector3 StrollerAt() { return Stroller().transform()->position(); }
  bool Driving() { return Stroller().tireRotations.front()->IsStollerStarted; }
  ValuesStroller& Counter() { return *ValuesStroller::instance(); }
  GameObject& Coins() { return *rt().Find(Names::COINS); }
  bool AllCoinsShown() { return Room().m_Forms->forms[FormsStrollerRoom::FORM_COLLECT_ALL_COINS]->activeSelf(); }
  // Drives to world (x, z) and waits until the stroller has stopped there.
  bool DriveTo(float x, float z) {
    TapGround(x, z);
    // Checks that the stroller set off before waiting for it to stop. Without that, a tap that did
    // nothing would count as an arrival, because a standing stroller already meets the wait's
    // condition. False also means that it was still driving after 15 s.
    return Driving() && rt().RunUntil([this] { return !Driving(); }, 15);
  }
  // Keeps one coin for each of `places`, moved there; the others go.
  void KeepCoins(std::initializer_list<Vector3> places) {
    // Taken as a separate list, since destroying coins changes the parent's children during the
    // loop.
    std::vector<GameObject*> coins = Coins().children();
    auto place = places.begin();
    for (GameObject* coin : coins) {
      if (place == places.end()) {
        // Removes the spare coins at once, so the test starts with just the placed ones. With an
        // empty list of places this clears them all; places beyond the number of coins in the
        // scene are left unused.
        engine::DestroyImmediate(coin);
        continue;
      }
      coin->transform()->SetPosition(*place++);
    }
  }
};

TEST_F(BonusRoomTest, ATapDrivesTheStrollerThereWithItsWheelsAndMoveLoopUntilItStops) {
  Open();
  GameObject* hint = Stroller().hintHandAnimator->gameObject();
  EXPECT_TRUE(hint->activeSelf());
  // Clears the path, so no coin sound, count or dialog gets mixed into this drive.
  KeepCoins({});
  TapGround(4, -6);
  EXPECT_FALSE(hint->activeSelf()) << "the hint hand goes with the first tap";
  ASSERT_TRUE(Driving());
  for (auto& tire : Stroller().tireRotations) EXPECT_TRUE(tire->IsStollerStarted);
  auto* loop = rt().Find("Audio_Stroller_Move")->GetComponent<engine::AudioSource>();
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_EQ(rt().Find("Canvas_Cursor")->childCount(), 1) << "a tap mark where the finger was";
  rt().Step(10);
  // A second tap during the drive must redirect the stroller without restarting the loop. The stop
  // is then measured at (4, -5), the second target, and not at the first.
  TapGround(4, -5);
  EXPECT_EQ(PlayedOn("room_stroller_move", "Audio_Stroller_Move"), 1) << "the loop starts once";

  ASSERT_TRUE(rt().RunUntil([this] { return !Driving(); }, 10));
  EXPECT_LT(glm::distance(StrollerAt(), Vector3{4, 0, -5}), 0.1f) << "stopped at its destination";
  EXPECT_FALSE(loop->isPlaying());
  rt().Advance(1);
  EXPECT_EQ(rt().Find("Canvas_Cursor")->childCount(), 0) << "the tap marks shrink away";
}

// Covers two reasons for a tap to be ignored: something other than ground under the finger, and an
// open dialog. The second tap aims at open ground, so the dialog is what stops it, and the second
// of waiting would reveal a late start.
TEST_F(BonusRoomTest, TapsOnTreesOrWhileADialogIsShownDoNotMoveTheStroller) {
  Open();
  TapGround(-5, 3);  // a tree
  EXPECT_FALSE(Driving());
  Room().m_Forms->ShowForm(FormsStrollerRoom::FORM_GO_HOME);
  const Vector3 at = StrollerAt();
  TapGround(2, -6);
  rt().Advance(1);
  EXPECT_FALSE(Driving());
  EXPECT_EQ(StrollerAt(), at);
}

TEST_F(BonusRoomTest, EachCoinCountsOnceAndTheCounterShowsIt) {
  Open();
  // The coin at (5, -6) lies off the route and is there to be left over. With a single coin the
  // pickup would open the all-coins dialog, which blocks taps, and the two later drives could not
  // start.
  KeepCoins({{0, 0.55f, -4}, {5, 0.55f, -6}});
  ASSERT_TRUE(DriveTo(0, -3));
  EXPECT_EQ(Counter().CoinsCount, 1);
  // Drives back over the coin's place at z -4 and returns, crossing it twice more with the count
  // staying at 1.
  ASSERT_TRUE(DriveTo(0, -5));
  ASSERT_TRUE(DriveTo(0, -3));
  EXPECT_EQ(Counter().CoinsCount, 1) << "passing where the coin was counts nothing more";
  EXPECT_EQ(rt().Find(Names::TEXT_COINS)->GetComponent<engine::Text>()->text, "1");
  EXPECT_EQ(PlayedOn("room_coin_collect", Names::AUDIO_COIN_COLLECT), 1);
  EXPECT_FALSE(AllCoinsShown());
  EXPECT_EQ(Coins().childCount(), 1);
}

// The coins lie one unit apart on the route, so the second is picked up before the first has
// vanished. Both objects still exist at that moment, which shows that the end of the collection
// cannot be told from the number of coin objects left.
TEST_F(BonusRoomTest, TheLastCoinOpensTheAllCoinsDialogAlsoWhenTheOneBeforeStillShrinks) {
  Open();
  KeepCoins({{0, 0.55f, -5.2f}, {0, 0.55f, -4.2f}});
  TapGround(0, -2);
  ASSERT_TRUE(rt().RunUntil([this] { return Counter().CoinsCount == 2; }, 5));
  EXPECT_EQ(Coins().childCount(), 2) << "both coins are still shrinking";
  rt().Advance(0.6);
  EXPECT_TRUE(AllCoinsShown());
}

TEST_F(BonusRoomTest, TheCounterIsOneInstanceAcrossVisitsAndTheWayHomePaysOneCoinPerCoin) {
  Open();
  ValuesStroller* first = &Counter();
  // The ID is kept for the second visit because an address could be reused by a new object, so
  // equal pointers alone would prove less.
  const int firstId = first->GetInstanceID();
  KeepCoins({{0, 0.55f, -5}, {0.3f, 0.55f, -3}});
  ASSERT_TRUE(DriveTo(0, -2));
  ASSERT_EQ(first->CoinsCount, 2);
  ASSERT_TRUE(AllCoinsShown());
  ASSERT_TRUE(rt().Click(Names::BUTTON_FORM_X));
  rt().Advance(1);
  // Read after the dialog has closed and before leaving, so the difference of exactly 2 is what
  // the way home paid for the two coins.
  const int coins = values().Coins;
  ASSERT_TRUE(GoHomeByClicks());
  ASSERT_TRUE(rt().RunUntil([this] { return switcher().mainGame->activeSelf(); }, 2));
  EXPECT_EQ(values().Coins, coins + 2);
  EXPECT_EQ(first->CoinsCount, 0);
  // One more frame lets the room finish unloading before it is opened a second time.
  rt().Step();

  OpenRoom(GameScenes::SCENE_BONUS_ROOM);
  EXPECT_EQ(engine::FindObjectsOfType<ValuesStroller>().size(), 1u);
  ASSERT_NE(ValuesStroller::instance(), nullptr);
  EXPECT_EQ(ValuesStroller::instance()->GetInstanceID(), firstId) << "the counter made first is the one kept";
  EXPECT_EQ(rt().Find(Names::TEXT_COINS)->GetComponent<engine::Text>()->text, "0");
  // The first visit kept two coins and destroyed the rest, so a full set shows that the scene was
  // loaded anew while the counter was not replaced.
  EXPECT_EQ(Coins().childCount(), 8) << "a new visit brings its coins back";
}

// Sets values with a visible effect each: a girl with the default hat gets the ribbon and
// earrings, Pref_Shades_Pink shows the child Shades_Pink, bathroom 5 is under the dirt limit of 9,
// and diaper 10 just reaches the smell limit. The clothes stay at their default, which is why the
// diaper shows.
TEST_F(BonusRoomTest, TheBabyInTheStrollerWearsTheHubsLook) {
  StartHub();
  values().LastSelectedGender = MainPrefs::PREF_GENDER_FEMALE;
  values().LastBuyedHatName = MainPrefs::PREF_HAT_DEFAULT;
  values().LastBuyedShadesName = "Pref_Shades_Pink";
  values().LastSelectedBody = "Clothes_Default_Black_Girl";
  values().BathroomPercent = 5;
  values().DiaperPercent = 10;
  OpenRoom(GameScenes::SCENE_BONUS_ROOM);
  BodyInitializeStroller& body = *Room().m_BodyInitialize;
  EXPECT_TRUE(body.hatRibbon->activeSelf());
  EXPECT_TRUE(body.earringsDefault->activeSelf());
  EXPECT_TRUE(body.shades->FindChild("Shades_Pink")->activeSelf());
  EXPECT_FALSE(body.shades->FindChild("Shades_Black")->activeSelf());
  // The ribbon is an object of its own outside this group, so the group has to be hidden entirely
  // while the ribbon is on.
  for (GameObject* hat : body.hats->children()) EXPECT_FALSE(hat->activeSelf()) << hat->name;
  EXPECT_TRUE(body.diaperSmellObj->activeSelf()) << "a diaper at 10 % smells";
  EXPECT_TRUE(body.diaperObj->activeSelf()) << "the default clothes show the diaper";
  // Dirt has to be set on both material slots, body and clothes, or one part of the baby would
  // look washed.
  auto materials = body.bodyMeshRenderer->sharedMaterials;
  ASSERT_EQ(materials.size(), 2u);
  ASSERT_NE(materials[1], nullptr);
  EXPECT_FLOAT_EQ(materials[1]->GetFloat(MainPrefs::SHADER_DIRTY_VALUE), 1) << "a dirty dark body";
  EXPECT_FLOAT_EQ(materials[0]->GetFloat(MainPrefs::SHADER_DIRTY_VALUE), 1);
  EXPECT_EQ(body.eyeLeftMeshRenderer->sharedMaterial(), engine::Material::Load("Eyes/tbabEyes_default"));
}

}  // namespace
}  // namespace game::testing
