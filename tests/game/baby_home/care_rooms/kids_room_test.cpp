// The kids room's frame on its real scene: its own lighting only when opened from the
// hub, the hub's back on the way home; the style control acting on the click itself with
// the shop colour behind its dialog.
#include <gtest/gtest.h>

#include "care_room_fixture.h"
#include "engine/render/render_settings.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"

namespace game::testing {
namespace {

using engine::RenderSettings;

// These tests compare the global render settings before the room opens, inside it and after the
// way home, and then follow one dialog from click to close. Both ways into the room are covered,
// through the hub and by loading the scene directly.
class KidsRoomFrameTest : public CareRoomTest {
 protected:
  MainKidsRoom& Room() { return *rt().Find("Class_Object_Kid_Room")->GetComponent<MainKidsRoom>(); }
  bool Shown(int form) { return Room().m_Forms->forms[form]->activeSelf(); }
};

TEST_F(KidsRoomFrameTest, TheRoomLightsItselfFromTheHubAndTheHubPutsItsLightingBack) {
  StartHub();
  // The colours are copied before the room loads, because the room overwrites the same global
  // settings.
  const engine::Color sky = RenderSettings::ambientSkyColor();
  const engine::Color ground = RenderSettings::ambientGroundColor();
  RenderSettings::SetFog(true);
  // Fog tells the two places apart: on in the hub, off in the room, on again at home. It is
  // switched on before this call so that the hub's settings include it.
  switcher().InitEnvironmentSettings();
  OpenRoom(GameScenes::SCENE_KIDS_ROOM);
  KidsRoomManager& manager = *Room().m_KidsRoomManager;
  EXPECT_FALSE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::ambientSkyColor(), manager.ambientHDR);
  EXPECT_EQ(RenderSettings::ambientEquatorColor(), manager.equatorHDR);
  EXPECT_EQ(RenderSettings::ambientGroundColor(), manager.groundHDR);
  EXPECT_TRUE(Room().m_PlayerNavController->IsStaySitted) << "the baby starts crawling";

  ASSERT_TRUE(GoHomeByClicks());
  // The return takes some time, so the lighting is read only once the hub's main game is active
  // again.
  ASSERT_TRUE(rt().RunUntil([this] { return switcher().mainGame->activeSelf(); }, 2));
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::ambientSkyColor(), sky);
  EXPECT_EQ(RenderSettings::ambientGroundColor(), ground);
}

TEST_F(KidsRoomFrameTest, StartedAloneTheRoomKeepsTheScenesLighting) {
  // Only the runtime starts here, not the hub. Fog is set on before the load, so a room that
  // applied its own lighting would be caught switching it off.
  StartRuntime();
  const engine::Color sky = RenderSettings::ambientSkyColor();
  RenderSettings::SetFog(true);
  rt().LoadScene(GameScenes::SCENE_KIDS_ROOM);
  rt().Step();
  EXPECT_TRUE(RenderSettings::fog());
  EXPECT_EQ(RenderSettings::ambientSkyColor(), sky);
}

TEST_F(KidsRoomFrameTest, TheStyleControlActsOnTheClickWithTheShopColourBehindItsDialog) {
  StartHub();
  OpenRoom(GameScenes::SCENE_KIDS_ROOM);
  DialogSet& forms = *Room().m_Forms;
  ASSERT_TRUE(rt().Click(MainPrefsKidsRoom::BUTTON_PLAYROOM_STYLE));
  // No step runs between the click and this check, unlike the go-home dialog below, which is given
  // up to 1 s to appear.
  EXPECT_TRUE(Shown(FormsKidsRoom::FORM_PLAYROOM_STYLE)) << "at once, without the click animation";
  EXPECT_EQ(forms.formBackground->color, forms.colorFormShop);
  ASSERT_TRUE(rt().Click(MainPrefsKidsRoom::BUTTON_PLAYROOM_STYLE_X));
  EXPECT_EQ(PlayedOn("ui_form_close", "Audio_Form_X"), 1);
  // Closing is not immediate: the sound is checked right after the click, the hidden form 0.6 s
  // later.
  rt().Advance(0.6);
  EXPECT_FALSE(Shown(FormsKidsRoom::FORM_PLAYROOM_STYLE));

  ASSERT_TRUE(rt().Click(MainPrefsKidsRoom::BUTTON_GO_HOME));
  ASSERT_TRUE(rt().RunUntil([this] { return Shown(FormsKidsRoom::FORM_GO_HOME); }, 1));
  // Opened after the style dialog, so a shop colour left behind would show here.
  EXPECT_EQ(forms.formBackground->color, forms.colorAllForms);
}

}  // namespace
}  // namespace game::testing
