// The diaper room on its real scene, opened from the hub: three swipes by mouse drags
// fill the hub's diaper need once, the room congratulates, and the way home pays nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "care_room_fixture.h"
#include "engine/render/material.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/care_rooms/body_initialize.h"
#include "game/baby_home/care_rooms/diaper_steps_manager.h"
#include "game/shared/ui_factory.h"

namespace game::testing {
namespace {

using engine::Vector2;

// Plays the diaper room with mouse drags that act as swipes. Three swipes in a fixed order, up,
// left and right, move the step manager forward; the last one fills the hub's diaper need, and the
// congratulations follow after a delay. Other tests check that swiping on gives nothing more, that
// the baby arrives undressed, and that the step text is readable, for which small colour helpers
// compute contrast. The diaper need and the look are set on the hub before the room opens.
class DiaperRoomStepsTest : public CareRoomTest {
 protected:
  void Open(int diaperPercent) {
    StartHub();
    values().DiaperPercent = diaperPercent;
    OpenRoom(GameScenes::SCENE_DIAPER_ROOM);
  }
  DiaperStepsManager& Steps() { return *rt().Find("Diaper_Steps")->GetComponent<DiaperStepsManager>(); }
  // Starts at a fixed screen point and moves 300 pixels along a unit direction, so LEFT ends at
  // (60, 640). Screen y grows upwards, hence UP is positive.
  void Swipe(Vector2 direction) { rt().Drag({360, 640}, Vector2{360, 640} + direction * 300.0f); }

  const Vector2 UP{0, 1}, LEFT{-1, 0}, RIGHT{1, 0};
};

TEST_F(DiaperRoomStepsTest, TheThirdSwipeFillsTheHubsDiaperNeedAndTheRoomCongratulates) {
  Open(30);
  // Two swipes that are right for later steps but wrong for the first one; neither may advance the
  // count.
  Swipe(RIGHT);
  Swipe(LEFT);
  EXPECT_EQ(Steps().Step, 0) << "the steps come up, left, right";
  Swipe(UP);
  Swipe(LEFT);
  // Checked after two of the three steps, so a need that filled gradually or too early would show
  // here.
  EXPECT_EQ(values().DiaperPercent, 30) << "nothing changes before the last step";
  EXPECT_EQ(PlayedOn("room_diaper_step", "Audio_Diaper_Step"), 2);
  Swipe(RIGHT);
  EXPECT_EQ(values().DiaperPercent, 100) << "full on the hub while the room is open";
  // The need is filled at the swipe itself, but the congratulations come later, so the panel must
  // still be hidden now and visible 1.2 s on.
  EXPECT_FALSE(Steps().diaperCompleted->activeSelf());
  rt().Advance(1.2);
  EXPECT_TRUE(Steps().diaperCompleted->activeSelf());
  EXPECT_EQ(Steps().textSteps->shownText(),
            "Congratulations!\nYou had completed all steps, please go to the main room.");
  EXPECT_TRUE(Steps().buttonGoHomeLong->activeSelf());
  EXPECT_TRUE(Steps().buttonGoHomeAnimator->GetCurrentAnimatorStateInfo(0).IsName("NoseIdle"));
  EXPECT_EQ(PlayedOn("explosion_stars", "Audio_Explosion_Stars"), 1);

  const int coins = values().Coins;
  ASSERT_TRUE(GoHomeByClicks());
  ASSERT_TRUE(rt().RunUntil([this] { return switcher().mainGame->activeSelf(); }, 2));
  EXPECT_EQ(values().Coins, coins) << "the diaper room pays no coins";
  EXPECT_EQ(values().DiaperPercent, 100);
}

TEST_F(DiaperRoomStepsTest, FurtherSwipesAfterTheLastStepGiveNoMoreExperience) {
  // 100 + 100 is a multiple of the diaper's experience step: each repeat of the last
  // step would pay one more point.
  Open(100);
  for (Vector2 swipe : {UP, LEFT, RIGHT}) Swipe(swipe);
  // Snapshots are taken after the full sequence, so experience earned by the three proper steps is
  // left out and only a gain from the five extra swipes would show.
  const int xp = values().xpPercent;
  const int level = values().GetLevel();
  for (int i = 0; i < 5; ++i) Swipe(RIGHT);
  // Leaves time for the delayed ending, so that a reward given there would be caught as well.
  rt().Advance(1.5);
  EXPECT_EQ(values().xpPercent, xp);
  EXPECT_EQ(values().GetLevel(), level);
  EXPECT_EQ(PlayedOn("room_diaper_step", "Audio_Diaper_Step"), 3) << "the step sound plays once per step";
}

// Stores a dress and a body that is not the default, then expects the body in both material slots
// and the dress in neither.
TEST_F(DiaperRoomStepsTest, TheBabyStaysUndressedWithTheBodyInBothSlots) {
  StartHub();
  values().LastBuyedClothesName = "Pref_Clothes_Dress";
  values().LastSelectedBody = "Clothes_Default_Molad";
  values().LastSelectedEyesStyle = MainPrefs::PREF_EYES_STYLE_ASIAN;
  OpenRoom(GameScenes::SCENE_DIAPER_ROOM);
  MainDR& room = *rt().Find("Class_Object_DR")->GetComponent<MainDR>();
  BodyInitialize& body = *room.m_BodyInitialize;
  const auto molad = engine::Material::Load("KidsRoom/Clothes_Default_Molad");
  // The material must have loaded, since its colour is the reference for both slots. Colours are
  // compared, not pointers, so a slot may hold its own copy of the material.
  ASSERT_NE(molad, nullptr);
  ASSERT_EQ(body.bodyMeshRenderer->sharedMaterials.size(), 2u);
  for (const auto& slot : body.bodyMeshRenderer->sharedMaterials) EXPECT_EQ(slot->color, molad->color);
  EXPECT_FALSE(body.diaperObj->activeSelf()) << "the diaper is the one the steps put on";
  EXPECT_TRUE(room.m_BlendManager->flatEyes) << "the eye style goes to the hub's face controller";
}

// Relative luminance and contrast as WCAG defines them.
float Luminance(const engine::Color& c) {
  // Turns a stored channel from 0 to 1 into linear light: very dark values are divided, the others
  // go through the power curve. A channel of 0.5 becomes about 0.21, so averaging the stored
  // values directly would overrate mid tones.
  auto channel = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
}
float Contrast(const engine::Color& a, const engine::Color& b) {
  const float la = Luminance(a), lb = Luminance(b);
  // Puts the lighter colour on top, so the order of the arguments does not matter. Equal colours
  // give 1, and white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
// Blends a translucent colour over an opaque one and returns an opaque result. A channel of 0 at
// alpha 0.5 over 0.8 gives 0.4. The alpha of `below` is ignored, so it must be solid.
engine::Color Over(const engine::Color& top, const engine::Color& below) {
  return {top.r * top.a + below.r * (1 - top.a), top.g * top.a + below.g * (1 - top.a),
          top.b * top.a + below.b * (1 - top.a), 1};
}

TEST_F(DiaperRoomStepsTest, TheStepTitlesKeepTheirYellowOnAPanelWhereTheyRead) {
  Open(30);
  engine::Text* text = Steps().textSteps.get();
  ASSERT_NE(text, nullptr);
  const auto runs = text->Runs();
  // Needs the title and the instruction as separate runs, because both are indexed below and
  // judged by their own colours.
  ASSERT_GE(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "Step 1");
  EXPECT_EQ(runs[0].style.color, engine::Color::Rgb(0xFF, 0xD6, 0x00)) << "the titles' own colour, kept";
  // The panel under the text, over the room's light blue.
  auto* panel = rt().Find("Panel_Steps")->GetComponent<engine::Image>();
  // Contrast has to be measured against what the eye sees, which is the panel mixed with the room
  // behind it, not the panel's own colour.
  const engine::Color shown = Over(panel->color, engine::Color::Rgb(200, 225, 250));
  EXPECT_GE(Contrast(runs[0].style.color, shown), 4.5f) << "the yellow title reads";
  EXPECT_GE(Contrast(runs[1].style.color, shown), 4.5f) << "and so does the instruction";
  // Shows why the panel is needed: the yellow and the light blue have luminances of about 0.69 and
  // 0.73, so their contrast is only about 1.05, far below the 4.5 asked for on the panel.
  EXPECT_LT(Contrast(runs[0].style.color, engine::Color::Rgb(200, 225, 250)), 1.5f) << "as it did not on the room";
  const engine::Rect p = ui::RectOf(panel->gameObject())->ScreenRect();
  const engine::Rect t = ui::RectOf(text->gameObject())->ScreenRect();
  // The contrast holds only where the panel lies behind the letters, so the text's rectangle must
  // be inside the panel's on all four sides.
  EXPECT_TRUE(t.x >= p.x && t.xMax() <= p.xMax() && t.y >= p.y && t.yMax() <= p.yMax()) << "the text lies on it";
  // The first step was checked as shown; the later texts are not on screen yet, so their source
  // strings are searched for the same yellow.
  for (const std::string& step : {std::string(DiaperStepsManager::STEP_2), std::string(DiaperStepsManager::STEP_3),
                                  std::string(DiaperStepsManager::CONGRATULATIONS)})
    EXPECT_NE(step.find("<color=#FFD600>"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
