/*
 * Checks the Animator's state machine over time: playing and cross-fading states, transitions by
 * trigger, condition and exit time, layers, speed, resets, and the callbacks of state behaviours.
 * The fixture gives each test a fresh runtime, a two-layer controller and an animator on one
 * object. Tests usually ask for a state, advance the runtime and read the state info back, and
 * some change the controller first. Misuse is expected to leave the playing state alone and to
 * warn once, however often it is repeated.
 */
#include "engine/animation/animator.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "engine/time/time.h"
#include "tests/engine/animation/animation_test_helpers.h"

namespace engine {
namespace {

using testing_animation::StateLog;
using Type = AnimatorControllerParameterType;

constexpr float CLICK_LENGTH = 0.5f;
// Serves as the tolerance for measured times: a change is noticed only after a whole frame, so it
// can be seen up to one frame late.
constexpr double FRAME = 1.0 / 60.0;

// A control's animator: "Normal" (looping rest), "Click" (one shot), "Spin" (looping),
// and an overlay layer "Face" resting in "Empty".
class AnimatorTest : public ::testing::Test {
 protected:
  // The first state of a layer is the one it rests in. Tests index states in the order added here:
  // on layer 0 "Normal" is 0, "Click" 1 and "Spin" 2; on layer 1 "Empty" is 0 and "Sad" 1.
  AnimatorTest() {
    controller->AddParameter("click", Type::Trigger);
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Normal", 1, true);
    base.AddState("Click", CLICK_LENGTH, false);
    base.AddState("Spin", 0.4f, true);
    AnimatorControllerLayer& face = controller->AddLayer("Face");
    face.AddState("Empty", 1, true);
    face.AddState("Sad", 2, false);
    object = GameObject::Create("Button_Games");
    animator = object->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
  }

  // Returns a copy, so an info kept by a test stays as it was while the animator runs on.
  AnimatorStateInfo Current(int layer = 0) { return animator->GetCurrentAnimatorStateInfo(layer); }
  double Now() { return rt.runtime().clock().time; }
  // Counts matching lines of warning level and does not just look for one, so that a test can tell
  // a single warning from one logged every frame.
  int Warnings(const std::string& fragment) {
    int n = 0;
    for (const LogLine& l : rt.logs()) n += l.level == LogLevel::Warning && l.text.find(fragment) != std::string::npos;
    return n;
  }

  TestRuntime rt;
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  GameObject* object = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, ClickReachesItsShareOfTheLengthThenGrowsPastOne) {
  // The resting state is current before any frame has run, and Play below also shows at once,
  // without a step.
  EXPECT_TRUE(Current().IsName("Normal"));
  animator->Play("Click");
  EXPECT_TRUE(Current().IsName("Click"));
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0);

  const double start = Now();
  ASSERT_TRUE(rt.RunUntil([&] { return Current().normalizedTime >= 0.99f; }, 2));
  // The share 0.99 of 0.5 s is reached after 0.495 s.
  EXPECT_NEAR(Now() - start, 0.99 * CLICK_LENGTH, FRAME + 1e-6);

  rt.Advance(CLICK_LENGTH);
  const AnimatorStateInfo info = Current();
  EXPECT_TRUE(info.IsName("Click"));
  EXPECT_TRUE(info.IsName("Base Layer.Click"));
  EXPECT_FALSE(info.IsName("Face.Click"));
  EXPECT_FALSE(info.loop);
  EXPECT_FLOAT_EQ(info.length, CLICK_LENGTH);
  // A one-shot with no way out stays current and its time is not held at 1: about 0.495 s plus 0.5
  // s over a length of 0.5 s gives roughly 1.99.
  EXPECT_GT(info.normalizedTime, 1.9f);
}

TEST_F(AnimatorTest, LoopingStateCountsItsLoopsInTheIntegerPart) {
  animator->Play("Spin");
  rt.Advance(1.0);  // 2.5 loops of 0.4 s
  const AnimatorStateInfo info = Current();
  EXPECT_TRUE(info.IsName("Spin"));
  EXPECT_TRUE(info.loop);
  // The tolerance is a little over one frame's share of this state, 1/60 s over 0.4 s, about
  // 0.042.
  EXPECT_NEAR(info.normalizedTime, 2.5f, 0.05f);
}

TEST_F(AnimatorTest, PlayOfThePlayingStateGoesOnUnlessATimeIsGiven) {
  animator->Play("Click");
  rt.Advance(0.2);
  const float reached = Current().normalizedTime;
  // Asking for the playing state without a time leaves it where it is, so a caller may repeat Play
  // every frame. A given time, even 0, moves it there.
  animator->Play("Click");
  EXPECT_FLOAT_EQ(Current().normalizedTime, reached);
  animator->Play("Click", 0, 0.5f);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0.5f);
  animator->Play("Click", 0, 0);
  EXPECT_FLOAT_EQ(Current().normalizedTime, 0);
}

struct CrossFadeCase {
  const char* label;
  bool fixed;
  float duration;  // as passed
  double seconds;  // how long the transition lasts
};

// The fixture is a plain test, so the parameter comes from the separate interface; this keeps the
// shared setup usable by both kinds of test.
class AnimatorCrossFadeTest : public AnimatorTest, public ::testing::WithParamInterface<CrossFadeCase> {};

TEST_P(AnimatorCrossFadeTest, LandsOnTheTargetState) {
  const CrossFadeCase& c = GetParam();
  if (c.fixed)
    animator->CrossFadeInFixedTime("Click", c.duration, 0);
  else
    animator->CrossFade("Click", c.duration, 0);
  const double start = Now();
  rt.Step();
  // While blending, the state being left is still the current one and the target is reported as
  // next. Once the transition ends, the target becomes current and the next info is empty.
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(Current().IsName("Normal"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Click"));

  ASSERT_TRUE(rt.RunUntil([&] { return !animator->IsInTransition(0); }, 2));
  EXPECT_NEAR(Now() - start, c.seconds, FRAME + 1e-6);
  EXPECT_TRUE(Current().IsName("Click"));
  EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).name.empty());
  // The target ran during the transition: it is as far in as the transition lasted.
  EXPECT_NEAR(Current().normalizedTime * CLICK_LENGTH, Now() - start, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Durations, AnimatorCrossFadeTest,
                         ::testing::Values(CrossFadeCase{"Normalized", false, 0.5f, 0.5 * CLICK_LENGTH},
                                           CrossFadeCase{"Fixed", true, 0.1f, 0.1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnimatorTest, CrossFadeWithAnOffsetStartsTheTargetPartWay) {
  animator->CrossFade("Click", 0.2f, 0, 0.5f);
  EXPECT_NEAR(animator->GetNextAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-6);
  // Asked again every frame, as a driver that does not check would: it still lands.
  ASSERT_TRUE(rt.RunUntil(
      [&] {
        // Repeating the same request must not restart a blend already under way, or the target
        // would never become current.
        animator->CrossFade("Click", 0.2f, 0, 0.5f);
        return Current().IsName("Click");
      },
      1));
}

TEST_F(AnimatorTest, TriggerTransitionFiresOnceAndIsConsumed) {
  // Added before the first step and without an exit time, so the trigger alone decides when it
  // fires, from whichever state is playing.
  controller->layers[0].AddAnyStateTransition("Click").AddCondition(AnimatorConditionMode::If, "click");
  animator->SetTrigger("click");
  // A trigger reads as true while it waits to be used, and as false once a transition has taken
  // it.
  EXPECT_TRUE(animator->GetBool("click"));
  rt.Step();
  EXPECT_TRUE(Current().IsName("Click"));
  EXPECT_FALSE(animator->GetBool("click"));

  rt.Advance(0.2);
  // By now 0.2 s and a frame have passed, about 0.43 of the length; a restart in every frame would
  // keep the value near 0.
  EXPECT_GT(Current().normalizedTime, 0.4f);  // not restarted every frame

  animator->SetTrigger("click");
  rt.Step();
  // A transition from any state may lead back into the same state by default, so the second
  // trigger starts "Click" again. One frame is 1/60 s over 0.5 s, about 0.033.
  EXPECT_LE(Current().normalizedTime, FRAME / CLICK_LENGTH + 1e-4);  // restarted once

  animator->SetTrigger("click");
  // Set and reset before a frame runs, the trigger has no effect. A restart would leave the time
  // at about 0.2 at most after these 0.1 s.
  animator->ResetTrigger("click");
  rt.Advance(0.1);
  EXPECT_GT(Current().normalizedTime, 0.2f);
}

TEST_F(AnimatorTest, ExitTimeAndConditionsChooseTheTransition) {
  controller->AddParameter("hungry", Type::Bool);
  controller->AddParameter("mood", Type::Int);
  AnimatorState& click = controller->layers[0].states[1];
  // Both conditions must hold together, and with no exit time set the transition can fire at any
  // moment.
  click.AddTransition("Spin")
      .AddCondition(AnimatorConditionMode::If, "hungry")
      .AddCondition(AnimatorConditionMode::Greater, "mood", 2);
  // This one has no condition and keeps the default exit time, which is the end of the state: the
  // last check expects it after the full 0.5 s.
  click.AddTransition("Normal").hasExitTime = true;

  animator->Play("Click");
  animator->SetBool("hungry", true);
  animator->SetInteger("mood", 2);
  rt.Advance(0.2);
  EXPECT_TRUE(Current().IsName("Click"));  // mood 2 is not above 2, and the exit time is not reached
  animator->SetInteger("mood", 3);
  rt.Step();
  EXPECT_TRUE(Current().IsName("Spin"));

  animator->Play("Click");
  // The mood is still 3, so this alone blocks the way to "Spin" and leaves the exit time to act.
  animator->SetBool("hungry", false);
  const double start = Now();
  ASSERT_TRUE(rt.RunUntil([&] { return Current().IsName("Normal"); }, 2));
  EXPECT_NEAR(Now() - start, CLICK_LENGTH, FRAME + 1e-6);
}

TEST_F(AnimatorTest, StatesAreFoundOnTheLayerThatHoldsThem) {
  EXPECT_EQ(animator->layerCount(), 2);
  EXPECT_EQ(animator->GetLayerIndex("Face"), 1);
  EXPECT_EQ(animator->GetLayerIndex("Body"), -1);
  EXPECT_TRUE(animator->HasState(1, "Sad"));
  EXPECT_FALSE(animator->HasState(0, "Sad"));
  // A layer that does not exist is answered with false.
  EXPECT_FALSE(animator->HasState(7, "Sad"));

  // Without a layer given, the one that holds the state is found by name, so "Sad" plays on layer
  // 1 and the base layer goes on undisturbed.
  animator->Play("Sad");
  EXPECT_TRUE(Current(1).IsName("Sad"));
  EXPECT_TRUE(Current(0).IsName("Normal"));
  animator->CrossFade("Empty", 0.1f, 1);
  // The fade takes 0.1 of the 1 s length of "Empty", so it is over well within this time.
  rt.Advance(0.3);
  EXPECT_TRUE(Current(1).IsName("Empty"));
}

TEST_F(AnimatorTest, MissingStatesLayersAndParametersWarnOnceAndChangeNothing) {
  // Three rounds repeat the same mistakes, and each message must still appear once. Play and
  // CrossFade warn separately, although the missing state is the same.
  for (int i = 0; i < 3; ++i) {
    animator->Play("Dance");
    animator->CrossFade("Dance", 0.2f);
    animator->Play("Click", 5);
    animator->SetBool("Dance", true);
    // The parameter exists but is of another kind, so the call must warn and leave the trigger
    // unset, as the last check confirms.
    animator->SetFloat("click", 1);  // a trigger, not a float
    // An unknown layer gives an info that matches no state name.
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(9).IsName("Normal"));
    rt.Step();
  }
  EXPECT_EQ(Warnings("Play of state 'Dance'"), 1);
  EXPECT_EQ(Warnings("CrossFade of state 'Dance'"), 1);
  EXPECT_EQ(Warnings("layer 5"), 1);
  EXPECT_EQ(Warnings("layer 9"), 1);
  EXPECT_EQ(Warnings("parameter 'Dance'"), 1);
  EXPECT_EQ(Warnings("parameter 'click'"), 1);
  EXPECT_TRUE(Current().IsName("Normal"));
  EXPECT_FALSE(animator->GetBool("click"));
}

TEST_F(AnimatorTest, WithoutAControllerNothingPlaysAndOneWarningIsLogged) {
  animator->runtimeAnimatorController = nullptr;
  for (int i = 0; i < 3; ++i) {
    animator->Play("Click");
    animator->SetTrigger("click");
    // The time read here must stay below 0.99, or a caller waiting for a click to play out would
    // take it as finished.
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.99f);
    rt.Step();
  }
  EXPECT_EQ(Warnings("has no controller"), 1);
  // Assigning a controller again is enough; its resting state is current without a step.
  animator->runtimeAnimatorController = controller;
  EXPECT_TRUE(Current().IsName("Normal"));
}

TEST_F(AnimatorTest, AStateBuiltWithoutALengthLastsASecond) {
  // A length of 0 would mean dividing by zero for the normalized time, so 1 s stands in for it,
  // and 0.5 s reads as 0.5.
  controller->layers[0].AddState("Blank", 0);
  animator->Play("Blank");
  rt.Advance(0.5);
  EXPECT_NEAR(Current().normalizedTime, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(Current().length, 1);
}

TEST_F(AnimatorTest, SpeedScalesTimeAndUnscaledModeRunsWhilePaused) {
  animator->speed = 2;
  animator->Play("Click");
  rt.Advance(0.1);
  // In 0.1 s at speed 2 the state runs 0.2 s, which is 0.4 of its 0.5 s.
  EXPECT_NEAR(Current().normalizedTime, 0.4f, 1e-3);

  Time::SetTimeScale(0);
  rt.Advance(0.1);
  EXPECT_NEAR(Current().normalizedTime, 0.4f, 1e-3);
  // Unscaled time ignores the time scale of 0 but not the animator's own speed, so the next 0.1 s
  // adds another 0.4.
  animator->updateMode = AnimatorUpdateMode::UnscaledTime;
  rt.Advance(0.1);
  EXPECT_NEAR(Current().normalizedTime, 0.8f, 1e-3);
}

TEST_F(AnimatorTest, SwitchingOffResetsUnlessTheStateIsKept) {
  controller->AddParameter("hungry", Type::Bool);
  animator->Play("Click");
  animator->SetBool("hungry", true);
  // Switching the object off and on puts back both the state and the parameters.
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_TRUE(Current().IsName("Normal"));
  EXPECT_FALSE(animator->GetBool("hungry"));

  // With this set, the state and parameters outlast a switch-off, here of the component and not of
  // the whole object.
  animator->keepAnimatorStateOnDisable = true;
  animator->Play("Click");
  animator->SetBool("hungry", true);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_TRUE(Current().IsName("Click"));
  EXPECT_TRUE(animator->GetBool("hungry"));

  // Rebind resets in any case, even with the keep flag still on.
  animator->Rebind();
  EXPECT_TRUE(Current().IsName("Normal"));
  EXPECT_FALSE(animator->GetBool("hungry"));
}

TEST_F(AnimatorTest, CopiesShareTheControllerButPlayOnTheirOwn) {
  animator->speed = 0.5f;
  animator->Play("Click");
  // The copy takes over the settings, such as speed and the shared controller, but not the
  // playback: it begins in "Normal" while the original is in "Click".
  GameObject* copy = Instantiate(object);
  Animator* other = copy->GetComponent<Animator>();
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(other->runtimeAnimatorController, controller);
  EXPECT_FLOAT_EQ(other->speed, 0.5f);
  EXPECT_TRUE(other->GetCurrentAnimatorStateInfo(0).IsName("Normal"));
  rt.Step();
  EXPECT_TRUE(Current().IsName("Click"));
}

// Entries and exits: once each, in order, including a restart by Play.
TEST_F(AnimatorTest, StateBehavioursHearEachEntryAndExitOnce) {
  auto log = std::make_shared<StateLog>();
  for (AnimatorState& s : controller->layers[0].states) s.AddBehaviour(log);
  // The log is on "Sad" but not on "Empty", which is why no exit from "Empty" appears in the lines
  // below.
  controller->layers[1].states[1].AddBehaviour(log);
  rt.Step();
  EXPECT_EQ(log->lines, (std::vector<std::string>{"enter Normal"}));

  log->lines.clear();
  animator->Play("Click");
  // A repeated Play of the playing state is neither an exit nor an entry, and the same holds after
  // the next step.
  animator->Play("Click");
  animator->Play("Sad");
  rt.Step();
  animator->Play("Click");
  rt.Step();
  EXPECT_EQ(log->lines, (std::vector<std::string>{"exit Normal", "enter Click", "enter Sad@1"}));

  log->lines.clear();
  // The given time restarts the state, which counts as leaving and entering it.
  animator->Play("Click", 0, 0);
  // A fade enters its target when it begins but leaves the old state when it ends. So "exit Click"
  // is missing from the first list and comes in the 0.2 s that follow, after the 0.1 s blend.
  animator->CrossFadeInFixedTime("Spin", 0.1f);
  rt.Step();
  EXPECT_EQ(log->lines, (std::vector<std::string>{"exit Click", "enter Click", "enter Spin"}));
  log->lines.clear();
  rt.Advance(0.2);
  EXPECT_EQ(log->lines, (std::vector<std::string>{"exit Click"}));
}

// A behaviour that plays another state on entry: the change takes effect, no entry or
// exit is lost, and a behaviour destroying its object mid-frame harms nothing.
class Redirect : public StateMachineBehaviour {
 public:
  // Calls back into the animator while it is still announcing the entry to "Click".
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { a.Play("Spin"); }
};
class DestroyOnEnter : public StateMachineBehaviour {
 public:
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override { DestroyImmediate(a.gameObject()); }
};

TEST_F(AnimatorTest, BehavioursMayChangeStateOrDestroyTheObject) {
  auto log = std::make_shared<StateLog>();
  for (AnimatorState& s : controller->layers[0].states) s.AddBehaviour(log);
  // Added after the log, so "Click" has two behaviours. The redirect must not swallow the entry to
  // "Click", its exit or the entry to "Spin", and all of them arrive within one step.
  controller->layers[0].states[1].AddBehaviour(std::make_shared<Redirect>());
  rt.Step();
  animator->Play("Click");
  rt.Step();
  EXPECT_TRUE(Current().IsName("Spin"));
  EXPECT_EQ(log->lines,
            (std::vector<std::string>{"enter Normal", "exit Normal", "enter Click", "exit Click", "enter Spin"}));

  controller->layers[0].states[0].AddBehaviour(std::make_shared<DestroyOnEnter>());
  WeakRef<GameObject> ref(object);
  animator->Play("Normal");
  // The object goes during the first step, and the second shows that the runtime carries on
  // without it. The animator pointer is no longer valid here, so just the weak reference is
  // checked.
  rt.Step(2);
  EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace engine
