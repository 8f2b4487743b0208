/*
 * A push runs through TouchTheToy, which hands it to the base class first and then, while this
 * visit's flag is still clear, pays the first coin, starts the delayed second one and plays the
 * sounds and both animations. The flag is set after that block, so a repeated push stops at
 * BeginPush.
 */
#include "game/baby_home/care_rooms/toy_slide_manager.h"

#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/shared/main_prefs.h"

namespace game {

namespace {
constexpr float SLIDE_CROSS_FADE = 0.1f;
}

void ToySlideManager::TouchTheToy() {
  BeginPush();
  if (!IsTouchedTheToy) {
    GiveACoinReward();
    if (AudioManagerKidsRoom* audio = main ? main->m_AudioManager.get() : nullptr) {
      audio->PlayAudioSlideDown();
      audio->PlayAudioSlideDownBabyFun();
    }
    if (engine::Animator* baby = BabyAnimator())
      baby->CrossFadeInFixedTime(MainPrefsKidsRoom::ANIM_STATE_SLIDE_DOWN, SLIDE_CROSS_FADE, MainPrefs::ANIMATION_LAYER_0,
                                 0);
    if (animatorSlideDown) animatorSlideDown->Play(MainPrefsKidsRoom::ANIM_STATE_CUBE_SLIDE_DOWN);
  }
  IsTouchedTheToy = true;
}

void ToySlideManager::GiveACoinReward() {
  SpawnRewardCoin();
  StartRoutine(ICoinReward2Delay());
}

engine::Routine ToySlideManager::ICoinReward2Delay() {
  // coinRewardSpeed is a wait in seconds, so a larger value pays the second coin later.
  co_await engine::Seconds(coinRewardSpeed);
  SpawnRewardCoin();
}

}  // namespace game
