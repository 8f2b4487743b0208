// The kids room's style dialog: a style the free card gave is chosen and stored, a locked
// one is only previewed, the new marks go once looked at, and the choice is back after a
// restart.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "game/baby_home/care_rooms/playroom_style_manager.h"
#include "kids_room_fixture.h"

namespace game::testing {
namespace {

using Names = MainPrefsKidsRoom;

// The fixture reads the room's look through the names of the materials on wall and floor, and a
// style's state through the marks under its button. Styles are given by writing the stored values
// directly, so the tests need no free card.
class KidsRoomStyleTest : public KidsRoomTest {
 protected:
  std::string Wall() { return Room().m_PlayroomStyleManager->wallBack->sharedMaterial()->name; }
  std::string Floor() { return Room().m_PlayroomStyleManager->floor->sharedMaterial()->name; }
  // A mark that does not exist reads as not shown. The button itself must be findable, because its
  // result is used without a check, so the dialog and the right tab have to be open first.
  bool MarkShown(const std::string& item, const char* mark) {
    engine::Transform* found = rt().Find("Button_" + item)->transform()->Find(mark);
    return found && found->gameObject()->activeSelf();
  }
  // Two values are stored for each item: the item's own name for owning it, and the name with
  // "_indicator" for its new mark.
  void Give(const std::string& item) {
    engine::Prefs::SetInt(item, 1);
    engine::Prefs::SetInt(item + "_indicator", 1);
  }
};

TEST_F(KidsRoomStyleTest, AnOwnedStyleIsChosenStoredAndBackAfterARestartALockedOneOnlyPreviewed) {
  StartHub();
  Give("Pl_Wall_Animals");
  Give("Pl_Floor_Clouds");
  OpenRoom(GameScenes::SCENE_KIDS_ROOM);
  // Owning a style does not select it: both defaults are still on although two other styles were
  // given.
  EXPECT_EQ(Wall(), "Pl_Wall_Default");
  EXPECT_EQ(Floor(), "Pl_Floor_Default");
  EXPECT_TRUE(Active("Indicator_Playroom_Style"));

  ASSERT_TRUE(rt().Click(Names::BUTTON_PLAYROOM_STYLE));
  EXPECT_FALSE(MarkShown("Pl_Wall_Animals", PlayroomStyleManager::MARK_LOCK));
  EXPECT_TRUE(MarkShown("Pl_Wall_Animals", PlayroomStyleManager::MARK_OWNED));
  EXPECT_TRUE(MarkShown("Pl_Wall_Animals", PlayroomStyleManager::MARK_NEW));
  EXPECT_TRUE(MarkShown("Pl_Wall_China", PlayroomStyleManager::MARK_LOCK));

  ASSERT_TRUE(rt().Click("Button_Pl_Wall_Animals"));
  EXPECT_EQ(Wall(), "Pl_Wall_Animals");
  EXPECT_FALSE(MarkShown("Pl_Wall_Animals", PlayroomStyleManager::MARK_NEW));
  // The click clears the stored mark as well as the visible one, so the mark stays away on a later
  // visit.
  EXPECT_EQ(engine::Prefs::GetInt("Pl_Wall_Animals_indicator"), 0);
  rt().Advance(0.5);
  ASSERT_TRUE(rt().Click("Button_Pl_Wall_China"));
  EXPECT_EQ(Wall(), "Pl_Wall_China") << "previewed";
  EXPECT_TRUE(Active("Locked_Notice"));
  rt().Advance(0.5);
  ASSERT_TRUE(rt().Click(Names::BUTTON_PLAYROOM_STYLE_X));
  EXPECT_EQ(Wall(), "Pl_Wall_Animals") << "the preview is taken back";
  EXPECT_TRUE(Active("Indicator_Playroom_Style")) << "the floor is still new";

  rt().Advance(0.6);
  ASSERT_TRUE(rt().Click(Names::BUTTON_PLAYROOM_STYLE));
  // The floor styles sit behind their own tab, so it is opened before their marks are read.
  ASSERT_TRUE(rt().Click("Button_Style_Floors"));
  EXPECT_TRUE(MarkShown("Pl_Floor_Clouds", PlayroomStyleManager::MARK_NEW));
  ASSERT_TRUE(rt().Click("Button_Pl_Floor_Clouds"));
  rt().Advance(0.5);
  ASSERT_TRUE(rt().Click(Names::BUTTON_PLAYROOM_STYLE_X));
  EXPECT_FALSE(Active("Indicator_Playroom_Style"));

  rt().Advance(0.6);
  ASSERT_TRUE(GoHomeByClicks());
  rt().Advance(1);
  // After the hub is quit and started again, the choice can only come from what was stored. The
  // previewed China wall must not be part of it.
  QuitHub();
  StartHub();
  OpenRoom(GameScenes::SCENE_KIDS_ROOM);
  EXPECT_EQ(Wall(), "Pl_Wall_Animals");
  EXPECT_EQ(Floor(), "Pl_Floor_Clouds");
}

}  // namespace
}  // namespace game::testing
