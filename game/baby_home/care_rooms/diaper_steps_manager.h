#pragma once
// The diaper change: the player swipes up, left, then right. Each step shows its text and
// hint hand, plays the baby's and the diaper's states and a sound; the third fills the
// hub's diaper need, and 1.1 s later the room congratulates and points to the way home.
#include <vector>

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/baby_home/care_rooms/diaper_steps.h"

namespace game {

class DiaperStepsManager : public engine::Behaviour {
 public:
  static constexpr int NO_STEP = DiaperSteps::NO_STEP;
  static constexpr const char* STEP_2 = "<color=#FFD600>Step 2</color>\nSwipe left to stick the diaper.";
  static constexpr const char* STEP_3 = "<color=#FFD600>Step 3</color>\nSwipe right to stick the diaper. That's it!";
  static constexpr const char* CONGRATULATIONS =
      "<color=#FFD600>Congratulations!</color>\nYou had completed all steps, please go to the main room.";
  static constexpr const char* ANIM_DIAPER_IDLE = "Diaper_Idle";
  static constexpr const char* ANIM_DIAPER_READY = "Diaper_Ready";
  static constexpr const char* ANIM_DIAPER_STEP_FUN = "Diaper_Step_Fun";
  static constexpr const char* ANIM_DIAPER_STEP_1 = "Diaper_Step_1";
  static constexpr const char* ANIM_DIAPER_STEP_2 = "Diaper_Step_2";
  static constexpr const char* ANIM_DIAPER_STEP_3 = "Diaper_Step_3";
  static constexpr const char* ANIM_NOSE_IDLE = "NoseIdle";
  static constexpr const char* LOG_NO_HUB = "Can't find class object. Please load the game from scene Main.";
  // Seconds from the third swipe to the congratulations.
  static constexpr float STARS_DELAY = 1.1f;
  // Seconds of the baby's cross-fades.
  static constexpr float CROSS_FADE_TIME = 0.2f;

  void OnSwipeUp() { TakeSwipe(engine::SwipeDirection::Up); }
  void OnSwipeLeft() { TakeSwipe(engine::SwipeDirection::Left); }
  void OnSwipeRight() { TakeSwipe(engine::SwipeDirection::Right); }
  // Shows hint hand `index` only; NO_STEP hides them all.
  void ShowStepHand(int index);
  void StartAnimationsCompleteStepFun();
  void StartAnimationsCompleteAllSteps();
  engine::Routine IWaitForStars();

  void Update() override;

  template <class T>
  using Ref = engine::WeakRef<T>;
  Ref<engine::Animator> babyDiaperAnimator;
  Ref<engine::Animator> diaperAnimator;
  Ref<engine::Animator> buttonGoHomeAnimator;
  Ref<engine::Animator> buttonLongGoHomeAnimator;
  Ref<engine::GameObject> buttonGoHomeLong;
  // The open and the closed diaper.
  Ref<engine::GameObject> diaperCutted;
  Ref<engine::GameObject> diaperCompleted;
  // One per step.
  std::vector<Ref<engine::GameObject>> hintHands;
  Ref<engine::Text> textSteps;
  Ref<engine::GameObject> particlesLevelComplete;
  Ref<engine::AudioSource> audioDiaperStep;
  Ref<engine::AudioSource> audioExplosionStars;
  int Step = DiaperSteps::FIRST_STEP;

 private:
  void TakeSwipe(engine::SwipeDirection swipe);
  void CompleteStep(int hand, const char* text, const char* diaperState);
  void CompleteAllSteps();
};

}  // namespace game
