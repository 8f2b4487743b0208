/*
 * Checks which animation events fire as time passes, in what order and how often, for the Animator
 * and for the older Animation component. The fixture builds one controller and an animator whose
 * handlers append event names to a shared list, and the tests compare that list after stepping the
 * runtime by long frames. Several handlers change the state, the controller or the object itself
 * while events are being delivered, which the delivery has to survive.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

// Frames of 0.25 s over clips of 0.1 s: every frame steps over several passes.
constexpr double LONG_FRAME = 0.25;

// The later event is added first, so the expected A-before-B order shows that events fire by time
// and not by order of adding. Each call builds a new clip, so a test may add events to its own.
std::shared_ptr<AnimationClip> TickClip() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "tick";
  clip->length = 0.1f;
  clip->AddEvent({0.07f, "B"});
  clip->AddEvent({0.02f, "A"});
  return clip;
}

// The first state added, "Rest", has no clip and so fires nothing until a test plays another
// state. Tests also reach states by index in the order added here, with "Tick" at 1.
class AnimationEventTest : public ::testing::Test {
 protected:
  AnimationEventTest() {
    AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
    base.AddState("Rest", 1, true);
    base.AddState("Tick", 0.1f, true).clip = TickClip();
    AnimatorState& once = base.AddState("Once", 0.1f, false);
    once.clip = std::make_shared<AnimationClip>();
    once.clip->length = 0.1f;
    // The event sits exactly on the clip's length, the edge where it could be missed or fired
    // again.
    once.clip->AddEvent({0.1f, "OnStepDone"});
    base.AddState("Other", 1, true);
    object = GameObject::Create("Menu");
    animator = object->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;
    for (const char* name : {"A", "B", "OnStepDone"})
      animator->AddEventHandler(name, [this, n = std::string(name)] { calls.push_back(n); });
  }

  TestRuntime rt{TestRuntime::Options{.frameSeconds = LONG_FRAME}};
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  GameObject* object = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> calls;
};

TEST_F(AnimationEventTest, EventsFireOncePerPassInTimeOrderAcrossLongFrames) {
  animator->Play("Tick");
  rt.Step();  // 0 -> 0.25: A .02, B .07, A .12, B .17, A .22
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
  calls.clear();
  rt.Step();  // 0.25 -> 0.5: B .27, A .32, B .37, A .42, B .47
  EXPECT_EQ(calls, (std::vector<std::string>{"B", "A", "B", "A", "B"}));
}

TEST_F(AnimationEventTest, AnEventAtTheEndOfAOneShotFiresOnce) {
  animator->Play("Once");
  // Four frames are 1 s, ten times the clip's length, yet the one-shot passes its end once.
  rt.Step(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"OnStepDone"}));
  // The explicit time 0 restarts the state; without it, Play of the playing state would just go
  // on.
  animator->Play("Once", 0, 0);
  rt.Step();
  EXPECT_EQ(calls.size(), 2u);
}

TEST_F(AnimationEventTest, AHandlerThatChangesTheStateEndsThatStatesEvents) {
  // This joins the recording handler for "A" and does not replace it, so the call is still
  // recorded. B at 0.07 falls in the same frame but must stay silent, because its state has been
  // left.
  animator->AddEventHandler("A", [this] { animator->Play("Other"); });
  animator->Play("Tick");
  rt.Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Other"));
}

// The animator is the playing controller's last owner: a handler that swaps it out and
// plays the new one lets the old one go in the middle of its step.
TEST_F(AnimationEventTest, AHandlerMaySwapOutTheOnlyCopyOfThePlayingController) {
  auto next = std::make_shared<AnimatorController>();
  next->AddLayer("Base Layer").AddState("Next", 1, true);
  // The lambda holds its own reference to the new controller, which keeps it alive until the swap.
  animator->AddEventHandler("A", [this, next] {
    animator->runtimeAnimatorController = next;
    animator->Play("Next");
  });
  animator->Play("Tick");
  controller.reset();
  rt.Step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Next"));
}

TEST_F(AnimationEventTest, AHandlerMayDestroyTheAnimatedObject) {
  animator->AddEventHandler("A", [this] { DestroyImmediate(object); });
  WeakRef<GameObject> ref(object);
  animator->Play("Tick");
  // The object is destroyed during the first of these steps. From then on the object and animator
  // pointers dangle, so the checks use only the weak reference and the recorded calls.
  rt.Step(2);
  EXPECT_FALSE(ref);
  EXPECT_EQ(calls, (std::vector<std::string>{"A"}));
}

// A component of the animated object that answers by name, as a menu's event manager does.
class MenuEvents : public Behaviour {
 public:
  std::vector<std::string> heard;
  void Awake() override {
    // Passing the component itself ties the handler to its lifetime. The animator must already be
    // on the object when Awake runs, which the fixture's constructor sees to.
    GetComponent<Animator>()->AddEventHandler(*this, "OnFinished", [this](const AnimationEvent& e) {
      heard.push_back(e.stringParameter + ":" + std::to_string(e.intParameter));
    });
  }
};

TEST_F(AnimationEventTest, ComponentsOnTheObjectAnswerWhileTheyLiveAndUnansweredEventsWarnOnce) {
  auto* receiver = object->AddComponent<MenuEvents>();
  // The clip is edited in place through the controller, before it is played.
  AnimationClip& clip = *controller->layers[0].states[1].clip;
  clip.AddEvent({0.05f, "OnFinished", "open", 0, 7});
  clip.AddEvent({0.06f, "Nobody"});
  animator->Play("Tick");
  rt.Step(2);  // five passes
  EXPECT_EQ(receiver->heard.size(), 5u);
  EXPECT_EQ(receiver->heard.front(), "open:7");
  int warnings = 0;
  // Each match adds 1, so this counts lines. The event comes up in five passes but may warn only
  // once.
  for (const LogLine& l : rt.logs()) warnings += l.text.find("no function 'Nobody'") != std::string::npos;
  EXPECT_EQ(warnings, 1);

  Destroy(receiver);
  rt.Step();
  // The logs are cleared after the step that follows Destroy, so the warning counted below comes
  // from the later passes.
  rt.ClearLogs();
  animator->Play("Tick");
  rt.Step(2);
  warnings = 0;
  for (const LogLine& l : rt.logs()) warnings += l.text.find("no function 'OnFinished'") != std::string::npos;
  EXPECT_EQ(warnings, 1) << "a destroyed component no longer answers";
}

TEST_F(AnimationEventTest, LegacyAnimationFiresItsClipsEvents) {
  // The handlers are registered again because this component keeps its own, apart from the
  // animator's. The animator stays in "Rest" and adds no calls.
  auto* legacy = object->AddComponent<Animation>();
  legacy->AddClip(TickClip());
  legacy->AddEventHandler("A", [this] { calls.push_back("A"); });
  legacy->AddEventHandler("B", [this] { calls.push_back("B"); });
  ASSERT_TRUE(legacy->Play("tick"));
  rt.Step();  // once: A .02, B .07, then the clip ends
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(legacy->isPlaying());

  calls.clear();
  // On the way back an event fires at its mirrored time: with a pass of 0.1, B at 0.07 comes again
  // at 0.2 - 0.07 = 0.13 and A at 0.18.
  legacy->GetState("tick")->wrapMode = WrapMode::PingPong;
  legacy->Play("tick");
  rt.Step();  // forward .02 .07, back .13 (B) .18 (A), forward .22 (A)
  EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "B", "A", "A"}));
}

}  // namespace
}  // namespace engine
