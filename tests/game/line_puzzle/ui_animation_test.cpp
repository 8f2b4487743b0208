// The puzzle's interface tween: values at fixed times per easing, duration 0, looping,
// delays and stops, reuse by the factories and removal at the end with its callback.
#include <gtest/gtest.h>

#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {
namespace {

using Anim = UIAnimationZM;

class UIAnimationTest : public ::testing::Test {
 protected:
  UIAnimationTest() {
    // A frame of 0.1 s makes Step(n) advance n tenths of a second, which the expected values below
    // are worked out from. It has to be set before the runtime is built, hence the pointer.
    opts.frameSeconds = 0.1;
    rt = std::make_unique<engine::TestRuntime>(opts);
    object = engine::CreateUIObject("Panel", nullptr);
    // A UI object's transform is a RectTransform; a plain object's is not, which the missing-part
    // test makes use of.
    rect = dynamic_cast<engine::RectTransform*>(object->transform());
  }
  float X() const { return rect->anchoredPosition().x; }

  engine::TestRuntime::Options opts;
  std::unique_ptr<engine::TestRuntime> rt;
  engine::GameObject* object;
  engine::RectTransform* rect;
};

struct EaseCase {
  Anim::Style style;
  float at;  // seconds into a 1 s run from 0 to 100
  float value;
};

TEST_F(UIAnimationTest, ValuesAtFixedTimesPerEasing) {
  // The eased values are cubic: halfway, ease-in gives 0.5^3 = 0.125 of the range and ease-out 1 -
  // 0.5^3 = 0.875. Linear at 2 s holds the end value.
  const EaseCase cases[] = {
      {Anim::Style::Linear, 0.25f, 25},   {Anim::Style::Linear, 1, 100},       {Anim::Style::Linear, 2, 100},
      {Anim::Style::EaseIn, 0.5f, 12.5f}, {Anim::Style::EaseOut, 0.5f, 87.5f}, {Anim::Style::EaseOut, 0, 0},
      {Anim::Style::Custom, 0.5f, 150},  // a curve may overshoot
  };
  for (const EaseCase& c : cases) {
    Anim* a = Anim::PositionX(rect, 0, 100, 1);
    a->style = c.style;
    // Read only by the Custom style. The curve climbs to 3, so halfway it gives 1.5 and the value
    // is 150, beyond the target of 100.
    a->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 3);
    EXPECT_NEAR(a->ValueAt(c.at), c.value, 1e-3) << static_cast<int>(c.style) << " at " << c.at;
  }
}

TEST_F(UIAnimationTest, RunsInScaledTimeAndRemovesItselfWithItsCallback) {
  Anim* a = Anim::PositionX(rect, 10, 20, 0.5f);
  a->startOnFirstFrame = true;
  int finished = 0;
  a->OnAnimationFinished = [&](engine::GameObject* g) {
    ++finished;
    EXPECT_EQ(g->GetInstanceID(), object->GetInstanceID());
  };
  a->Play();
  EXPECT_FLOAT_EQ(X(), 10) << "the start value at once";
  // Two frames are 0.2 s of 0.5 s, so x is 10 + 0.4 * 10 = 14.
  rt->Step(2);
  EXPECT_NEAR(X(), 14, 1e-3);
  EXPECT_EQ(Anim::PositionX(rect, 0, 1)->GetInstanceID(), a->GetInstanceID()) << "a running tween is reused";
  // The factory call just above returned this same tween and set it to 0 over 1 s, so target and
  // duration are put back before it plays again. The callback survives the reuse, as finished
  // still reaches 1.
  a->toValue = 20;
  a->duration = 0.5f;
  a->Play();  // from where it is, 14
  engine::Time::SetTimeScale(0);
  rt->Step(3);
  EXPECT_NEAR(X(), 14, 1e-3) << "time scale 0 freezes it";
  // Six frames are 0.6 s, enough for the 0.5 s run only because the three frozen frames counted
  // for nothing.
  engine::Time::SetTimeScale(1);
  rt->Step(6);
  EXPECT_FLOAT_EQ(X(), 20);
  EXPECT_EQ(finished, 1);
  // The tween is looked up on the object because a points to a removed component by now and must
  // not be used.
  EXPECT_EQ(object->GetComponent<Anim>(), nullptr) << "removed at the end of the frame";
  EXPECT_NE(Anim::PositionX(rect, 5, 1), nullptr) << "the next factory call adds a fresh one";
}

TEST_F(UIAnimationTest, DurationZeroEndsOnTheFirstFrame) {
  // This form takes a target and a duration and starts from the current width, 100. Even with no
  // duration the value and the callback wait for the next frame.
  Anim* a = Anim::Width(rect, 300, 0);
  bool done = false;
  a->OnAnimationFinished = [&](engine::GameObject*) { done = true; };
  a->Play();
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 100) << "nothing before the frame";
  rt->Step();
  EXPECT_FLOAT_EQ(rect->sizeDelta.x, 300);
  EXPECT_TRUE(done);
}

TEST_F(UIAnimationTest, ReverseSwapsEndsEachTurnAndRepeatRestartsFromWhereItIs) {
  Anim* reverse = Anim::PositionY(rect, 0, 10, 0.2f);
  reverse->loopType = Anim::LoopType::Reverse;
  bool called = false;
  reverse->OnAnimationFinished = [&](engine::GameObject*) { called = true; };
  reverse->Play();
  // Two frames make one 0.2 s turn. At its end the start and target change places, so toValue
  // reads 0 and the next two frames run back down.
  rt->Step(2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 10);
  EXPECT_FLOAT_EQ(reverse->toValue, 0);
  rt->Step(2);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
  EXPECT_FALSE(called) << "looping tweens never call back";
  EXPECT_TRUE(reverse->IsPlaying());

  Anim* repeat = Anim::Height(rect, 150, 0.2f);  // from where it is: 100
  repeat->loopType = Anim::LoopType::Repeat;
  repeat->Play();
  rt->Step(2);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 150);
  // The start was taken from the current height and is taken again on each turn, so the second
  // turn runs from 150 to 150 and does not jump back to 100.
  rt->Step(1);
  EXPECT_FLOAT_EQ(rect->sizeDelta.y, 150) << "the next turn starts from the end value";
}

TEST_F(UIAnimationTest, StopHaltsInPlaceButNotADelayedStart) {
  Anim* a = Anim::PositionX(rect, 0, 100, 1);
  a->Play();
  rt->Step(3);
  a->Stop();
  rt->Step(3);
  // Three frames of the 1 s run cover 30 of the 100, and the three after the stop add nothing.
  EXPECT_NEAR(X(), 30, 1e-3);
  EXPECT_NE(object->GetComponent<Anim>(), nullptr) << "a stop removes nothing";

  a->startDelay = 0.3f;
  a->fromValue = 0;
  a->Play();
  // The wait is still pending here, and Stop does not cancel it: three frames pass at the old x of
  // 30, then the motion sets in from 0.
  a->Stop();
  rt->Step(3);
  EXPECT_NEAR(X(), 30, 1e-3) << "waiting";
  rt->Step(2);
  EXPECT_GT(X(), 0);
  EXPECT_LT(X(), 30) << "the delay ended and the motion began from 0";
}

TEST_F(UIAnimationTest, MissingPartIsLoggedAndNothingChanges) {
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  Anim* a = Anim::CreateAnimation(Anim::Type::Width, plain, false, 0, 10, 1);
  // Play looks for the component that its type drives; without it the tween logs the type and
  // object name and stays stopped.
  a->Play();
  EXPECT_TRUE(rt->LogContains("[UIAnimation] The Width animation on Plain needs a RectTransform"));
  EXPECT_FALSE(a->IsPlaying());
  Anim::CreateAnimation(Anim::Type::Alpha, object, false, 0, 1, 1)->Play();
  EXPECT_TRUE(rt->LogContains("[UIAnimation] The Alpha animation on Panel needs a CanvasGroup"));
}

TEST_F(UIAnimationTest, ColourAndFadeClampColourButNotAlpha) {
  auto* image = object->AddComponent<engine::Image>();
  auto* group = object->AddComponent<engine::CanvasGroup>();
  Anim* colour = Anim::Color(image, engine::Color::Black(), engine::Color::White(), 1);
  colour->style = Anim::Style::Custom;
  colour->animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
  // The curve gives 2 at its end, which would put white at 2 per channel; the colour is held to 1.
  EXPECT_FLOAT_EQ(colour->ColorAt(1).r, 1);
  Anim* fade = Anim::Alpha(group, 1, 0, 0.2f);
  fade->Play();
  rt->Step();
  // One 0.1 s frame is half of the 0.2 s fade from 1 to 0.
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
}

TEST_F(UIAnimationTest, SwapTextTwiceBeforeTheFadeOutEndsLeavesTheSecondText) {
  auto* label = object->AddComponent<engine::Text>();
  label->text = "BUNDLES";
  Anim::SwapText(label, "EASY", 0.4f);
  rt->Step();
  // Comes one frame into the first swap, before its text is exchanged. The pending EASY must be
  // replaced, not applied later over HARD, and the label must end fully opaque.
  Anim::SwapText(label, "HARD", 0.4f);
  rt->Step(8);
  EXPECT_EQ(label->text, "HARD");
  EXPECT_FLOAT_EQ(label->color.a, 1);
}

TEST_F(UIAnimationTest, DestroyAllRemovesWithoutCallbacks) {
  bool called = false;
  Anim* a = Anim::PositionX(rect, 10, 1);
  a->OnAnimationFinished = [&](engine::GameObject*) { called = true; };
  a->Play();
  Anim::ScaleX(rect, 2, 1)->Play();
  Anim::DestroyAllAnimations(object);
  // Removal takes effect by the end of the frame, so the step comes before the count. Both tweens,
  // of different types, must be gone.
  rt->Step();
  EXPECT_TRUE(object->GetComponents<Anim>().empty());
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace game
