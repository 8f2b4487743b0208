/*
 * Turns pushes into a spinning carousel that runs down by itself. TouchTheToy raises the speed and
 * switches processing on; Update rotates, slows, silences and finally stops the toy, then shows
 * the speed on the slider. The reward timer advances only while processing is on.
 */
#include "game/baby_home/care_rooms/toy_carousel_manager.h"

#include "engine/time/time.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/shared/main_prefs.h"

namespace game {

namespace {
constexpr float SPEED_PER_PUSH = 2;
constexpr float STOPPED_SPEED = 0.01f;
}  // namespace

void ToyCarouselManager::TouchTheToy() {
  BeginPush();
  IsProcessing = true;
  if (engine::Animator* baby = BabyAnimator()) {
    constexpr int layer = MainPrefs::ANIMATION_LAYER_0;
    // Leaves a running fade or the fun state itself alone, so quick pushes do not restart the
    // animation.
    if (!baby->IsInTransition(layer) &&
        !baby->GetCurrentAnimatorStateInfo(layer).IsName(MainPrefsKidsRoom::ANIM_STATE_CAROUSEL_FUN))
      baby->CrossFadeInFixedTime(MainPrefsKidsRoom::ANIM_STATE_CAROUSEL_FUN, crossFadeTime, layer, 0);
  }
  AudioManagerKidsRoom* audio = main ? main->m_AudioManager.get() : nullptr;
  // Tests the speed before this push is added: from rest, quick pushes give 2, 4, 6, 8, 10, and
  // the sixth starts the music.
  if (speed > minAudioStartStop && audio && audio->audioCarousel && !audio->audioCarousel->isPlaying())
    audio->PlayAudioCarousel();
  if (speed > max)
    speed = max;
  else
    speed += SPEED_PER_PUSH;
}

void ToyCarouselManager::Update() {
  if (!IsProcessing) return;
  const float dt = engine::Time::deltaTime();
  if (transformCarousel) transformCarousel->RotateAround(transform()->position(), transform()->up(), dt * speed);
  timerStop += dt;
  if (timerStop > timerSlowDownMaxTime) {
    timerStop = 0;
    speed -= 1;
  }
  AudioManagerKidsRoom* audio = main ? main->m_AudioManager.get() : nullptr;
  if (speed < minAudioStartStop && audio) audio->StopAudioCarousel();
  if (speed < STOPPED_SPEED) {
    speed = 0;
    StopTheToy();
  }
  if (slider) slider->SetValue(speed);
  GiveACoinReward();
}

void ToyCarouselManager::GiveACoinReward() {
  timerCoinReward += engine::Time::deltaTime();
  if (timerCoinReward <= MainPrefsKidsRoom::MAX_COIN_REWARD_TOY_TIME) return;
  // Restarts whether or not a coin is paid, so a carousel too slow at this moment waits a full
  // interval.
  timerCoinReward = 0;
  // With max at 140 the speed must be above about 116.7, which from rest takes at least 59 pushes
  // of 2.
  if (speed > max / 1.2f && IsBabyIn(static_cast<int>(Toys::Carousel))) SpawnRewardCoin();
}

void ToyCarouselManager::StopTheToy() {
  IsProcessing = false;
  if (main && main->m_AudioManager) main->m_AudioManager->StopAudioCarousel();
}

}  // namespace game
