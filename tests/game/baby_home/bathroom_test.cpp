// The bathroom as a player uses it: the soap rubbed over the baby foams and washes it
// clean faster, and the style chooser shows owned styles, previews locked ones and marks
// new ones.
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/baby_home/bath_style_manager.h"
#include "game/baby_home/indicator_system.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/soap_movement.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using engine::Prefs;

// Plays the bathroom through the real hub: the soap is dragged by screen position, rooms change by
// button clicks, and styles are picked through the style manager. Rubbing soapable areas adds
// bubbles under the soap's generator, and these shorten the interval at which cleanliness rises,
// so the bubble count, the interval and the percentage are checked together. The style test starts
// from stored ownership flags and follows one locked and one owned style through preview, choice
// and closing. A room must be entered before its objects are looked up, since the helpers
// dereference what they find without a null check.
class BathroomTest : public HubTest {
 protected:
  BathStyleManager& bath() { return *main().m_BathStyleManager; }
  SoapMovement& soap() { return *main().soapMovement; }
  bool EnterBathroom() {
    return ClickUntil(MainPrefs::BUTTON_BATHROOM, [this] { return rt().Find("Bathroom_Scene") != nullptr; });
  }
  engine::Vector2 ScreenOf(const std::string& name, engine::Vector3 offset = {0, 0, 0}) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(rt().Find(name)->transform()->position() + offset);
    return {p.x, p.y};
  }
  int Bubbles() { return soap().generatorTransform->childCount(); }
  std::string MaterialOf(engine::Renderer& renderer) { return renderer.sharedMaterial()->name; }
};

// Lowers the need to 5, then rubs the soap on the belly in one long drag. The bounds on the
// bubbles are loose because their number depends on frame timing, while the period must land
// exactly on its floor, which shows that it is clamped and does not keep shrinking.
TEST_F(BathroomTest, TheSoapWashesTheDirtyBabyCleanFasterWithEveryBubble) {
  StartHub();
  values().BathroomPercent = 5;
  // Puts the dirt of the lowered percentage on the body before the room opens. Without it the
  // later check that DirtyValue is near zero could pass on a baby that had never been dirty.
  main().m_ShopManager->UpdateDirtyBodyMaterials(true);
  ASSERT_TRUE(EnterBathroom());
  rt().Advance(0.5);
  // The offset lifts the target 0.08 world units above the model's origin, and the sum is then
  // projected to the screen, so the drag ends on the body as the camera shows it.
  const engine::Vector2 belly = ScreenOf(MainPrefs::BABY_FBX, {0, 0.08f, 0});
  rt().Drag(ScreenOf("Soap"), belly, 700);
  EXPECT_GT(Bubbles(), 100) << "a bubble about every 0.02 s, at most one a frame";
  EXPECT_LE(Bubbles(), 600);
  EXPECT_FLOAT_EQ(values().tempTimerBathIncreaseFrameMaxTime, CharacterValues::TIMER_BATH_INCREASE_FRAME_MAX_TIME)
      << "each bubble shortened the period down to its floor";
  EXPECT_GT(values().BathroomPercent, 5 + 10) << "faster than a point a second";
  EXPECT_FALSE(values().CheckForDirtyEvent());
  EXPECT_LT(main().m_ShopManager->DirtyValue, 0.01f);
  EXPECT_FALSE(soap().isSoapable);
  EXPECT_TRUE(soap().soapTrigger->enabled()) << "let go, the soap can be picked up again";

  // Reads a bubble while some still live. A quaternion stands for a pure rotation when its length
  // is 1; a zero-filled one has length 0 and would fail here.
  engine::Transform* bubble = soap().generatorTransform->GetChild(0);
  EXPECT_NEAR(glm::length(bubble->localRotation), 1.0f, 1e-4f) << "a bubble starts with a valid rotation";
  EXPECT_LE(bubble->localScale.x, 0.21f + 1e-4f);
  // Grown, then shrunk away on their own.
  rt().Advance(20);
  EXPECT_EQ(Bubbles(), 0);

}

// The drag is kept short and the bubbles are first asserted to exist, so the later count of zero
// means something. One step after the room change is all they get, against the 20 s the washing
// test allows for shrinking away, so the count reaches zero by removal and not by age.
TEST_F(BathroomTest, LeavingTheBathroomRemovesEveryBubbleAtOnce) {
  StartHub();
  ASSERT_TRUE(EnterBathroom());
  rt().Advance(0.5);
  rt().Drag(ScreenOf("Soap"), ScreenOf(MainPrefs::BABY_FBX, {0, 0.08f, 0}), 30);
  ASSERT_GT(Bubbles(), 0);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_FOOD, [this] { return rt().Find("Main_Scene") != nullptr; }));
  rt().Step();
  EXPECT_EQ(Bubbles(), 0);
  EXPECT_EQ(rt().Find("Bathroom_Scene"), nullptr);
  EXPECT_TRUE(main().m_ShopManager->diaperObj->activeSelf()) << "dressed again";
  EXPECT_TRUE(values().guiButtons[CharacterValues::BUTTON_SHOP]->interactable);
}

// Both touch areas stay in the scene and lose just their tag, so what is tested is the tag and not
// whether something lies under the soap. The period still at 1.0 shows that no bubble shortened
// it; in the washing test the same field falls to its floor.
TEST_F(BathroomTest, HeldOverNothingSoapableTheSoapMakesNoBubbles) {
  StartHub();
  ASSERT_TRUE(EnterBathroom());
  rt().Advance(0.5);
  for (const char* area : {"Soapable_Body", "Soapable_Head"}) rt().Find(area)->tag = "Untagged";
  rt().Drag(ScreenOf("Soap"), ScreenOf(MainPrefs::BABY_FBX, {0, 0.08f, 0}), 60);
  EXPECT_EQ(Bubbles(), 0);
  EXPECT_FLOAT_EQ(values().tempTimerBathIncreaseFrameMaxTime, 1.0f);
}

// Walks the chooser in the order a player could: a locked style, an owned one, the locked one
// again, then close. The order matters, because the last preview has to differ from the saved
// choice for the undo on closing to be visible.
TEST_F(BathroomTest, TheStyleChooserPreviewsLockedStylesAndMarksNewOnes) {
  StartRuntime();
  // The flags are stored after the runtime exists and before the hub loads, so the hub meets a
  // style that is owned and still marked as new from its first frame.
  Prefs::SetInt("Bathroom_Pool", 1);
  Prefs::SetInt("Bathroom_Pool_indicator", 1);
  LoadHub();
  ASSERT_TRUE(EnterBathroom());
  EXPECT_TRUE(main().m_IndicatorSystem->indicatorBathStyle->activeSelf());
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_BATH_STYLE, [this] { return FormShown(Forms::FORM_BATH_STYLE); }));
  rt().Advance(0.3);
  // The item is looked up under the chooser's own content and the pointer is kept, because its New
  // mark is checked again after the choice.
  engine::GameObject* pool = bath().contentBathroomItems->transform()->Find("Button_Bathroom_Pool")->gameObject();
  EXPECT_FALSE(pool->FindChild("Lock")->activeSelf());
  EXPECT_TRUE(pool->FindChild("New")->activeSelf());

  // Locked: only a preview.
  bath().SelectNewBath(*rt().Find("Button_Bathroom_Ducks"), values().LastSelectedBathName);
  EXPECT_EQ(MaterialOf(*bath().rendererWall), "Bathroom_Ducks");
  EXPECT_TRUE(bath().lockedButtonObj->activeSelf());
  EXPECT_EQ(values().LastSelectedBathName, MainPrefs::PREF_BATH_DEFAULT);

  // Owned: chosen, and no longer new.
  bath().SelectNewBath(*pool, values().LastSelectedBathName);
  // Unlike the locked style, which changed the wall and left this name alone, an owned one is
  // saved as the last selection.
  EXPECT_EQ(values().LastSelectedBathName, "Bathroom_Pool");
  // The fallback of 1 makes a missing key fail the check, so it passes only when a 0 was really
  // stored.
  EXPECT_EQ(Prefs::GetInt("Bathroom_Pool_indicator", 1), 0);
  EXPECT_FALSE(pool->FindChild("New")->activeSelf());
  EXPECT_TRUE(bath().titleObj->activeSelf());

  // Previews the locked style over the saved pool again, so that closing has something to undo.
  // All six bathroom parts are then compared, since a part left out of the undo would keep the
  // Ducks material.
  bath().SelectNewBath(*rt().Find("Button_Bathroom_Ducks"), values().LastSelectedBathName);
  ASSERT_TRUE(ClickUntil(MainPrefs::BUTTON_BATH_STYLE_X, [this] { return !FormShown(Forms::FORM_BATH_STYLE); }));
  for (engine::Renderer* part : {bath().rendererWall.get(), bath().rendererBathtub.get(), bath().rendererWater.get(),
                                 bath().rendererShower.get(), bath().rendererShowerPipe.get(), bath().rendererShowerNut.get()})
    EXPECT_EQ(MaterialOf(*part), "Bathroom_Pool") << part->gameObject()->name << ": the preview is undone";
  // Pool was the one style this test marked as new, so choosing it also takes down the hint
  // outside the chooser.
  EXPECT_FALSE(main().m_IndicatorSystem->indicatorBathStyle->activeSelf());
}

}  // namespace
}  // namespace game::testing
