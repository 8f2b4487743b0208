/*
 * Runs the diaper change from the player's swipes. Update passes each detected swipe to TakeSwipe,
 * which asks DiaperSteps whether it fits the current step and ignores it if not. An accepted swipe
 * advances Step and updates hint, text, animation and sound together. The last one also fills the
 * hub's need and starts a delayed routine for the finale.
 */
#include "game/baby_home/care_rooms/diaper_steps_manager.h"

#include "engine/log/log.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/character_values.h"
#include "game/shared/main_prefs.h"

namespace game {

void DiaperStepsManager::Update() {
  const engine::SwipeDirection swipe = engine::SwipeDetector::swipe();
  if (swipe != engine::SwipeDirection::None) TakeSwipe(swipe);
}

// Step changes before the effects run, so the cases name the step just reached: the first swipe up
// moves 0 to 1 and shows hand 1 with the text of step 2.
void DiaperStepsManager::TakeSwipe(engine::SwipeDirection swipe) {
  const std::optional<int> next = DiaperSteps::Next(Step, swipe);
  if (!next) return;
  Step = *next;
  switch (Step) {
    case 1:
      CompleteStep(1, STEP_2, ANIM_DIAPER_STEP_1);
      break;
    case 2:
      CompleteStep(2, STEP_3, ANIM_DIAPER_STEP_2);
      break;
    case DiaperSteps::STEPS_DONE:
      CompleteAllSteps();
      break;
  }
}

void DiaperStepsManager::CompleteStep(int hand, const char* text, const char* diaperState) {
  ShowStepHand(hand);
  if (textSteps) textSteps->text = text;
  StartAnimationsCompleteStepFun();
  if (diaperAnimator) diaperAnimator->Play(diaperState);
  if (audioDiaperStep) audioDiaperStep->Play();
}

// The need is filled at once rather than after the delay, so leaving the room early does not lose
// it. Without a hub the change still plays to its end and only a log line is written.
void DiaperStepsManager::CompleteAllSteps() {
  StartRoutine(IWaitForStars());
  ShowStepHand(NO_STEP);
  StartAnimationsCompleteAllSteps();
  if (diaperAnimator) diaperAnimator->Play(ANIM_DIAPER_STEP_3);
  if (audioDiaperStep) audioDiaperStep->Play();
  if (CharacterValues* values = FindHubCharacterValues())
    values->UpdateDiaperPercent(CharacterValues::MAX_PERCENT, true);
  else
    engine::Log::Info(LOG_NO_HUB);
}

void DiaperStepsManager::ShowStepHand(int index) {
  // Indices start at 0, so NO_STEP, which is -1, matches no hand.
  for (int i = 0; i < static_cast<int>(hintHands.size()); ++i)
    if (hintHands[i]) hintHands[i]->SetActive(i == index);
}

void DiaperStepsManager::StartAnimationsCompleteStepFun() {
  if (babyDiaperAnimator)
    babyDiaperAnimator->CrossFadeInFixedTime(ANIM_DIAPER_STEP_FUN, CROSS_FADE_TIME, MainPrefs::ANIMATION_LAYER_0);
}

void DiaperStepsManager::StartAnimationsCompleteAllSteps() {
  if (babyDiaperAnimator)
    babyDiaperAnimator->CrossFadeInFixedTime(ANIM_DIAPER_READY, CROSS_FADE_TIME, MainPrefs::ANIMATION_LAYER_0);
}

// The delay leaves the closing animation time to be seen before the diapers are swapped. The
// references are weak and are checked after the wait, as their objects may be gone by then.
engine::Routine DiaperStepsManager::IWaitForStars() {
  co_await engine::Seconds(STARS_DELAY);
  if (diaperCutted) diaperCutted->SetActive(false);
  if (diaperCompleted) diaperCompleted->SetActive(true);
  if (textSteps) textSteps->text = CONGRATULATIONS;
  if (audioExplosionStars) audioExplosionStars->Play();
  if (particlesLevelComplete) particlesLevelComplete->SetActive(true);
  if (buttonGoHomeAnimator) buttonGoHomeAnimator->Play(ANIM_NOSE_IDLE);
  // The long button starts inactive, so it is activated before its animator is told to play.
  if (buttonGoHomeLong) buttonGoHomeLong->SetActive(true);
  if (buttonLongGoHomeAnimator) buttonLongGoHomeAnimator->Play(ANIM_NOSE_IDLE);
}

}  // namespace game
