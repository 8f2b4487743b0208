// The milk bottle and the rattle: the player drags them to the baby; the bottle at the mouth
// makes it drink, the rattle let go near a hand makes it play; the head follows the prop.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/time/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/event_system.h"
#include "game/baby_home/audio_character.h"
#include "game/baby_home/blend_manager.h"
#include "game/baby_home/character_controller.h"
#include "game/baby_home/character_values.h"
#include "game/baby_home/hint.h"
#include "game/baby_home/main.h"
#include "game/shared/main_prefs.h"

namespace game {
namespace {

using engine::Mathf::Clamp01;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using P = MainPrefs;
using CV = CharacterValues;

// Does not limit t itself; the callers pass values already held between 0 and 1.
float Lerp(const Vector2& range, float t) { return range.x + (range.y - range.x) * t; }

}  // namespace

// Handles a press, a hold and a release in that order within one call. A press turns into a
// waiting flag, the hold moves dragablePos, which BottleMotion and RattleMotion chase later in the
// same Update, and the release decides how the drag ends.
void CharacterController::PointerInput() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const Vector2 screen = engine::Input::mousePosition();
  const Vector3 viewport = camera->ScreenToViewportPoint({screen.x, screen.y, 0});
  // Blocks a new pick-up while either prop is in use, so the bottle and the rattle are not started
  // together by a press.
  const bool busy = waitingForToy || isPlayingLeft || isPlayingRight || waitingForMilk || isMilking;
  // A press on a control or a dialog in front of a prop is that control's, not the prop's.
  const bool pressed = engine::Input::GetMouseButtonDown(0) && !engine::EventSystem::IsPointerOverGameObject();

  if (pressed && !busy) {
    const engine::Ray ray = camera->ScreenPointToRay(screen);
    if (auto hit = engine::Physics::Raycast(ray.origin, ray.direction);
        hit && hit->collider && hit->collider->gameObject()->tag == P::TAG_DRAGABLE) {
      // Set before it is known whether the baby accepts the prop. If it is refused, no waiting
      // flag is set, and the hold and release steps below then leave the prop alone.
      isDragable = true;
      const std::string& name = hit->collider->gameObject()->name;
      CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
      if (name == P::BOTTLE_MILK) {
        // Missing values count as no milk and lead to the hint.
        if (values && values->MilkCount != 0) {
          WaitingForMilk();
        } else if (Hint* hint = main ? main->m_Hint.get() : nullptr) {
          hint->StartCoroutineShowHint(hint->iconNoMilk, Hint::HINT_TEXT_NO_MILK);
        }
      } else if (name == P::TOY_RATTLE) {
        WaitingForToy();
      }
    }
  }
  // The prop heads for the pointer from the press on, so it never sets off toward where
  // an earlier drag left it.
  if (isDragable && engine::Input::GetMouseButton(0)) {
    const bool bottle = waitingForMilk || isMilking;
    const Vector2 across = bottle ? horizontalBottleConstrain : horizontalRattleConstrain;
    // The limits are shares of the screen, which are then mapped onto the prop's local range. For
    // the bottle, 0.17 to 0.75 across gives x from -0.609 to 0.725, so the ends of
    // bottleTargetHorizontal are not reached.
    const float x = Clamp01(std::clamp(viewport.x, across.x, across.y));
    const float y = Clamp01(std::clamp(viewport.y, verticalConstrain.x, verticalConstrain.y));
    const float dt = engine::Time::deltaTime();
    if (bottle) {
      dragablePos.x = Lerp(bottleTargetHorizontal, x);
      dragablePos.y = Lerp(bottleTargetVertical, y);
      if (bottleTargetTransform) HeadFollows(*bottleTargetTransform, dt);
    } else if (IsToyProcessing()) {
      dragablePos.x = Lerp(rattleTargetHorizontal, x);
      dragablePos.y = Lerp(rattleTargetVertical, y);
      if (toyTargetTransform) HeadFollows(*toyTargetTransform, dt);
    }
  }
  // Checked in the press's frame too: a tap that ends at once still ends the drag.
  if (!engine::Input::GetMouseButtonUp(0) || !isDragable) return;
  // Letting go ends the feeding whether or not the bottle ever got to the mouth.
  if (waitingForMilk || isMilking) {
    MilkFinishedGiveAFun();
  } else if (IsToyProcessing()) {
    // The distances come from the last RattleMotion, which runs after this method, so they are a
    // frame old. When both hands are in reach, the first test wins.
    if (distLeft < 0.6f) {
      ToyPlayingLeft();
    } else if (distRight < 0.9f) {
      ToyPlayingRight();
    } else {
      StopFun();
      // Comes after StopFun and sends the rattle out by the nearer side: let go at 0.7 across it
      // leaves toward 1.2, at 0.3 toward -1.2.
      rattleHideX = viewport.x > 0.5f ? rattleHideTargetX : -rattleHideTargetX;
    }
  }
}

// Stores the prop's place as screen shares, which HeadLook later maps to angles. With dt 0.02 a
// tenth of the remaining way is covered per call, so the gaze trails the prop a little.
void CharacterController::HeadFollows(const engine::Transform& prop, float dt) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const Vector3 v = camera->WorldToViewportPoint(prop.position());
  headTargetHorizontal += (v.x - headTargetHorizontal) * Clamp01(dt * 5);
  headTargetVertical += (v.y - headTargetVertical) * Clamp01(dt * 5);
}

// The flags are tested in order of priority, so a bottle picked up again on its way back follows
// the drag even though isBottleReturning is still set.
void CharacterController::BottleMotion(float dt) {
  engine::Transform* bottle = bottleTargetTransform.get();
  if (!bottle) return;
  if (waitingForMilk) {
    bottle->localPosition = engine::Vec::Lerp(bottle->localPosition, dragablePos, dt * 8);
    if (headTransform) bottle->LookAt(*headTransform);
  } else if (isMilking) {
    // MouthContact has by now hung the bottle under the head, so this position and these angles
    // are relative to the head and the bottle moves along with it.
    bottle->localPosition = engine::Vec::Lerp(bottle->localPosition, bottleDrinkingPos, dt * 8);
    bottle->localRotation = engine::Quat::Lerp(bottle->localRotation, engine::Quat::Euler(bottleDrinkingAngles), dt * 8);
  } else if (isBottleReturning) {
    const Quaternion rest = engine::Quat::Euler(bottleAnglesDefault);
    bottle->localPosition = engine::Vec::Lerp(bottle->localPosition, bottlePosDefault, dt * 8);
    bottle->localRotation = engine::Quat::Lerp(bottle->localRotation, rest, dt * 8);
    // Easing only draws nearer to the rest pose, so within these margins it is snapped there and
    // the return ends.
    if (engine::Quat::Angle(bottle->localRotation, rest) < 0.01f &&
        glm::distance(bottle->localPosition, bottlePosDefault) < 0.01f) {
      bottle->localPosition = bottlePosDefault;
      bottle->localRotation = rest;
      isBottleReturning = false;
    }
  }
}

void CharacterController::RattleMotion(float dt) {
  engine::Transform* rattle = toyTargetTransform.get();
  if (!rattle) return;
  if (waitingForToy) {
    rattle->localPosition = engine::Vec::Lerp(rattle->localPosition, dragablePos, dt * 8);
    if (headTransform) {
      const Vector3 toHead = headTransform->position() - rattle->position();
      // A direction of almost no length cannot be normalized, so the rattle keeps its rotation
      // when it sits on the head's position.
      if (glm::length(toHead) > 1e-5f) {
        const Quaternion facing = engine::Quat::LookRotation(glm::normalize(toHead));
        const float angle = engine::Quat::Angle(rattle->rotation(), facing);
        // Limits the turn to 180 degrees per second: at 90 degrees off and dt 0.02 the step is 3.6
        // / 90 = 0.04. The test for zero avoids a division by it.
        const float step = angle > 0 ? std::min(1.0f, 180 * dt / angle) : 1.0f;
        rattle->SetRotation(engine::Quat::Slerp(rattle->rotation(), facing, step));
      }
    }
    // The names are crossed on purpose of use: distRight measures to the left hand and distLeft to
    // the right, matching the play that each hand leads to.
    if (transformLeftHand) distRight = glm::distance(rattle->position(), transformLeftHand->position());
    if (transformRightHand) distLeft = glm::distance(rattle->position(), transformRightHand->position());
  } else if (isPlayingLeft || isPlayingRight) {
    const Vector3& pos = isPlayingLeft ? toyPosLeftHand : toyPosRightHand;
    const Vector3& angles = isPlayingLeft ? toyAnglesLeftHand : toyAnglesRightHand;
    // ToyPlaying has put the rattle under the hand, so these are offsets from that hand.
    rattle->localPosition = engine::Vec::Lerp(rattle->localPosition, pos, dt * 4);
    rattle->localRotation = engine::Quat::Lerp(rattle->localRotation, engine::Quat::Euler(angles), dt * 4);
    if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr) values->UpdateFunEvent();
  } else if (isToyReturning) {
    const Quaternion rest = engine::Quat::Euler(rattleAnglesDefault);
    rattle->localRotation = engine::Quat::Lerp(rattle->localRotation, rest, dt * 8);
    // The return has two legs. The rattle first slides out sideways to rattleHideX, then is put at
    // x -1.2 and eases in to its rest at -0.59. One let go on the right therefore leaves at 1.2
    // and comes back from the left.
    if (!isToyRetargeting) {
      rattle->localPosition.x += (rattleHideX - rattle->localPosition.x) * Clamp01(dt * 8);
      if (std::abs(rattle->localPosition.x - rattleHideX) < 0.01f) {
        rattle->localPosition = {-rattleHideTargetX, rattlePosDefault.y, rattlePosDefault.z};
        isToyRetargeting = true;
      }
    } else {
      rattle->localPosition = engine::Vec::Lerp(rattle->localPosition, rattlePosDefault, dt * 8);
      // Both rotation and position must have settled before the snap; clearing both flags leaves
      // the next return to begin with the sideways leg.
      if (engine::Quat::Angle(rattle->localRotation, rest) < 0.01f &&
          glm::distance(rattle->localPosition, rattlePosDefault) < 0.001f) {
        rattle->localPosition = rattlePosDefault;
        rattle->localRotation = rest;
        isToyReturning = false;
        isToyRetargeting = false;
      }
    }
  }
}

// Called after BottleMotion, so the distance is measured from where the bottle stands in this
// frame. It starts the drinking once and afterwards reports an eating event each frame.
void CharacterController::MouthContact() {
  if (!bottleTopTransform || !blendManager || !blendManager->transformMouthDown) return;
  test = glm::distance(bottleTopTransform->position(), blendManager->transformMouthDown->position());
  if (isMilking) {
    if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr) values->UpdateEatEvent();
  } else if (test < 0.4f && waitingForMilk) {
    waitingForMilk = false;
    isMilking = true;
    if (animatorMilkBottle) animatorMilkBottle->SetBool(P::ANIM_BOTTLE_DRINK, true);
    CrossFade(P::ANIM_DRINKING_MILK, 0.2f);
    if (headTransform) {
      lastHeadRotation = headTransform->localRotation;
      // Keeping the world pose stops the bottle from jumping when its parent changes; BottleMotion
      // then eases it to the drinking pose.
      if (bottleTargetTransform) bottleTargetTransform->SetParent(headTransform.get(), true);
    }
    if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->PlayAudioEat();
    CrossFade(P::ANIM_EMOTION_MILK_DRINK, 0.2f, LAYER_OVERLAY);
  }
}

// The animator's pose is either the target itself or, while a prop is in play, the source of the
// yaw alone. Blending from lastHeadRotation instead of from the animated pose carries the motion
// over frames, so switching between the two targets gives no jerk.
void CharacterController::HeadLook(float dt) {
  engine::Transform* head = headTransform.get();
  if (!head) return;
  const Quaternion animated = head->localRotation;
  head->localRotation = lastHeadRotation;
  Quaternion target = animated;
  float rate = 7;
  if (waitingForMilk || isMilking || waitingForToy) {
    float yaw = engine::Quat::EulerAngles(animated).y;
    if (yaw < 0) yaw += 360;
    // The screen shares pick a point between the limits: 0.5 and 0.5 give -40 + 0.5 * 60 = -10 and
    // -23.598 + 0.5 * 40 = -3.598. Clamping keeps a prop outside the view from turning the head
    // past them.
    target = engine::Quat::Euler(headTargetLeft + Clamp01(headTargetHorizontal) * (headTargetRight - headTargetLeft), yaw,
                                 headTargetBottom + Clamp01(headTargetVertical) * (headTargetTop - headTargetBottom));
    rate = 6;
  }
  head->localRotation = engine::Quat::Lerp(lastHeadRotation, target, dt * rate);
  // Kept for the next frame, when the animator may have replaced the head's rotation.
  lastHeadRotation = head->localRotation;
}

void CharacterController::ShowMilkBottleAndRattle(bool show) {
  for (engine::Transform* t : {bottleTargetTransform.get(), bottleShadowTransform.get(), toyTargetTransform.get(),
                               toyShadowTransform.get()})
    if (t) t->gameObject()->SetActive(show);
}

void CharacterController::WaitingForMilk() {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  // A full baby refuses before any flag is set, so the drag that asked for this moves nothing and
  // crying is left as it is.
  if (values && values->EatPercent >= 91) {
    CrossFade(P::ANIM_DONT_WANT_NOTHNIG, 0.3f);
    return;
  }
  // A repeated call during the same wait does not restart the animation or the head blend.
  if (!waitingForMilk) {
    waitingForMilk = true;
    dragablePos.z = dragableBottleZ;
    if (!isMilking) {
      CrossFade(P::ANIM_WAIT_FOR_MILK, 0.2f);
      if (headTransform) lastHeadRotation = headTransform->localRotation;
    }
  }
  // Also empties the face layer and stops the audio, but leaves the waiting animation on the body
  // running.
  SetCrying(false);
}

void CharacterController::MilkFinishedGiveAFun() {
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->StopAudio();
  CrossFade(P::ANIM_EMPTY, 0.2f, LAYER_OVERLAY);
  if (headTransform) lastHeadRotation = headTransform->localRotation;
  // Only a drinking bottle hangs under the head, so this has to be tested before isMilking is
  // cleared. The rest position is relative to this object, so the return needs the old parent
  // back.
  if (isMilking && bottleTargetTransform) bottleTargetTransform->SetParent(transform(), true);
  waitingForMilk = false;
  isMilking = false;
  isBottleReturning = true;
  if (animatorMilkBottle) animatorMilkBottle->SetBool(P::ANIM_BOTTLE_DRINK, false);
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  // The limit lies just under the one for refusing: at 90 the baby is pleased with the meal, yet
  // would still accept another bottle.
  if (values && values->EatPercent > 89)
    PlayFunWithAudio();
  else
    CrossFade(P::ANIM_SURPRISED_STILL_HUNGRY, 0.2f);
}

void CharacterController::WaitingForToy() {
  // A rattle already in a hand stays there; waiting again would pull it away in the middle of
  // play.
  if (isPlayingLeft || isPlayingRight) return;
  CrossFade(P::ANIM_WAITING_FOR_TOY, 0.5f);
  waitingForToy = true;
  dragablePos.z = dragableRattleZ;
  if (headTransform) lastHeadRotation = headTransform->localRotation;
  SetCrying(false);
}

void CharacterController::ToyPlayingLeft() { ToyPlaying(true); }
void CharacterController::ToyPlayingRight() { ToyPlaying(false); }

// Playing left is the rattle in the right hand, and the other way round.
void CharacterController::ToyPlaying(bool left) {
  CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr;
  if (values) values->UpdateFunPercent(REMOVE_FUN_PERCENT_VALUE, false);
  CrossFade(left ? P::ANIM_PLAYING_LEFT : P::ANIM_PLAYING_RIGHT, 0.5f);
  // Ends the drag branch of RattleMotion, so the distances stop changing and the head returns to
  // its animation.
  waitingForToy = false;
  (left ? isPlayingLeft : isPlayingRight) = true;
  engine::Transform* hand = (left ? transformRightHand : transformLeftHand).get();
  // The world pose is kept, and RattleMotion eases the rattle into the grip from wherever it was
  // let go.
  if (toyTargetTransform && hand) toyTargetTransform->SetParent(hand, true);
  // Without this the next release anywhere would still count as the end of a rattle drag and be
  // judged by the old distances.
  isDragable = false;
  // Sets the side to leave by when the play is over; a drag that misses both hands sets its own
  // side instead.
  rattleHideX = left ? -rattleHideTargetX : rattleHideTargetX;
  if (values) values->EnableGUIButtons(false, CV::BUTTON_FUN);
  CrossFade(P::ANIM_EMOTION_PLAYING_FUN, 0.2f, LAYER_OVERLAY);
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->PlayAudioFun();
}

void CharacterController::StopFun() {
  waitingForToy = isPlayingLeft = isPlayingRight = false;
  isToyReturning = true;
  if (CharacterValues* values = main ? main->m_CharacterValues.get() : nullptr)
    values->EnableGUIButtons(true, CV::BUTTON_NO_BUTTON);
  // rattlePosDefault is relative to this object, so the rattle must leave the hand before it can
  // return there.
  if (toyTargetTransform) toyTargetTransform->SetParent(transform(), true);
  // Has to come before PlayFunWithAudio, or it would cut off the laugh that call starts.
  if (AudioCharacter* audio = main ? main->audioCharacter.get() : nullptr) audio->StopAudio();
  PlayFunWithAudio();
}

}  // namespace game
