/*
 * Moves the kids room's baby from tap to rest. Update turns a floor tap into a destination through
 * GoTo, and on frames without a tap RestIfStopped watches for the agent standing still.
 * IsStaySitted picks crawling or upright for speed, walk state and sound, while IsIdleAnimation
 * makes the rest step run once per stop. Initialize hands over the root, through which sounds,
 * dialogs and the tap mark's parent are reached.
 */
#include "game/baby_home/care_rooms/player_nav_controller.h"

#include <limits>

#include "engine/core/transform.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_forms.h"
#include "game/baby_home/care_rooms/care_room_tap.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/shared/main_prefs.h"

namespace game {

namespace {
constexpr float IDLE_CROSS_FADE = 0.06f;
constexpr float WALK_CROSS_FADE = 0.2f;
constexpr float TAP_ANGULAR_SPEED = 50;
constexpr float TAP_ACCELERATION = 1;
}  // namespace

void PlayerNavController::Initialize(MainKidsRoom* root) {
  main = root;
  IsStaySitted = true;
}

void PlayerNavController::Update() {
  const DialogSet* forms = main ? main->m_Forms.get() : nullptr;
  if (auto hit = FloorTap(MainPrefsKidsRoom::PLAYER, MainPrefsKidsRoom::COLLIDER_DONT_MAKE_STEPS, forms)) {
    GoTo(*hit);
    // The agent has not moved yet: the rest check waits for its next frame, or it would
    // take the new destination back at once.
    return;
  }
  RestIfStopped();
}

void PlayerNavController::GoTo(const engine::RaycastHit& hit) {
  HideHintGesture();
  if (agent) {
    agent->angularSpeed = TAP_ANGULAR_SPEED;
    agent->acceleration = TAP_ACCELERATION;
    agent->SetDestination(hit.point);
  }
  // Arms RestIfStopped again for the end of this move. IsStaySitted is left alone, so a second tap
  // on the way keeps an upright baby upright.
  IsIdleAnimation = false;
  if (main && main->m_KidsRoomManager) PlaceTapMark(cursor.get(), main->m_KidsRoomManager->canvasCursor.get());
  UpdateMoveAnimation();
  SetUprightClickable(true);
}

void PlayerNavController::RestIfStopped() {
  // A baby that has not been tapped yet also passes here once, which puts it into idle and
  // switches the upright button off.
  if (IsIdleAnimation || !IsCharacterStopped()) return;
  if (playerAnimator && !playerAnimator->GetCurrentAnimatorStateInfo(MainPrefs::ANIMATION_LAYER_0).IsName(IDLE_0))
    playerAnimator->CrossFadeInFixedTime(IDLE_0, IDLE_CROSS_FADE);
  IsIdleAnimation = true;
  // Aiming at its own position drops what is left of the old route.
  if (agent) agent->SetDestination(transform()->position());
  if (main && main->m_AudioManager) main->m_AudioManager->StopAudioSteps();
  IsStaySitted = true;
  SetUprightClickable(false);
}

void PlayerNavController::UpdateMoveAnimation() {
  const std::string& walk = IsStaySitted ? WALK : WALK_2_LEGS;
  if (agent) agent->speed = IsStaySitted ? SPEED_CRAWL : SPEED_UPRIGHT;
  // Looks at the state being faded into, so a tap during the fade does not start the same fade
  // again.
  if (playerAnimator && !playerAnimator->GetNextAnimatorStateInfo(MainPrefs::ANIMATION_LAYER_0).IsName(walk))
    playerAnimator->CrossFadeInFixedTime(walk, WALK_CROSS_FADE);
  if (!main || !main->m_AudioManager) return;
  IsStaySitted ? main->m_AudioManager->PlayAudioStepsSitted() : main->m_AudioManager->PlayAudioStepsUpright();
}

bool PlayerNavController::IsCharacterStopped() const {
  if (!agent) return true;
  const engine::Vector3 v = agent->velocity();
  // Compares the squared speed with the smallest normal float, about 1.2e-38, so in practice only
  // a velocity of zero counts as stopped.
  return glm::dot(v, v) < std::numeric_limits<float>::min();
}

void PlayerNavController::HideHintGesture() {
  if (hintHandAnimator) hintHandAnimator->gameObject()->SetActive(false);
}

void PlayerNavController::SetUprightClickable(bool clickable) {
  if (buttonUprighImage) buttonUprighImage->raycastTarget = clickable;
  if (subButtonUpright) subButtonUpright->interactable = clickable;
}

}  // namespace game
