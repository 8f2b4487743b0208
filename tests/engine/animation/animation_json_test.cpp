/*
 * Checks that animator controllers, clips and curves read from JSON behave as written. Two tests
 * load controller assets and play them through their states, and another parses an inline document
 * and drives it by a trigger. A table of faulty documents then shows that a controller is refused
 * with a logged reason, while a faulty curve throws. Tests that need logs or playback create a
 * TestRuntime first, since those run through it.
 */
#include <nlohmann/json.hpp>

#include "engine/animation/animation_json.h"

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"

namespace engine {
namespace {

using nlohmann::json;

TEST(AnimationJsonTest, TheButtonControllerPlaysItsClickAndReturnsToRest) {
  TestRuntime rt;
  auto controller = AnimatorController::Load("animators/button");
  ASSERT_NE(controller, nullptr);
  // Loading the same path again returns the same controller, so a change made through one pointer
  // shows through the other.
  EXPECT_EQ(AnimatorController::Load("animators/button"), controller);

  GameObject* button = GameObject::Create("Button_Games");
  auto* animator = button->AddComponent<Animator>();
  animator->runtimeAnimatorController = controller;
  animator->Play("Click");
  rt.Advance(0.15);
  // The pressed look is a scale below normal; the last check of this test expects it back at 1
  // once the animator has returned to "Normal".
  EXPECT_LT(button->transform()->localScale.x, 0.95f);
  // The click plays out past 0.99 of its length before the animator leaves it.
  ASSERT_TRUE(rt.RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= 0.99f; }, 1));
  // The wait above ends on the first frame at or past 0.99, and "Click" must still be current
  // then, so that code waiting for that share can see it.
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Click"));
  ASSERT_TRUE(rt.RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Normal"); }, 1));
  EXPECT_NEAR(button->transform()->localScale.x, 1, 1e-4);
}

TEST(AnimationJsonTest, TheDialogControllerClosesIntoDestroy) {
  TestRuntime rt;
  GameObject* dialog = GameObject::Create("Dialog");
  auto* animator = dialog->AddComponent<Animator>();
  animator->runtimeAnimatorController = AnimatorController::Load("animators/dialog");
  ASSERT_NE(animator->runtimeAnimatorController, nullptr);
  animator->Play("Open");
  // "Idle" is never played by name here: the controller has to move there by itself when "Open" is
  // over. The same holds for "Destroy" after "Close".
  ASSERT_TRUE(rt.RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"); }, 1));
  EXPECT_NEAR(dialog->transform()->localScale.x, 1, 1e-4);
  animator->Play("Close");
  ASSERT_TRUE(rt.RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Destroy"); }, 1));
  // The scale stays where closing left it, at 0.6, and does not jump back to 1 in the final state.
  EXPECT_NEAR(dialog->transform()->localScale.x, 0.6f, 1e-4);
}

TEST(AnimationJsonTest, AControllerReadsParametersTransitionsAndInlineClips) {
  TestRuntime rt;
  // "Idle" comes first and so is the state the animator starts in. "Appear" can be entered through
  // the any-state transition, and its own transition leads back to "Idle" after the whole clip.
  auto controller = ParseAnimatorController(json::parse(R"({
    "parameters": [{"name": "bonus_appear", "type": "trigger"}, {"name": "ingredient_offset", "type": "float", "default": 0.5},
                   {"name": "package_idle", "type": "bool"}],
    "layers": [{"name": "Base Layer", "states": [
      {"name": "Idle", "length": 2, "loop": true},
      {"name": "Appear", "speed": 2, "clip": {"length": 0.4, "tracks": [
        {"path": "Sprite", "property": "active", "keys": [[0, false], [0.2, true]]}],
        "events": [{"time": 0.4, "function": "SetAppeared"}]},
       "transitions": [{"to": "Idle", "exitTime": 1, "duration": 0.1, "fixedDuration": true}]}],
      "anyStateTransitions": [{"to": "Appear", "canTransitionToSelf": false,
                               "conditions": [{"parameter": "bonus_appear", "mode": "if"}]}]}]})"),
                                            "inline");
  ASSERT_NE(controller, nullptr);
  const AnimatorState& appear = controller->layers[0].states[1];
  // The state gives no length of its own, so it takes the 0.4 of its inline clip.
  EXPECT_FLOAT_EQ(appear.length, 0.4f);
  EXPECT_FLOAT_EQ(appear.speed, 2);
  EXPECT_FALSE(controller->layers[0].anyStateTransitions[0].canTransitionToSelf);

  GameObject* item = GameObject::Create("item");
  // The track's path is "Sprite", so the child must carry exactly this name and hang below the
  // animated object.
  GameObject* sprite = GameObject::Create("Sprite", item);
  auto* animator = item->AddComponent<Animator>();
  animator->runtimeAnimatorController = controller;
  int appeared = 0;
  animator->AddEventHandler("SetAppeared", [&] { ++appeared; });
  // The value comes from the parameter's default, as nothing has set it.
  EXPECT_FLOAT_EQ(animator->GetFloat("ingredient_offset"), 0.5f);
  animator->SetTrigger("bonus_appear");
  // At speed 2 this covers 0.3 s of the clip: past the key at 0.2 that switches the child on, but
  // short of the event at 0.4.
  rt.Advance(0.15);
  EXPECT_TRUE(sprite->activeSelf());  // 0.3 s of clip time at speed 2
  ASSERT_TRUE(rt.RunUntil([&] { return animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"); }, 1));
  // The event lies on the clip's very end, which is also where the exit time starts the 0.1 s
  // blend to "Idle". It must fire once all the same, neither lost to the blend nor repeated.
  EXPECT_EQ(appeared, 1);
}

// One faulty controller document. The label becomes the test's name as it stands, so it must be
// letters, digits or underscores and differ from the others.
struct BadDocument {
  const char* label;
  const char* text;
  const char* problem;  // part of the logged error
};

class AnimationJsonErrorTest : public ::testing::TestWithParam<BadDocument> {};

TEST_P(AnimationJsonErrorTest, IsRefusedWithTheReason) {
  TestRuntime rt;
  const BadDocument& d = GetParam();
  // The text has to be well-formed JSON, because json::parse would throw on bad syntax before the
  // parser under test was reached. Faults of content give null and a log line, not an exception.
  EXPECT_EQ(ParseAnimatorController(json::parse(d.text), "bad"), nullptr);
  bool logged = false;
  // One single line must have the error level, the source name passed above and the reason; parts
  // spread over several lines do not count.
  for (const LogLine& l : rt.logs())
    logged |= l.level == LogLevel::Error && l.text.find("'bad'") != std::string::npos &&
              l.text.find(d.problem) != std::string::npos;
  EXPECT_TRUE(logged) << "expected an error with: " << d.problem;
}

// An exit time is enough for a transition between states, but one from any state needs a
// condition, hence the two similar rows. "UnknownDestination" has an exit time so that the missing
// state is what gets refused. The clips in "KeyOfTheWrongSize" and "UnknownProperty" also lack a
// length, yet the fault in the track must be reported. "WrongType" expects just the place of the
// fault, the state's name.
INSTANTIATE_TEST_SUITE_P(
    Documents, AnimationJsonErrorTest,
    ::testing::Values(
        BadDocument{"NoLayers", R"({"layers": []})", "no layers"},
        BadDocument{"UnknownDestination",
                    R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "B", "exitTime": 1}]}]}]})",
                    "no such state"},
        BadDocument{"TransitionThatCanNeverFire",
                    R"({"layers": [{"states": [{"name": "A", "transitions": [{"to": "A"}]}]}]})",
                    "needs an exit time or a condition"},
        BadDocument{"AnyStateWithoutCondition",
                    R"({"layers": [{"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A", "exitTime": 1}]}]})",
                    "any state -> 'A': needs a condition"},
        BadDocument{"UnknownParameter",
                    R"({"layers": [{"states": [{"name": "A"}], "anyStateTransitions": [{"to": "A",
                        "conditions": [{"parameter": "go", "mode": "if"}]}]}]})",
                    "no parameter 'go'"},
        BadDocument{"ConditionOfTheWrongKind",
                    R"({"parameters": [{"name": "n", "type": "int"}], "layers": [{"states": [{"name": "A"}],
                        "anyStateTransitions": [{"to": "A", "conditions": [{"parameter": "n", "mode": "if"}]}]}]})",
                    "does not suit"},
        BadDocument{"KeyOfTheWrongSize",
                    R"({"layers": [{"states": [{"name": "A", "clip": {"tracks": [
                        {"property": "position", "keys": [[0, [1, 2]]]}]}}]}]})",
                    "needs 3 numbers"},
        BadDocument{"UnknownProperty",
                    R"({"layers": [{"states": [{"name": "A", "clip": {"tracks": [
                        {"property": "size", "keys": [[0, [1, 2, 3]]]}]}}]}]})",
                    "property 'size' is not one of"},
        BadDocument{"ClipWithoutLength",
                    R"({"layers": [{"states": [{"name": "A", "clip": {"tracks": [
                        {"property": "scale", "keys": [[0, [1, 1, 1]]]}]}}]}]})",
                    "length must be above 0"},
        BadDocument{"MissingClip", R"({"layers": [{"states": [{"name": "A", "clip": "animators/none"}]}]})",
                    "no clip 'animators/none'"},
        BadDocument{"TwoStatesOfOneName", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})",
                    "two states named 'A'"},
        BadDocument{"ZeroLength", R"({"layers": [{"states": [{"name": "A", "length": 0}]}]})",
                    "length must be above 0"},
        BadDocument{"WrongType", R"({"layers": [{"states": [{"name": "A", "loop": "yes"}]}]})", "state 'A'"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(AnimationJsonTest, AMissingAssetIsReportedAndNull) {
  TestRuntime rt;
  // A missing asset is an ordinary result for both loaders: null and a log line, with no
  // exception, so callers have to check for null.
  EXPECT_EQ(AnimatorController::Load("animators/none"), nullptr);
  EXPECT_EQ(AnimationClip::Load("animators/none"), nullptr);
  EXPECT_TRUE(rt.LogContains("'animators/none' was not found"));
}

TEST(AnimationJsonTest, CurvesReadKeysTangentsAndWrapModes) {
  // A key of two numbers is a time and a value. The keys span 1, so ping-pong reads 1.5 as 0.5 on
  // the way back and 2 as the start again.
  auto curve = json::parse(R"({"keys": [[0, 0], [1, 1]], "postWrapMode": "pingPong"})").get<AnimationCurve>();
  EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
  EXPECT_NEAR(curve.Evaluate(1.5f), 0.5f, 1e-5);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 0);

  // The third and fourth numbers are the key's tangents. Both are 2, the slope of the line from 0
  // to 2, so the segment is straight and 0.25 gives 0.5. Flat tangents would give about 0.31
  // there.
  auto linear = json::parse(R"({"keys": [[0, 0, 2, 2], [1, 2, 2, 2]]})").get<AnimationCurve>();
  EXPECT_NEAR(linear.Evaluate(0.25f), 0.5f, 1e-5);
  // A key needs at least a time and a value, and a wrap mode must be a known name. Unlike the
  // controller parser, the curve conversion reports by throwing.
  EXPECT_THROW(json::parse(R"({"keys": [[0]]})").get<AnimationCurve>(), std::exception);
  EXPECT_THROW(json::parse(R"({"keys": [[0, 1]], "preWrapMode": "bounce"})").get<AnimationCurve>(), std::exception);
}

}  // namespace
}  // namespace engine
