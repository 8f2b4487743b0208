// The frame every care room shares, on the real scenes: the hub opens each room by its
// button and the room takes the loading screen down; the go-home dialog, its close
// control and the way home crediting the counted coins; a room started alone.
#include <gtest/gtest.h>

#include "care_room_fixture.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game::testing {
namespace {

// Runs the same three scenarios on the kids' room, the bonus room and the diaper room, with their
// differences kept in a table and not in the tests. A row gives the control that opens the room,
// its scene and root object, and two traits: whether it has a coin counter and whether closing a
// dialog sounds. The counter is held as a function because the table is built before any room
// exists, so it must be asked for after loading. The scenarios cover the round trip from the hub,
// the timing of the go-home dialog, and a room loaded without a hub.
struct RoomCase {
  const char* name;
  const char* button;
  int buildIndex;
  const char* root;
  // The counter the way home hands over, null for a room without one.
  RoomCoinCounter* (*counter)();
  // Whether closing a dialog makes the dialog-close sound.
  bool formCloseSound;
};

// These wrappers give the differing counter types one signature, returning the shared base. The
// null from the last one serves as the sign that a room counts no coins.
RoomCoinCounter* KidRoomCounter() { return ValuesKidRoom::instance(); }
RoomCoinCounter* StrollerCounter() { return ValuesStroller::instance(); }
RoomCoinCounter* NoCounter() { return nullptr; }

const RoomCase ROOMS[] = {
    {"KidsRoom", MainPrefs::BUTTON_GAME_KIDS_ROOM, GameScenes::SCENE_KIDS_ROOM, "Class_Object_Kid_Room", KidRoomCounter,
     true},
    {"BonusRoom", MainPrefs::BUTTON_GAME_BONUS_ROOM, GameScenes::SCENE_BONUS_ROOM, "Class_Object_Stroller_Room",
     StrollerCounter, true},
    {"DiaperRoom", MainPrefs::BUTTON_GAME_DIAPER_ROOM, GameScenes::SCENE_DIAPER_ROOM, "Class_Object_DR", NoCounter,
     false},
};

class CareRoomFrameTest : public CareRoomTest, public ::testing::WithParamInterface<RoomCase> {
 protected:
  // The dialogs sit on the room's root object, so the root's name from the table is enough to
  // reach them in any of the three rooms.
  DialogSet& RoomForms() { return *rt().Find(GetParam().root)->GetComponent<DialogSet>(); }
  bool GoHomeShown() { return RoomForms().forms[0]->activeSelf(); }
  // Counts errors logged from position `from` on. The position must be a log size taken earlier in
  // the same runtime, so that it lies within the log.
  long Errors(std::size_t from) {
    return std::count_if(rt().logs().begin() + from, rt().logs().end(),
                         [](const engine::LogLine& l) { return l.level == engine::LogLevel::Error; });
  }
};

TEST_P(CareRoomFrameTest, TheHubOpensTheRoomWhichTakesTheLoadingScreenDownAndTheWayHomeCreditsItsCoins) {
  const RoomCase& c = GetParam();
  StartHub();
  // Taken once the hub is up, so errors from the hub's own start are not charged to the room.
  const std::size_t logsBefore = rt().logs().size();
  ASSERT_TRUE(OpenGamesDialog());
  ASSERT_TRUE(ClickUntil(c.button, [this] { return LoadingShown(); }));
  // One frame is enough for the room to load and hide the loading screen; the checks below allow
  // no more.
  rt().Step();
  ASSERT_TRUE(RoomLoaded(c.buildIndex));
  EXPECT_FALSE(LoadingShown()) << "the room's first frame takes the loading screen down";
  EXPECT_FALSE(switcher().mainGame->activeSelf());
  EXPECT_EQ(Errors(logsBefore), 0) << "the room finds everything it needs";

  // Rooms with a counter get 3 coins and must pay exactly 3. The diaper room gets 0, so the same
  // sum checks that its way home leaves the hub's coins unchanged.
  const int credit = c.counter() ? 3 : 0;
  if (RoomCoinCounter* counter = c.counter()) counter->UpdateCoinsCount(credit);
  const int coins = values().Coins;
  ASSERT_TRUE(GoHomeByClicks());
  ASSERT_TRUE(rt().RunUntil([this] { return switcher().mainGame->activeSelf(); }, 2));
  EXPECT_EQ(values().Coins, coins + credit);
  if (RoomCoinCounter* counter = c.counter()) {
    EXPECT_EQ(counter->CoinsCount, 0) << "reset on the way home";
  }
  EXPECT_FALSE(switcher().IsSmallGameOpened);
  // The hub is already active here, but the room's scene counts as unloaded only after a further
  // frame.
  rt().Step();
  EXPECT_FALSE(RoomLoaded(c.buildIndex));
}

// Follows the dialog through its two delays. It opens near the end of the click animation, so it
// must still be hidden after 0.2 s, and it closes a fixed time after the closing began.
TEST_P(CareRoomFrameTest, GoHomeOpensItsDialogAfterTheClickAnimationAndTheCloseControlFollowsTheRoomsSound) {
  const RoomCase& c = GetParam();
  StartHub();
  OpenRoom(c.buildIndex);
  ASSERT_TRUE(rt().Click("Button_Go_Home"));
  EXPECT_EQ(PlayedOn("ui_click", "Audio_Click"), 1) << "every control clicks";
  EXPECT_FALSE(GoHomeShown()) << "not before 99 % of the click animation";
  rt().Advance(0.2);
  EXPECT_FALSE(GoHomeShown());
  ASSERT_TRUE(rt().RunUntil([this] { return GoHomeShown(); }, 1));

  ASSERT_TRUE(rt().Click("Button_Form_X"));
  // Waits for the moment the closing starts, so that the delay is measured from there and not from
  // the click. At 0.45 s the dialog must still show, and at 0.55 s, past the 0.5 s limit, it must
  // be gone.
  ASSERT_TRUE(rt().RunUntil([this] { return RoomForms().isClosingForm; }, 1));
  rt().Advance(0.45);
  EXPECT_TRUE(GoHomeShown()) << "the dialog closes 0.5 s after its close began";
  rt().Advance(0.1);
  EXPECT_FALSE(GoHomeShown());
  EXPECT_FALSE(RoomForms().IsFormShowed());
  const long closeSounds = PlayedOn("ui_form_close", "Audio_Form_X");
  EXPECT_EQ(closeSounds, c.formCloseSound ? 1 : 0);
  EXPECT_TRUE(RoomLoaded(c.buildIndex)) << "closing the dialog stays in the room";
}

// Loads the scene directly, so there is no hub to return to or to pay. The clicks must still work,
// and after a second the room and its 2 counted coins must be untouched.
TEST_P(CareRoomFrameTest, ARoomStartedAloneRunsAndItsWayHomeDoesNothing) {
  const RoomCase& c = GetParam();
  StartRuntime();
  rt().LoadScene(c.buildIndex);
  rt().Step();
  ASSERT_NE(rt().Find(c.root), nullptr);
  if (RoomCoinCounter* counter = c.counter()) counter->UpdateCoinsCount(2);
  ASSERT_TRUE(GoHomeByClicks());
  rt().Advance(1);
  EXPECT_TRUE(RoomLoaded(c.buildIndex));
  if (RoomCoinCounter* counter = c.counter()) {
    EXPECT_EQ(counter->CoinsCount, 2) << "the counted coins stay";
  }
  // Only the diaper room closes its dialog before it tries to leave.
  EXPECT_EQ(GoHomeShown(), c.counter() != nullptr);
}

// The last argument names each run after its room, so a failure reads as KidsRoom and not as an
// index. Such names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Rooms, CareRoomFrameTest, ::testing::ValuesIn(ROOMS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing
