#include "game/baby_home/care_rooms/events_baby_in_diaper_room.h"

namespace game {

void EventsBabyInDiaperRoom::PlayOneAudio(std::shared_ptr<const engine::AudioClip> clip) {
  if (!audioSourceCharacter) return;
  audioSourceCharacter->clip = std::move(clip);
  audioSourceCharacter->Play();
}

void EventsBabyInDiaperRoom::StopAudio() {
  if (!audioSourceCharacter) return;
  audioSourceCharacter->Stop();
  audioSourceCharacter->pitch = 1;
}

bool EventsBabyInDiaperRoom::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == EVENT_TRY_TO_STAND)
    StartAudioTryToStand();
  else if (event.functionName == EVENT_STEP_FUN)
    StartAudioStepFun();
  else if (event.functionName == EVENT_STOP)
    StopAudio();
  else
    return false;
  return true;
}

}  // namespace game
