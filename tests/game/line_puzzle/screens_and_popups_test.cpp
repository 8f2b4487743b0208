// The puzzle's screens and popups: the back stack's moves, transitions, the popup state
// machine with its closed-callback contract, and the back key with popups open.
#include <gtest/gtest.h>

#include <any>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/line_puzzle/framework/screen_back_button_zm.h"
#include "tests/game/line_puzzle/screens_fixture.h"

namespace game {
namespace {

using Stack = std::vector<std::string>;

class ScreensTest : public ::testing::Test, public ScreensFixture {
 protected:
  // One frame lets the managers start, so each test begins on main with an empty back stack.
  ScreensTest() { rt.Step(); }
  void BackKey() {
    rt.PressKey(engine::KeyCode::Escape);
    // Thirty frames outlast the 0.3 s screen transitions and the 0.2 s popup ones, so callers can
    // check end states right after the key.
    rt.Step(30);
  }
  bool Visible(const std::string& id) const {
    const engine::CanvasGroup* g = ScreenOf(id)->GetComponent<engine::CanvasGroup>();
    // Alpha must be exactly 1, so a screen midway through a fade does not count as visible.
    return g->alpha == 1 && g->blocksRaycasts && g->interactable;
  }
};

TEST_F(ScreensTest, StartsOnHomeWithTheOthersHiddenButActive) {
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
  EXPECT_TRUE(Visible("main"));
  for (const char* id : {"bundles", "pack_levels", "game"}) {
    // Hidden screens are kept active and are hidden through their CanvasGroup alone, so both alpha
    // and raycast blocking matter: an invisible screen that still blocked raycasts would swallow
    // taps.
    EXPECT_TRUE(ScreenOf(id)->gameObject()->activeSelf()) << id;
    EXPECT_EQ(ScreenOf(id)->GetComponent<engine::CanvasGroup>()->alpha, 0) << id;
    EXPECT_FALSE(ScreenOf(id)->GetComponent<engine::CanvasGroup>()->blocksRaycasts) << id;
  }
}

TEST_F(ScreensTest, TheBackKeyWalksTheStackBackToHome) {
  std::vector<std::string> switches;
  auto sub = screenManager->OnSwitchingScreens.Add(
      [&](const std::string& from, const std::string& to) { switches.push_back(from + ">" + to); });
  screenManager->Show("bundles");
  screenManager->Show("pack_levels");
  screenManager->Show("pack_levels");  // already current: nothing
  // The stack holds the screens left behind, oldest first, and never the current one; the repeated
  // Show added neither an entry nor a switch.
  EXPECT_EQ(screenManager->backStack, (Stack{"main", "bundles"}));
  rt.Step(30);
  EXPECT_TRUE(Visible("pack_levels"));
  EXPECT_FALSE(Visible("bundles"));
  BackKey();
  BackKey();
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
  EXPECT_TRUE(screenManager->backStack.empty());
  EXPECT_TRUE(Visible("main"));
  // Clears earlier output so that the log check below speaks for the last press alone.
  rt.ClearLogs();
  BackKey();
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
  EXPECT_FALSE(rt.LogContains("back stack")) << "on home the key does nothing here";
  // Four entries for five presses and shows that moved or tried to move: the key on home reports
  // no switch either.
  EXPECT_EQ(switches, (Stack{"main>bundles", "bundles>pack_levels", "pack_levels>bundles", "bundles>main"}));
}

TEST_F(ScreensTest, BackToDropsTheScreensAboveAndGoesHomeWhenTheIdIsNotStacked) {
  // A swipe moves the screen sideways, so its x position shows which direction the transition
  // took.
  ScreenOf("bundles")->showTransition.animationType = TransitionInfo::Type::Swipe;
  for (const char* id : {"bundles", "pack_levels", "game"}) screenManager->Show(id);
  // The stack is main, bundles, pack_levels at this point, with game current. Everything from
  // bundles up is dropped, which leaves only main below it.
  screenManager->BackTo("bundles");
  EXPECT_EQ(screenManager->CurrentScreenId(), "bundles");
  EXPECT_EQ(screenManager->backStack, Stack{"main"});
  // A single frame keeps the swipe under way; once it ended, the position would no longer tell the
  // side it came from.
  rt.Step();
  EXPECT_LT(ScreenOf("bundles")->RectT()->anchoredPosition().x, 0) << "comes in from the left, going back";

  screenManager->Show("game");
  // The stack holds main and bundles here. An id that is not on it empties the whole stack instead
  // of leaving the current screen in place.
  screenManager->BackTo("settings");
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
  EXPECT_TRUE(screenManager->backStack.empty());
}

TEST_F(ScreensTest, ShowingTheCurrentScreenInFullDoesNotStackItsOwnId) {
  screenManager->Show("bundles");
  // The longer form is used on a screen that is already current. If it stacked the id, the stack
  // would be main, bundles and the Back below would land on bundles again.
  screenManager->Show("bundles", false, false);
  EXPECT_EQ(screenManager->backStack, Stack{"main"});
  screenManager->Back();
  EXPECT_EQ(screenManager->CurrentScreenId(), "main") << "one back press leaves the screen";
}

TEST_F(ScreensTest, UnknownIdsAndAnEmptyStackChangeNothing) {
  screenManager->Show("shop");
  // One bad Show is reported twice, by the transition side and by the screen side, and both
  // messages must carry the id.
  EXPECT_TRUE(rt.LogContains("[ScreenTransitionController] No Screen exists with the id shop"));
  EXPECT_TRUE(rt.LogContains("[ScreenController] Could not find screen with the given screenId: shop"));
  // A direct Back with nothing stacked logs this, whereas the back key on home stays silent.
  screenManager->Back();
  EXPECT_TRUE(rt.LogContains("[ScreenController] There is no screen on the back stack to go back to."));
  popupManager->Show("shop");
  EXPECT_TRUE(rt.LogContains("[PopupController] Popup with id shop does not exist"));
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
}

TEST_F(ScreensTest, AnImmediateFadeHideIsInvisibleInTheSameFrame) {
  ScreenZM* bundles = ScreenOf("bundles");
  // No frame runs between the two calls or before the checks, so the immediate form has to write
  // the CanvasGroup itself and cannot leave it to a later update.
  bundles->Show(false, true);
  bundles->Hide(false, true);
  EXPECT_FALSE(Visible("bundles"));
  EXPECT_EQ(bundles->GetComponent<engine::CanvasGroup>()->alpha, 0);
}

TEST_F(ScreensTest, APopupHandsBackItsActionOrACancelAndGoesThroughItsStates) {
  PopupZM* popup = PopupOf("level_complete");
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  std::vector<std::string> outcomes;
  // The callback contract: an action arrives as cancelled = false with the action string in slot
  // 0, a cancel as true with an empty list. The any_cast throws if the action is stored as another
  // type than std::string, such as a char pointer.
  auto record = [&](bool cancelled, const PopupDataZM& out) {
    outcomes.push_back(cancelled ? "cancelled" : std::any_cast<std::string>(out.at(0)));
    EXPECT_EQ(out.empty(), cancelled);
  };
  popupManager->Show("level_complete", {std::any(3)}, record);
  EXPECT_EQ(popup->state, PopupZM::State::Showing);
  // Showing a popup that is already up leaves the stack at one entry. The record passed here adds
  // no outcome of its own, as the final list shows.
  popupManager->Show("level_complete", {}, record);
  EXPECT_EQ(popupManager->activePopups.size(), 1u) << "not pushed twice";
  rt.Step(15);
  EXPECT_EQ(popup->state, PopupZM::State::Shown);
  popup->HideWithAction("next_level");
  EXPECT_EQ(popup->state, PopupZM::State::Hidding);
  EXPECT_TRUE(popupManager->activePopups.empty()) << "off the stack at once";
  // A second hide would otherwise report a cancel after the action; outcomes holds next_level just
  // once.
  popup->Hide(true);  // ignored while hiding
  rt.Step(15);
  EXPECT_EQ(popup->state, PopupZM::State::Hidden);
  EXPECT_FALSE(popup->gameObject()->activeSelf());
  popupManager->Show("level_complete", {}, record);
  rt.Step(15);
  // The key closes a shown popup as a cancel, which gives the second outcome.
  BackKey();
  EXPECT_EQ(outcomes, (Stack{"next_level", "cancelled"}));
}

TEST_F(ScreensTest, HidingDuringTheShowAnimationFadesFromFullyShown) {
  PopupZM* popup = PopupOf("pack_locked");
  bool called = false;
  popupManager->Show("pack_locked", {}, [&](bool, const PopupDataZM&) { called = true; });
  // Four frames fall short of the 0.2 s show animation, and the assert below makes sure that the
  // popup is still fading in.
  rt.Step(4);
  auto* group = popup->GetComponent<engine::CanvasGroup>();
  ASSERT_LT(group->alpha, 1);
  // The hide jumps alpha to 1 and fades down from there, so a popup interrupted at a low alpha
  // brightens for a moment first. The callback does not wait for the fade.
  popup->Hide(false);
  EXPECT_TRUE(called) << "the callback runs at once";
  EXPECT_EQ(group->alpha, 1);
  rt.Step(4);
  EXPECT_LT(group->alpha, 1);
  EXPECT_GT(group->alpha, 0);
  rt.Step(20);
  EXPECT_EQ(popup->state, PopupZM::State::Hidden);
}

TEST_F(ScreensTest, TheBackKeyReachesOnlyTheTopPopupAndIsKeptByOneThatRefuses) {
  screenManager->Show("bundles");
  PopupZM* first = PopupOf("pack_locked");
  PopupZM* top = PopupOf("level_complete");
  // A top popup with this off swallows the key: neither the popup below nor the screen stack gets
  // to see it.
  top->canAndroidBackClosePopup = false;
  popupManager->Show("pack_locked");
  popupManager->Show("level_complete");
  rt.Step(15);
  BackKey();
  EXPECT_EQ(top->state, PopupZM::State::Shown);
  EXPECT_EQ(first->state, PopupZM::State::Shown);
  EXPECT_EQ(screenManager->CurrentScreenId(), "bundles") << "the refusing popup keeps the key";

  top->canAndroidBackClosePopup = true;
  // From here each press undoes one layer: level_complete, then pack_locked, and only with no
  // popup left does the screen go back to main.
  BackKey();
  EXPECT_EQ(top->state, PopupZM::State::Hidden);
  EXPECT_EQ(first->state, PopupZM::State::Shown);
  BackKey();
  EXPECT_EQ(first->state, PopupZM::State::Hidden);
  EXPECT_EQ(screenManager->CurrentScreenId(), "bundles");
  BackKey();
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
}

TEST_F(ScreensTest, TheBackButtonFadesInAwayFromHomeAndGoesBackOnAClick) {
  engine::GameObject* canvas = engine::CreateUIObject("Canvas", nullptr);
  canvas->AddComponent<engine::Canvas>();
  engine::GameObject* object = engine::CreateUIObject("Button_Back", canvas);
  // The image gives the pointer something to hit and the button turns the hit into a click; both
  // sit under a canvas so that rt.Click can reach them.
  object->AddComponent<engine::Image>();
  object->AddComponent<engine::Button>();
  auto* back = object->AddComponent<ScreenBackButtonZM>();
  rt.Step();
  auto* group = object->GetComponent<engine::CanvasGroup>();
  EXPECT_EQ(group->alpha, 0);
  screenManager->Show("bundles");
  // Forty frames let the fade finish, so the alpha can be compared with its end value.
  rt.Step(40);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  screenManager->Show("pack_levels");
  rt.Step(40);
  EXPECT_FLOAT_EQ(group->alpha, 1) << "only moves to and from home fade it";
  // The first click goes from pack_levels to bundles and leaves the button shown; the second
  // reaches main and fades it out.
  ASSERT_TRUE(rt.Click("Button_Back"));
  EXPECT_EQ(screenManager->CurrentScreenId(), "bundles");
  ASSERT_TRUE(rt.Click("Button_Back"));
  rt.Step(40);
  EXPECT_EQ(screenManager->CurrentScreenId(), "main");
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_GT(back->fadeDuration, 0);
}

}  // namespace
}  // namespace game
