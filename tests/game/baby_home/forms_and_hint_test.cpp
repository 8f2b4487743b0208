// The hub's dialogs and toast.
#include "engine/animation/animator.h"
#include "hub_fixture.h"

namespace game::testing {
namespace {

using FormsTest = HubTest;

TEST_F(FormsTest, ShopDialogsGetTheShopBackground) {
  StartHub();
  // The index is printed with the colour check, so a failure tells which dialog got the wrong
  // background.
  for (int index = 0; index < 10; ++index) {
    forms().ShowForm(index);
    const bool shop = index == Forms::FORM_REC || index == Forms::FORM_SHOP || index == Forms::FORM_BATH_STYLE;
    EXPECT_EQ(forms().formBackground->color, shop ? forms().colorFormShop : forms().colorAllForms) << index;
    EXPECT_TRUE(FormShown(index));
    EXPECT_TRUE(forms().formBackground->gameObject()->activeSelf());
    EXPECT_EQ(forms().currentFormIndex, index);
    // Closes at once, without the half second of HideForm, so each dialog is opened with no other
    // one showing.
    forms().HideFormFast();
  }
}

// The half second counts from HideForm. At 0.3 s the first dialog is still there and a second one
// opens; at 0.55 s the pending close hides both, so the second has lived for only 0.25 s.
TEST_F(FormsTest, CloseHidesEveryDialogHalfASecondLaterAlsoOneShownInBetween) {
  StartHub();
  forms().ShowForm(Forms::FORM_ABOUT);
  forms().HideForm();
  rt().Advance(0.3);
  EXPECT_TRUE(FormShown(Forms::FORM_ABOUT)) << "the close plays first";
  forms().ShowForm(Forms::FORM_RATE);
  rt().Advance(0.25);
  EXPECT_FALSE(FormShown(Forms::FORM_ABOUT));
  EXPECT_FALSE(FormShown(Forms::FORM_RATE)) << "a close in progress is not cancelled";
  EXPECT_FALSE(forms().IsFormShowed());
  EXPECT_FALSE(forms().formBackground->gameObject()->activeSelf());
}

using HintTest = HubTest;

// Three seconds shown and half a second closing make 3.5 s; the checks at 3.4 and 3.6 s stand on
// either side of it.
TEST_F(HintTest, ToastShowsThreeSecondsThenClosesInHalfASecond) {
  StartHub();
  hint().StartCoroutineShowHint(hint().iconSleep, Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
  EXPECT_TRUE(hint().hint->activeSelf());
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
  rt().Advance(3.4);
  EXPECT_TRUE(hint().hint->activeSelf());
  rt().Advance(0.2);
  EXPECT_FALSE(hint().hint->activeSelf());
}

TEST_F(HintTest, ANewerToastReplacesTheOldOneAndStartsItsThreeSecondsAgain) {
  StartHub();
  hint().StartCoroutineShowHint(hint().iconSleep, Hint::HINT_TEXT_THE_BABY_IS_SLEEPING);
  rt().Advance(1);
  hint().StartCoroutineShowHint(hint().iconDirty, Hint::HINT_TEXT_THE_BABY_IS_DIRTY);
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_THE_BABY_IS_DIRTY);
  EXPECT_EQ(hint().hintIcon->texture, hint().iconDirty);
  // Now 4.2 s after the first toast, whose end would have come at 3.5 s, but only 3.2 s into the
  // second, which is gone by 3.6 s of its own time.
  rt().Advance(3.2);
  EXPECT_TRUE(hint().hint->activeSelf()) << "the first toast's close never runs";
  rt().Advance(0.4);
  EXPECT_FALSE(hint().hint->activeSelf());
}

TEST_F(HintTest, ToastGrowsInShowsItsIconAndPlaysCloseAfterThreeSeconds) {
  StartHub();
  // Looks up the animator on every call, so each check reads the state of that moment.
  auto state = [this] { return hint().hint->GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).name; };
  hint().StartCoroutineShowHint(hint().iconNoDiaper, Hint::HINT_TEXT_NO_DIAPERS);
  EXPECT_EQ(state(), "Open");
  EXPECT_EQ(hint().hintIcon->texture, hint().iconNoDiaper);
  // Past the three seconds but inside the closing half second: the toast is still active while its
  // close plays.
  rt().Advance(3.1);
  EXPECT_EQ(state(), "Close");
  // A toast that comes while the old one closes shows at full size again.
  hint().StartCoroutineShowHint(hint().iconCoin, Hint::HINT_TEXT_NOT_ENOUGH_COINS);
  EXPECT_EQ(state(), "Open");
  // Counted from the newer toast. The old one's close had about 0.4 s left to run, and it must not
  // take the new toast down.
  rt().Advance(3.4);
  EXPECT_TRUE(ToastShown());
  EXPECT_EQ(ToastText(), Hint::HINT_TEXT_NOT_ENOUGH_COINS);
  rt().Advance(0.2);
  EXPECT_FALSE(ToastShown());
}

}  // namespace
}  // namespace game::testing
