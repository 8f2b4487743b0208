/*
 * Drives one half-second clip through three players, an Animator, a legacy Animation and a
 * PlayableDirector, and checks the end pose on the scene objects themselves. The fixture builds a
 * card whose child names match the clip's track paths, so a player attached to the card finds its
 * targets by name. Tests set up a player, advance the runtime's clock and then read the card.
 * Further cases cover blending, a missing target, restarting and looping.
 */
#include <gtest/gtest.h>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/animation/playable_director.h"
#include "engine/core/transform.h"
#include "engine/testing/test_runtime.h"
#include "tests/engine/animation/animation_test_helpers.h"

namespace engine {
namespace {

using testing_animation::Tint;

constexpr float SHOW_LENGTH = 0.5f;

// A card: the root is tinted, "Icon" moves up and turns, "Flag" is switched on halfway.
std::shared_ptr<AnimationClip> ShowClip() {
  // A fresh clip on each call, so a test may add tracks to its own without touching another's.
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "show";
  clip->length = SHOW_LENGTH;
  // The key vector's type is spelled out because emplace_back cannot deduce a braced list.
  clip->tracks.emplace_back("Icon", TrackProperty::LocalPosition,
                            std::vector<TrackKey>{{0, Vector3{0, 0, 0}}, {SHOW_LENGTH, Vector3{0, 10, 0}}});
  clip->tracks.emplace_back("Icon", TrackProperty::LocalEulerAngles,
                            std::vector<TrackKey>{{0, Vector3{0, 0, 0}}, {SHOW_LENGTH, Vector3{0, 0, 90}}});
  clip->tracks.emplace_back("", TrackProperty::Color,
                            std::vector<TrackKey>{{0, Color::White()}, {SHOW_LENGTH, Color::Red()}});
  // A switch has no in-between values: it stays off until the key at 0.25 s and is on from there.
  clip->tracks.emplace_back("Flag", TrackProperty::Active, std::vector<TrackKey>{{0, false}, {SHOW_LENGTH / 2, true}});
  return clip;
}

class ClipPlaybackTest : public ::testing::Test {
 protected:
  ClipPlaybackTest() {
    card = GameObject::Create("Card");
    tint = card->AddComponent<Tint>();
    icon = GameObject::Create("Icon", card)->transform();
    flag = GameObject::Create("Flag", card);
    // Starts off, so ExpectShown passes only if the clip has switched it on.
    flag->SetActive(false);
  }

  void ExpectShown() {
    EXPECT_NEAR(icon->localPosition.y, 10, 1e-4);
    // Compared by the angle between the two, since a quaternion and its negation are the same
    // rotation.
    EXPECT_NEAR(Quat::Angle(icon->localRotation, Quat::Euler(0, 0, 90)), 0, 0.01);
    EXPECT_EQ(tint->color, Color::Red());
    EXPECT_TRUE(flag->activeSelf());
  }

  // Declared first, so the runtime exists before the constructor body creates objects. The raw
  // pointers below own nothing.
  TestRuntime rt;
  GameObject* card = nullptr;
  Tint* tint = nullptr;
  Transform* icon = nullptr;
  GameObject* flag = nullptr;
};

TEST_F(ClipPlaybackTest, AnimatorClipMovesTurnsTintsAndSwitches) {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
  base.AddState("Hidden");
  base.AddState("Show", SHOW_LENGTH).clip = ShowClip();
  auto* animator = card->AddComponent<Animator>();
  animator->runtimeAnimatorController = controller;
  animator->Play("Show");

  // The flag's key lies at 0.25 s: still off at 0.2, on at 0.3. At 0.8 the clip is past its end
  // and the last keys hold.
  rt.Advance(0.2);
  EXPECT_NEAR(icon->localPosition.y, 4, 1e-3);  // linear keys: 0.4 of the way
  EXPECT_FALSE(flag->activeSelf());
  rt.Advance(0.1);
  EXPECT_TRUE(flag->activeSelf());
  rt.Advance(0.5);
  ExpectShown();
}

TEST_F(ClipPlaybackTest, CrossFadeAndLayerWeightMixTheClips) {
  // Both keys are equal, so the position depends on the mixing weights alone and not on the clip's
  // time.
  auto at = [](float x) {
    auto clip = std::make_shared<AnimationClip>();
    clip->tracks.emplace_back("Icon", TrackProperty::LocalPosition,
                              std::vector<TrackKey>{{0, Vector3{x, 0, 0}}, {1, Vector3{x, 0, 0}}});
    return clip;
  };
  auto controller = std::make_shared<AnimatorController>();
  AnimatorControllerLayer& base = controller->AddLayer("Base Layer");
  base.AddState("Left", 1, true).clip = at(0);
  base.AddState("Right", 1, true).clip = at(10);
  AnimatorControllerLayer& overlay = controller->AddLayer("Overlay", 0.5f);
  overlay.AddState("Empty");
  overlay.AddState("Far", 1, true).clip = at(100);
  auto* animator = card->AddComponent<Animator>();
  animator->runtimeAnimatorController = controller;

  // The layer starts in its first state, "Left". Halfway through the fade x is 0 * 0.5 + 10 * 0.5
  // = 5, give or take a frame; after 1.1 s "Right" stands alone. The overlay's clipless "Empty"
  // adds nothing, despite its weight.
  animator->CrossFadeInFixedTime("Right", 1);
  rt.Advance(0.5);
  EXPECT_NEAR(icon->localPosition.x, 5, 0.2);
  rt.Advance(0.6);
  EXPECT_NEAR(icon->localPosition.x, 10, 1e-4);

  // Found by name on the overlay while "Right" goes on below: 10 + (100 - 10) * 0.5 = 55. At
  // weight 1 the overlay replaces the base.
  animator->Play("Far");
  rt.Step();
  EXPECT_NEAR(icon->localPosition.x, 55, 1e-3);
  animator->SetLayerWeight(1, 1);
  rt.Step();
  EXPECT_NEAR(icon->localPosition.x, 100, 1e-3);
}

TEST_F(ClipPlaybackTest, ATrackWithoutItsTargetWarnsOnce) {
  auto clip = ShowClip();
  clip->tracks.emplace_back("Missing/Child", TrackProperty::LocalScale,
                            std::vector<TrackKey>{{0, Vector3{1, 1, 1}}, {1, Vector3{2, 2, 2}}});
  auto* legacy = card->AddComponent<Animation>();
  legacy->AddClip(clip);
  legacy->Play("show");
  rt.Advance(1);
  ExpectShown();
  int warnings = 0;
  // Each matching line adds 1, so a warning repeated per frame would show up here.
  for (const LogLine& l : rt.logs()) warnings += l.text.find("'Missing/Child'") != std::string::npos;
  EXPECT_EQ(warnings, 1);
}

TEST_F(ClipPlaybackTest, LegacyAnimationStopsAtTheEndOfAOneShot) {
  auto* legacy = card->AddComponent<Animation>();
  legacy->AddClip(ShowClip());
  EXPECT_FALSE(legacy->Play("absent"));
  ASSERT_TRUE(legacy->Play("show"));
  EXPECT_TRUE(legacy->isPlaying());
  EXPECT_TRUE(legacy->IsPlaying("show"));
  const double start = rt.runtime().clock().time;
  ASSERT_TRUE(rt.RunUntil([&] { return !legacy->isPlaying(); }, 2));
  // The end is noticed on a frame boundary, hence a tolerance of one frame.
  EXPECT_NEAR(rt.runtime().clock().time - start, SHOW_LENGTH, 1.0 / 60 + 1e-6);
  ExpectShown();
  EXPECT_FLOAT_EQ(legacy->GetState("show")->time, 0);  // rewound

  legacy->GetState("show")->wrapMode = WrapMode::Loop;
  legacy->Play("show");
  // Four times the clip's length, so a loop that ended would be caught.
  rt.Advance(2);
  EXPECT_TRUE(legacy->isPlaying());
  legacy->Stop();
  EXPECT_FALSE(legacy->isPlaying());
}

TEST_F(ClipPlaybackTest, LegacyAnimationPlaysItsClipOnEachSwitchOnAndHoldsAtSpeedZero) {
  auto* legacy = card->AddComponent<Animation>();
  legacy->clip = ShowClip();
  rt.Advance(0.2);
  EXPECT_TRUE(legacy->IsPlaying("show"));
  // Speed zero must hold the state at about 0.2 s without counting as finished.
  legacy->GetState("show")->speed = 0;
  const float held = legacy->GetState("show")->time;
  rt.Advance(1);
  EXPECT_TRUE(legacy->isPlaying());
  EXPECT_FLOAT_EQ(legacy->GetState("show")->time, held);

  card->SetActive(false);
  card->SetActive(true);
  legacy->GetState("show")->speed = 1;
  rt.Step();
  EXPECT_LT(legacy->GetState("show")->time, 0.05f);  // from the start again
}

TEST_F(ClipPlaybackTest, DirectorPlaysItsTracksAndRaisesStoppedOnce) {
  auto timeline = std::make_shared<TimelineAsset>();
  // Starts at 0.25 s, so the timeline lasts 0.25 + 0.5 = 0.75 s and the flag turns on at 0.5 s.
  timeline->tracks.push_back({"Item", 0.25, ShowClip()});
  auto* director = card->AddComponent<PlayableDirector>();
  director->playableAsset = timeline;
  int stops = 0;
  director->stopped.Add(*director, [&](PlayableDirector&) { ++stops; });
  ASSERT_NE(timeline->FindTrack("Item"), nullptr);
  EXPECT_DOUBLE_EQ(director->duration(), 0.25 + SHOW_LENGTH);

  director->Play();
  rt.Advance(0.2);
  EXPECT_EQ(director->state(), PlayState::Playing);
  EXPECT_NEAR(director->time, 0.2, 1e-4);
  EXPECT_FALSE(flag->activeSelf());  // the track has not begun

  ASSERT_TRUE(rt.RunUntil([&] { return stops > 0; }, 2));
  // Runs on after the end to catch a second event.
  rt.Advance(0.5);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(director->state(), PlayState::Paused);
  EXPECT_DOUBLE_EQ(director->time, 0);
  ExpectShown();

  director->Play();
  director->Pause();
  rt.Advance(0.2);
  EXPECT_DOUBLE_EQ(director->time, 0);
  // Stopping a paused director raises the event; stopping it again does not.
  director->Stop();
  director->Stop();
  EXPECT_EQ(stops, 2);

  director->extrapolationMode = DirectorWrapMode::Loop;
  director->Play();
  rt.Advance(2);
  EXPECT_EQ(director->state(), PlayState::Playing);
  EXPECT_EQ(stops, 2);
}

}  // namespace
}  // namespace engine
