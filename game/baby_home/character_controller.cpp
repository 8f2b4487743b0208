/*
 * Update moves the props, advances a sleep move or the bath, and then lets ChooseState pick a body
 * animation once the current one is done. The other methods set flags and start a cross fade at
 * once; ChooseState reads those flags later to decide what follows. Body animations run on layer 0
 * and faces on the overlay layer, so a change of mood usually has to address both. Initialize must
 * come first, since Update and LateUpdate do nothing before it.
 */
#include "game/baby_home/character_controller.h"

#include "engine/core/transform.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/ads_services/ad_mob_interstitial_ad.h"
#include "game/baby_home/audio_character.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/main.h"
#include "game/baby_home/shop_manager.h"
#include "game/baby_home/soap_movement.h"
#include "game/shared/main_prefs.h"

namespace game {

using P = MainPrefs;
using CV = CharacterValues;

void CharacterController::Initialize(Main* m) {
  main = m;
  // HeadLook blends from this value, so it starts at the real pose instead of swinging in from the
  // default rotation.
  if (headTransform) lastHeadRotation = headTransform->localRotation;
  SetZzzz(false);
  SetCryDropsLeftRightEye(false);
  IsInitialized = true;
}

void CharacterController::Update() {
  if (!IsInitialized) return;
  const float dt = engine::Time::deltaTime();
  PointerInput();
  BottleMotion(dt);
  RattleMotion(dt);
  MouthContact();

  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  // One branch runs per frame, with the sleep moves first, so the bath does not advance while the
  // camera is turning.
  if (isMovingCameraForSleeping) {
    MoveCameraAndBlanketForSleeping();
  } else if (isMovingCameraForSleepingBackward) {
    MoveCameraAndBlanketForSleepingBackward();
  } else if (IsInTheBathroom && values) {
    values->UpdateBathEvent();
    if (values->BathroomPercent >= CV::MIN_BATHROOM_PERCENT) IsCleaningTheBaby = true;
  }
  // The dirt values are at most 1, so this stops after a frame unless the bath above
  // keeps it going while the baby is clean enough.
  if (IsCleaningTheBaby) {
    ShopManager* shop = Shop();
    if (shop) shop->CleanUpTheBody();
    if (!shop || shop->DirtyValue < 1) IsCleaningTheBaby = false;
  }
  // Runs last so that flags changed by a drag, the bath or the mouth contact in this frame already
  // count in the choice.
  ChooseState();
}

void CharacterController::LateUpdate() {
  // HeadLook takes the head rotation it finds as the animated pose and writes its own over it, so
  // it belongs in the late pass.
  if (IsInitialized) HeadLook(engine::Time::deltaTime());
}

BabyFlags CharacterController::Flags() const {
  return {isLayingDown, IsSleeping, waitingForToy, isPlayingLeft, isPlayingRight, waitingForMilk,
          isMilking,    isListening, IsDirty,      IsCrying,      isTalking};
}

void CharacterController::ChooseState() {
  if (!animatorCharacter || IsPlaying()) return;
  const std::string current = animatorCharacter->GetCurrentAnimatorStateInfo(0).name;
  // This first call, with idle 0, only finds out whether the flags lead to an idle at all. If they
  // do, an idle number is drawn and the choice is made again with it.
  BabyStateChoice choice = ChooseBabyState(Flags(), current, 0);
  if (choice.idle) {
    ShopManager* shop = Shop();
    int idle = 0;
    // With the shop open the baby keeps to idle 0, and tempLastIdle is left as it was for the next
    // draw.
    if (!shop || !shop->IsShopOpened) {
      const int coin = engine::Random::Range(0, 2);
      idle = NextIdle(coin, coin == 1 ? 0 : engine::Random::Range(1, 4), tempLastIdle);
      tempLastIdle = idle;
    }
    choice = ChooseBabyState(Flags(), current, idle);
  }
  // The flag is turned into IsSleeping only after the choice, because Flags() had to report the
  // lying down once. The next choice then sees a sleeping baby.
  if (isLayingDown) {
    IsSleeping = true;
    isLayingDown = false;
  }
  CrossFade(choice.state.c_str(), choice.duration);
  if (choice.emptyOverlay) CrossFade(P::ANIM_EMPTY, 0.2f, LAYER_OVERLAY);
}

void CharacterController::CrossFade(const char* state, float duration, int layer) {
  if (animatorCharacter) animatorCharacter->CrossFade(state, duration, layer, 0);
}

void CharacterController::Play(const char* state, int layer) {
  if (animatorCharacter) animatorCharacter->Play(state, layer, 0);
}

bool CharacterController::IsName(const char* stateName) {
  // During IsPlaying the question goes to the state already read; at other times the animator is
  // asked directly.
  if (asked_) return asked_->IsName(stateName);
  return animatorCharacter && animatorCharacter->GetCurrentAnimatorStateInfo(0).IsName(stateName);
}

bool CharacterController::IsPlaying() {
  if (!animatorCharacter) return false;
  // A running cross fade counts as playing, so ChooseState cannot replace an animation that has
  // only begun to blend in.
  if (animatorCharacter->IsInTransition(0)) return true;
  // AnimLength's dozen name checks, every frame, all ask about this one state.
  const engine::AnimatorStateInfo current = animatorCharacter->GetCurrentAnimatorStateInfo(0);
  // Points at a local, so it must be null again before this method returns.
  asked_ = &current;
  const float length = AnimLength();
  asked_ = nullptr;
  // Compared as a share of the clip: at 0.8 a turn, with limit 0.75, is over, while an ordinary
  // idle, with limit 1, still plays.
  return current.normalizedTime < length;
}

float CharacterController::AnimLength() {
  // Mixes state names with flags. The flags shorten whatever state is current, even one that
  // started before the flag was set.
  const bool shorter = IsStillHungryIsDontWantNothing() || IsWakingUp() || isTalking || waitingForMilk ||
                       waitingForToy || IsTurning() || IsLegsTouched() || IsDirty || IsInTheBath();
  return shorter ? 0.75f : 1.0f;
}

bool CharacterController::IsLegsTouched() {
  return IsName(P::ANIM_LEGS_TOUCHED_LEFT) || IsName(P::ANIM_LEGS_TOUCHED_RIGHT);
}
// Asks which animation is current, whereas the isTalking flag says what was requested; the two can
// differ around a cross fade.
bool CharacterController::IsTalking() { return IsName(P::ANIM_TALKING); }
bool CharacterController::IsStillHungryIsDontWantNothing() {
  return IsName(P::ANIM_DONT_WANT_NOTHNIG) || IsName(P::ANIM_SURPRISED_STILL_HUNGRY);
}
bool CharacterController::IsWakingUp() { return IsName(P::ANIM_WAKE_UP); }
bool CharacterController::IsTurning() {
  return IsName(P::ANIM_TURN_LEFT) || IsName(P::ANIM_FUN) || IsName(P::ANIM_TURN_RIGHT);
}
bool CharacterController::IsInTheBath() { return IsName(P::ANIM_BATH_IDLE); }

// Turns and leg touches are not listed, so a new touch may replace one of them as soon as its
// cross fade has ended. Fun and waking up are listed by name and have to finish first.
bool CharacterController::CannotTouched() {
  return waitingForMilk || isMilking || waitingForToy || isPlayingLeft || isPlayingRight || IsName(P::ANIM_FUN) ||
         IsSleeping || isLayingDown || IsName(P::ANIM_WAKE_UP) ||
         (animatorCharacter && animatorCharacter->IsInTransition(0)) || IsInTheBathroom || IsDirty || IsCrying;
}

void CharacterController::TurnLeft() {
  if (!CannotTouched()) CrossFade(P::ANIM_TURN_LEFT, 0.2f);
}
void CharacterController::TurnRight() {
  if (!CannotTouched()) CrossFade(P::ANIM_TURN_RIGHT, 0.2f);
}
void CharacterController::Touched() {
  if (!CannotTouched()) PlayFunWithAudio();
}
void CharacterController::LegsTouchedLeft() {
  if (!CannotTouched()) CrossFade(P::ANIM_LEGS_TOUCHED_LEFT, 0.2f);
}
void CharacterController::LegsTouchedRight() {
  if (!CannotTouched()) CrossFade(P::ANIM_LEGS_TOUCHED_RIGHT, 0.2f);
}

void CharacterController::PlayFunWithAudio() {
  CrossFade(P::ANIM_FUN, 0.2f);
  CrossFade(P::ANIM_EMOTION_PLAYING_FUN, 0.2f, LAYER_OVERLAY);
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->PlayAudioLaugh();
}

// Turning crying off stops the character's audio whatever it was playing and empties the overlay,
// so a caller that wants a new face or sound must start it afterwards. The body animation is left
// to ChooseState.
void CharacterController::SetCrying(bool crying) {
  IsCrying = crying;
  SetCryDropsLeftRightEye(crying);
  AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr;
  if (crying) {
    CrossFade(P::ANIM_CRYING, 0.2f);
    CrossFade(P::ANIM_EMOTION_SAD, 0.2f, LAYER_OVERLAY);
    if (audio) audio->PlayAudioCrying();
  } else {
    if (audio) audio->StopAudio();
    CrossFade(P::ANIM_EMPTY, 0.1f, LAYER_OVERLAY);
  }
}

// Cleaning only clears the flag and the materials; the dirty body animation ends when ChooseState
// next picks a state.
void CharacterController::SetDirty(bool dirty) {
  IsDirty = dirty;
  if (dirty) {
    CrossFade(P::ANIM_DIRTY, 0.2f);
    CrossFade(P::ANIM_EMPTY, 0.2f, LAYER_OVERLAY);
  }
  if (ShopManager* shop = Shop()) shop->UpdateDirtyBodyMaterials(dirty);
}

// Brings the body's look in line with BathroomPercent without touching IsDirty or any animation.
void CharacterController::CheckForDirtySetOnlyMaterials() {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  ShopManager* shop = Shop();
  if (values && shop) shop->UpdateDirtyBodyMaterials(values->BathroomPercent < CV::MIN_BATHROOM_PERCENT);
}

void CharacterController::SetTalking(bool talking) {
  isTalking = talking;
  if (talking) {
    isListening = false;
    CrossFade(P::ANIM_TALKING, 0.5f);
    CrossFade(P::ANIM_EMOTION_TALK, 0.2f, LAYER_OVERLAY);
  } else if (IsInTheBathroom) {
    CrossFade(P::ANIM_BATH_IDLE, 0.2f);
    CrossFade(P::ANIM_EMOTION_BATH_SMILE, 0.2f, LAYER_OVERLAY);
  } else {
    CrossFade(P::ANIM_EMPTY, 0.2f, LAYER_OVERLAY);
  }
}

void CharacterController::SetListening() {
  // Stays set until SetTalking(true) clears it.
  isListening = true;
  CrossFade(P::ANIM_GOING_TO_LISTEN, 0.2f);
}

void CharacterController::SetZzzz(bool show) {
  if (!zZzz) return;
  if (show)
    zZzz->Play();
  else
    zZzz->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
}

void CharacterController::SetCryDropsLeftRightEye(bool show) {
  for (engine::ParticleSystem* drops : {cryDopsLeftEye.get(), cryDopsRightEye.get()}) {
    if (!drops) continue;
    if (show)
      drops->Play();
    else
      drops->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  }
}

void CharacterController::BathIdle() {
  IsInTheBathroom = true;
  // Set directly rather than through SetDirty, which would also update the body materials;
  // UpdateBodyInBathroom takes care of the body below.
  IsDirty = false;
  Play(P::ANIM_BATH_IDLE, 0);
  SetCrying(false);
  // Must follow SetCrying(false), which fades this same layer to empty and would wipe out the
  // smile.
  CrossFade(P::ANIM_EMOTION_BATH_SMILE, 0.2f, LAYER_OVERLAY);
  SwitchBathStyleButton(true);
  if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr) values->StopDiaperSmell();
  if (ShopManager* shop = Shop()) shop->UpdateBodyInBathroom();
}

void CharacterController::QuitBathroom() {
  // Lets callers ask to leave at any time; without it, a call outside the bathroom would cut the
  // current animation to idle.
  if (!IsInTheBathroom) return;
  IsInTheBathroom = false;
  if (SoapMovement* soap = main ? main->soapMovement.get() : nullptr) soap->RemoveAllBubbles();
  if (ShopManager* shop = Shop()) shop->UpdateBodyAfterBathroom();
  Play(P::ANIM_EMPTY, LAYER_OVERLAY);
  Play(P::ANIM_IDLE_0, 0);
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->StopAudio();
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (!values) return;
  values->EnableGUIButton(true, CV::BUTTON_SHOP);
  values->EnableGUIButton(true, CV::BUTTON_GAMES);
  // The old dirty state is lifted before CheckForCryDirtyEvents looks at the values. Below 4 it
  // stays as it is at this point.
  if (values->BathroomPercent >= 4) SetDirty(false);
  values->CheckForCryDirtyEvents();
  SwitchBathStyleButton(false);
  values->CheckAndEnableDiaperSmellParticles();
}

// The two buttons are switched oppositely, so the bath style button shows in place of the shop
// button.
void CharacterController::SwitchBathStyleButton(bool on) {
  if (buttonBathStyleObj) buttonBathStyleObj->SetActive(on);
  if (buttonShopObj) buttonShopObj->SetActive(!on);
}

void CharacterController::EnableTouchAndProps(bool enable) {
  if (touchObj) touchObj->SetActive(enable);
  if (milkBottleCollider) milkBottleCollider->SetEnabled(enable);
  if (toyRattleCollider) toyRattleCollider->SetEnabled(enable);
}

void CharacterController::RequestInterstitial() {
  if (main && main->interstitial) main->interstitial->ShowInterstitialAfterWhile(1);
}

// Null when either main or the shop is absent, so callers test the result.
ShopManager* CharacterController::Shop() const { return main ? main->m_ShopManager.get() : nullptr; }

void CharacterController::ButtonGamesTo(const char* state) {
  if (animatorButtonGames) animatorButtonGames->CrossFade(state, 0.2f);
}

}  // namespace game
