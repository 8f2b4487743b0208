// The baby falling asleep and waking: the camera turns, the blanket comes down and spreads,
// the bottle and the rattle move aside, and all of it back on waking.
#include <cmath>

#include "engine/core/transform.h"
#include "engine/time/mathf.h"
#include "engine/time/time.h"
#include "game/baby_home/audio_character.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::Quaternion;
using engine::Vector3;
using P = MainPrefs;
using CV = CharacterValues;


// Yaw in degrees, -180 to 180.
float Yaw(const Quaternion& q) {
  // Folding matters for the subtractions made below: a reading of 350 becomes -10, so it lies 10
  // degrees from a yaw of 0 and not 350.
  float y = engine::Quat::EulerAngles(q).y;
  if (y > 180) y -= 360;
  return y;
}

}  // namespace

// Only starts the lay-down. The flag isMovingCameraForSleeping stays set until
// MoveCameraAndBlanketForSleeping finds the night pose reached, and SleepStatus turns true there,
// not here.
void CharacterController::Sleeping() {
  CrossFade(P::ANIM_LAY_DOWN, 0.2f);
  isLayingDown = true;
  isMovingCameraForSleeping = true;
  SetCrying(false);
  if (ShopManager* shop = Shop()) shop->ShowAccessories(false);
}

// The list is positional and must keep the order DayScene uses. Milk and rattle go to the same
// kind of target, so swapping them would move the wrong prop without any error.
CharacterController::SleepScene CharacterController::NightScene() const {
  return {cameraSleepingTarget, blanketTargetPosition, blanketTargetRotation, milkTargetPosition, rattleTargetPosition};
}

CharacterController::SleepScene CharacterController::DayScene() const {
  return {cameraDefaultRotation, blanketDefaultPosition, blanketDefaultRotation, milkDefaultPosition,
          rattleDefaultPosition};
}

// Each call covers the share dt * speed of the distance still left, so the motion slows as it
// nears its end. At dt 0.02 and speed 2.5 that is 5% per frame. The target is approached rather
// than hit, which is why the callers test with a tolerance. Missing objects are skipped one by
// one.
void CharacterController::MoveSleepScene(const SleepScene& to, const SleepSpeeds& speeds, float dt) {
  if (mainCamera) {
    engine::Transform* camera = mainCamera->transform();
    camera->localRotation = engine::Quat::Lerp(camera->localRotation, to.camera, dt * speeds.camera);
  }
  if (blanket) {
    engine::Transform* cover = blanket->transform();
    cover->localPosition = engine::Vec::Lerp(cover->localPosition, to.blanketPosition, dt * speeds.blanketPosition);
    cover->localRotation = engine::Quat::Lerp(cover->localRotation, to.blanketRotation, dt * speeds.blanketRotation);
  }
  if (bottleTargetTransform)
    bottleTargetTransform->localPosition = engine::Vec::Lerp(bottleTargetTransform->localPosition, to.milk, dt * speeds.props);
  if (toyTargetTransform)
    toyTargetTransform->localPosition = engine::Vec::Lerp(toyTargetTransform->localPosition, to.rattle, dt * speeds.props);
}

// Sets the pose in one step. The blanket's blend shape is not part of a SleepScene, so
// ForceSleeping sets that weight itself.
void CharacterController::PlaceSleepScene(const SleepScene& at) {
  if (mainCamera) mainCamera->transform()->localRotation = at.camera;
  if (blanket) {
    blanket->transform()->localPosition = at.blanketPosition;
    blanket->transform()->localRotation = at.blanketRotation;
  }
  if (bottleTargetTransform) bottleTargetTransform->localPosition = at.milk;
  if (toyTargetTransform) toyTargetTransform->localPosition = at.rattle;
}

// One frame of the lay-down, followed by the closing steps once the pose is reached. A missing
// object gets a fixed value for the end test instead of a measured one.
void CharacterController::MoveCameraAndBlanketForSleeping() {
  const float dt = engine::Time::deltaTime();
  MoveSleepScene(NightScene(), {2.5f, 2.5f, 2, 2}, dt);
  engine::Transform* camera = mainCamera ? mainCamera->transform() : nullptr;
  engine::Transform* cover = blanket ? blanket->transform() : nullptr;
  float weight = rendererBlanket ? rendererBlanket->GetBlendShapeWeight(0) : 100;
  // The blanket starts to spread only after it has come down below 2.25. From weight 0 the easing
  // then needs roughly 0.9 seconds to pass 99.
  if (rendererBlanket && cover && cover->localPosition.y < 2.25f) {
    weight = engine::Mathf::Lerp(weight, 100, dt * 5);
    rendererBlanket->SetBlendShapeWeight(0, weight);
  }
  const float coverY = cover ? cover->localPosition.y : 2;
  const float turned = camera ? std::abs(Yaw(camera->localRotation) - Yaw(cameraDefaultRotation)) : 14;
  if (!(weight > 99 && coverY > 1.45f && turned > Yaw(cameraSleepingTarget) - precisionZero)) return;

  // Lowered before the closing steps, which belong to the end of the motion and not to each of its
  // frames.
  isMovingCameraForSleeping = false;
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (values) {
    values->EnableGUIButton(true, CV::BUTTON_SLEEP);
    values->EnableGUIButton(true, CV::BUTTON_GAMES);
    // From here CharacterValues adds sleep over time and its cry and dirt check returns early.
    values->SleepStatus = true;
  }
  ButtonGamesTo(P::ANIM_NOSE_IDLE);
  if (blendManager) blendManager->sleepingState = true;
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->PlayAudioSleeping();
  SetZzzz(true);
  RequestInterstitial();
}

// Starts the way back. IsSleeping falls at once, but SleepStatus stays true until
// MoveCameraAndBlanketForSleepingBackward ends, so the baby cannot start crying during the motion.
void CharacterController::WakeUp() {
  isMovingCameraForSleepingBackward = true;
  CrossFade(P::ANIM_WAKE_UP, 0.2f);
  IsSleeping = false;
  if (blendManager) blendManager->wakeUpState = true;
}

void CharacterController::MoveCameraAndBlanketForSleepingBackward() {
  const float dt = engine::Time::deltaTime();
  MoveSleepScene(DayScene(), {3.5f, 3, 3, 3.5f}, dt);
  engine::Transform* camera = mainCamera ? mainCamera->transform() : nullptr;
  engine::Transform* cover = blanket ? blanket->transform() : nullptr;
  // Missing parts get values that already pass the end test: weight 0, default height, no yaw
  // left.
  float weight = rendererBlanket ? rendererBlanket->GetBlendShapeWeight(0) : 0;
  if (rendererBlanket && cover && cover->localPosition.y < blanketDefaultPosition.y) {
    weight = engine::Mathf::Lerp(weight, 0, dt * 5);
    rendererBlanket->SetBlendShapeWeight(0, weight);
  }
  const float coverY = cover ? cover->localPosition.y : blanketDefaultPosition.y;
  const float yawLeft = camera ? std::abs(Yaw(camera->localRotation) - Yaw(cameraDefaultRotation)) : 0;
  if (!(weight < 1 && yawLeft < precisionZero && coverY > blanketDefaultPosition.y - precisionZero)) return;

  isMovingCameraForSleepingBackward = false;
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (values) {
    values->EnableGUIButtons(true, CV::BUTTON_NO_BUTTON);
    // Must come before CheckForCryDirtyEvents below, which does nothing while SleepStatus is true.
    values->SleepStatus = false;
  }
  // Removes the small remainder the easing leaves, so the next lay-down starts from the exact day
  // pose.
  PlaceSleepScene(DayScene());
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->StopAudio();
  if (values) values->CheckForCryDirtyEvents();
  SetZzzz(false);
  if (ShopManager* shop = Shop()) shop->ShowAccessories(true);
  RequestInterstitial();
}

// Puts the baby into the sleeping state without any motion; LoadPrefsAndCheckStatus uses it when
// the stored status says asleep.
void CharacterController::ForceSleeping() {
  // A wake-up under way is kept: the focus reload that calls this still reads the stored
  // sleep status, which the wake-up clears only when it ends.
  if (isMovingCameraForSleepingBackward) return;
  IsSleeping = true;
  // Drops a lay-down still in motion, since the final pose is set directly below.
  isMovingCameraForSleeping = false;
  isLayingDown = false;
  Play(P::ANIM_SLEEP_IDLE, 0);
  PlaceSleepScene(NightScene());
  if (rendererBlanket) rendererBlanket->SetBlendShapeWeight(0, 100);
  if (blendManager) blendManager->ForceCloseEyes();
  SetZzzz(true);
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  ShopManager* shop = Shop();
  // The dirt is shown from here because CheckForCryDirtyEvents skips a sleeping baby.
  if (shop && values && values->BathroomPercent < CV::MIN_BATHROOM_PERCENT) shop->UpdateDirtyBodyMaterials(true);
  ButtonGamesTo(P::ANIM_NOSE_IDLE);
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->PlayAudioSleeping();
  if (blendManager) blendManager->sleepingState = true;
  if (shop) shop->ShowAccessories(false);
  if (!values) return;
  // Disables all buttons but sleep. The games button has to follow, or this call would switch it
  // off again.
  values->EnableGUIButtons(false, CV::BUTTON_SLEEP);
  values->EnableGUIButton(true, CV::BUTTON_GAMES);
  values->CheckForSleepButtonVideoAd();
}

// Cuts to idle at once and clears tears and Zzzz, while SetIdleState blends over 0.2 seconds and
// leaves both alone.
void CharacterController::ForceSetIdleState() {
  Play(P::ANIM_IDLE_0, 0);
  Play(P::ANIM_EMPTY, LAYER_OVERLAY);
  SetCryDropsLeftRightEye(false);
  SetZzzz(false);
}

void CharacterController::SetIdleState() {
  CrossFade(P::ANIM_IDLE_0, 0.2f);
  CrossFade(P::ANIM_EMPTY, 0.2f, LAYER_OVERLAY);
}

void CharacterController::ReceivedSleepFlaskRewardAndHide() {
  if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr) {
    // The sum is capped: 90 becomes 115 and then MAX_PERCENT.
    values->SleepPercent = std::clamp(values->SleepPercent + 25, 0, CV::MAX_PERCENT);
    values->UpdateGUISleepPercent();
    values->ShowSleepButtonVideoAd(false);
  }
  WakeUp();
  // The buttons stay off during the wake-up; the end of the backward motion enables them again.
  if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr)
    values->EnableGUIButtons(false, CV::BUTTON_NO_BUTTON);
  ButtonGamesTo(P::ANIM_EMPTY);
}

void CharacterController::ShowSleepFlaskReward() {
  if (panelSleepFlaskReward) panelSleepFlaskReward->SetActive(true);
}

}  // namespace game
