/*
 * Lets the baby's animation clips control its voice. Awake binds three event names of the animator
 * to the methods that start or stop the one audio source.
 */
#include "game/baby_home/care_rooms/events_baby_in_diaper_room.h"

#include "engine/animation/animator.h"
#include "engine/log/log.h"

namespace game {

// Both sounds share one source, so a new clip replaces the one before it.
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

void EventsBabyInDiaperRoom::Awake() {
  auto* animator = GetComponent<engine::Animator>();
  // Without an animator the voice stays silent and the error names the object.
  if (!animator) {
    engine::Log::Error("EventsBabyInDiaperRoom on '" + name() + "' has no animator to hear");
    return;
  }
  animator->AddEventHandler(*this, EVENT_TRY_TO_STAND, [this] { StartAudioTryToStand(); });
  animator->AddEventHandler(*this, EVENT_STEP_FUN, [this] { StartAudioStepFun(); });
  animator->AddEventHandler(*this, EVENT_STOP, [this] { StopAudio(); });
}

}  // namespace game
