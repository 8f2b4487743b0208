/*
 * A push raises directionNext, Update eases directionMin toward it, and Sway turns directionMin
 * into an offset from the rest rotation. SlowDown lowers the target at intervals, and the coin
 * timer looks at the same target. Initialize has to run first, because the swing moves around
 * startPos; nothing moves until a push sets IsProcessing.
 */
#include "game/baby_home/care_rooms/toy_swing_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/shared/main_prefs.h"

namespace game {

void ToySwingManager::Initialize(MainKidsRoom* root) {
  KidsRoomToy::Initialize(root);
  if (swingTransform) startPos = swingTransform->rotation();
}

void ToySwingManager::TouchTheToy() {
  BeginPush();
  IsProcessing = true;
  if (engine::Animator* baby = BabyAnimator()) {
    constexpr int layer = MainPrefs::ANIMATION_LAYER_0;
    if (!baby->IsInTransition(layer) && !baby->GetCurrentAnimatorStateInfo(layer).IsName(funState_))
      baby->CrossFadeInFixedTime(funState_, crossFadeTime, layer, 0);
  }
  // The cap comes before the raise, so the target can stand one step over it: 0.5 becomes 0.52,
  // and the next push cuts it to 0.5 first.
  if (directionNext > directionMax) directionNext = directionMax;
  directionNext += increaseValue;
}

void ToySwingManager::Update() {
  if (!IsProcessing) return;
  const float dt = engine::Time::deltaTime();
  Sway();
  directionMin += (directionNext - directionMin) * std::clamp(dt, 0.0f, 1.0f);
  timerSlowDown += dt;
  timerSwingAudio += dt;
  if (timerSlowDown > timerSlowDownMaxTime) SlowDown();
  GiveACoinReward();
}

void ToySwingManager::Sway() {
  if (!swingTransform) return;
  engine::Quaternion q = startPos;
  // The offset goes into a quaternion component, not an angle, which is why the result is
  // normalized. Starting from startPos each frame keeps offsets from adding up.
  const float swing = directionMin * delta * std::sin(engine::Time::time() * speed);
  (axis_ == Axis::Z ? q.z : q.x) += swing;
  swingTransform->SetRotation(glm::normalize(q));
}

void ToySwingManager::SlowDown() {
  if (directionMin > increaseValue && directionNext > increaseValue) {
    directionNext -= decreaseValue;
    if (timerSwingAudio > timerSwingMaxTime) {
      if (IsBabyIn(toy_) && main && main->m_AudioManager) main->m_AudioManager->PlayAudioSwing();
      timerSwingAudio = 0;
    }
  }
  timerSlowDown = 0;
  if (slider) slider->SetValue(directionNext);
}

void ToySwingManager::GiveACoinReward() {
  timerCoinReward += engine::Time::deltaTime();
  if (timerCoinReward <= MainPrefsKidsRoom::MAX_COIN_REWARD_TOY_TIME) return;
  // The timer restarts even when no coin is due, so a swing pushed higher just afterwards waits a
  // full period.
  timerCoinReward = 0;
  if (directionNext > directionMax * 0.5f && IsBabyIn(toy_)) SpawnRewardCoin();
}

}  // namespace game
