/*
 * Lights the room, moves the baby between the floor and the toys, and runs the particles. EnterToy
 * saves the character's local pose, swaps the walking camera, controls and navigation for the
 * toy's, and hangs the character on the toy's seat. ExitFromToy undoes this from LastSeletedToy
 * and the saved pose, so it relies on an earlier EnterToy. SEATS, parents, cameras and guis are
 * all indexed in Toys order and have to change together.
 */
#include "game/baby_home/care_rooms/kids_room_manager.h"

#include <array>
#include <string>

#include "engine/core/transform.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/render_settings.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/joint_trigger.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"
#include "game/baby_home/care_rooms/toy_slide_manager.h"
#include "game/shared/main_prefs.h"

namespace game {

namespace {

using Names = MainPrefsKidsRoom;

// How the baby sits in each toy, in Toys order.
struct Seat {
  const char* state;
  // Local to the toy's seat, as is euler, which is in degrees.
  engine::Vector3 position;
  engine::Vector3 euler;
};
const std::array<Seat, 4> SEATS = {{
    {Names::ANIM_STATE_SWING_0, {0, -1.836f, -0.05f}, {0, -178.32f, 0}},
    {Names::ANIM_STATE_SWING_1, {0, -1.512f, -0.028f}, {-5.116f, -1.261f, 0.499f}},
    {Names::ANIM_STATE_SLIDE_IDLE, {-0.029f, -0.39f, -0.339f}, {0, 180, 0}},
    {Names::ANIM_STATE_CAROUSEL_IDLE, {0.998f, 0.702f, 0.284f}, {0, 64.348f, 0}},
}};
const engine::Vector3 SLIDE_PART_POSITION{-0.006f, -1.371f, 0.073f};
const engine::Vector3 SLIDE_FOOT_POSITION{-5.13f, 1.068851f, -7.5f};
const engine::Vector3 SLIDE_FOOT_EULER{0, 90, 0};

// Gives null for an index outside the list, so a toy without a camera or panel is simply passed
// over by ShowToyView.
template <class T>
T* At(const std::vector<engine::WeakRef<T>>& list, int index) {
  return index >= 0 && index < static_cast<int>(list.size()) ? list[index].get() : nullptr;
}

}  // namespace

void KidsRoomManager::Initialize(MainKidsRoom* root) {
  main = root;
  EnableFogAndNewLightning();
}

void KidsRoomManager::EnableFogAndNewLightning() {
  if (!engine::GameObject::Find(MainPrefs::CLASS_OBJECT)) return;
  engine::RenderSettings::SetFog(false);
  engine::RenderSettings::SetAmbientSkyColor(ambientHDR);
  engine::RenderSettings::SetAmbientEquatorColor(equatorHDR);
  engine::RenderSettings::SetAmbientGroundColor(groundHDR);
}

void KidsRoomManager::EnterToy(int toy) {
  if (toy < 0 || toy >= static_cast<int>(SEATS.size()) || !character) return;
  IsInTheToy = true;
  if (main && main->m_AudioManager) main->m_AudioManager->StopAudioSteps();
  // Read before SetParent below: until then these values are relative to the player, afterwards
  // they would be relative to the seat.
  lastPlayerPosition = character->transform()->localPosition;
  lastPlayerRotation = character->transform()->localRotation;
  LastSeletedToy = toy;
  EnableParticles(false);
  SetNavigation(false);
  if (characterShadow) characterShadow->SetActive(false);
  if (mainGUI) mainGUI->SetActive(false);
  if (cameraMain) cameraMain->SetEnabled(false);
  ShowToyView(toy, true);

  const Seat& seat = SEATS[toy];
  const std::array<engine::Transform*, 4> parents = {swing01.get(), swing02.get(), slide.get(), carousel.get()};
  if (toy == static_cast<int>(Toys::Slide) && slide) {
    slide->gameObject()->SetActive(true);
    // Every ride starts from the same pose, wherever the last one left the part.
    slide->localPosition = SLIDE_PART_POSITION;
    slide->localRotation = engine::Quat::identity;
  }
  if (characterAnimator) characterAnimator->Play(seat.state);
  engine::Transform* body = character->transform();
  // Only the character changes parent. The player stays on the floor, so ExitFromToy can restore
  // the saved local pose under it.
  body->SetParent(parents[toy], false);
  body->localPosition = seat.position;
  body->SetLocalEulerAngles(seat.euler);
  ResetHatSoon();
}

void KidsRoomManager::ExitFromToy() {
  if (main && main->m_AudioManager) {
    main->m_AudioManager->StopAudioCarousel();
    main->m_AudioManager->StopAudioSwing();
  }
  IsInTheToy = false;
  if (main && main->m_SlideManager) main->m_SlideManager->IsTouchedTheToy = false;
  if (slide) slide->gameObject()->SetActive(false);
  SetNavigation(true);
  ShowToyView(LastSeletedToy, false);
  if (cameraMain) cameraMain->SetEnabled(true);
  if (mainGUI) mainGUI->SetActive(true);
  if (characterShadow) characterShadow->SetActive(true);
  if (character && player) {
    engine::Transform* body = character->transform();
    body->SetParent(player->transform(), false);
    body->localPosition = lastPlayerPosition;
    body->localRotation = lastPlayerRotation;
  }
  ResetHatSoon();
}

void KidsRoomManager::PlayerIsDownExitFromToy() {
  // The exit comes first: it enables the agent that Warp needs and puts the character back under
  // the player, so moving the player carries the baby along.
  ExitFromToy();
  if (!player) return;
  engine::Transform* t = player->transform();
  // Through the agent, which would otherwise pull the baby back to where it stood.
  const engine::Vector3 foot = t->parent() ? t->parent()->TransformPoint(SLIDE_FOOT_POSITION) : SLIDE_FOOT_POSITION;
  // Warp takes a world position. With the parent at y = -1.068851, the local foot (-5.13,
  // 1.068851, -7.5) becomes (-5.13, 0, -7.5).
  if (auto* agent = player->GetComponent<engine::NavMeshAgent>()) agent->Warp(foot);
  t->localPosition = SLIDE_FOOT_POSITION;
  t->SetLocalEulerAngles(SLIDE_FOOT_EULER);
}

void KidsRoomManager::SetNavigation(bool enable) {
  if (!player) return;
  if (auto* nav = player->GetComponent<PlayerNavController>()) nav->SetEnabled(enable);
  if (auto* agent = player->GetComponent<engine::NavMeshAgent>()) agent->SetEnabled(enable);
}

void KidsRoomManager::ShowToyView(int toy, bool show) {
  if (engine::GameObject* camera = At(cameras, toy)) camera->SetActive(show);
  if (engine::GameObject* gui = At(guis, toy)) gui->SetActive(show);
}

void KidsRoomManager::EnableParticles(bool enable) {
  for (auto& system : particles) {
    if (!system) continue;
    enable ? system->Play() : system->Stop();
  }
}

// Kept apart from EnableParticles because EnterToy stops the particles without touching their
// colliders; IEnableParticles switches both.
void KidsRoomManager::EnableParticleColliders(bool enable) {
  for (auto& collider : particleColloders)
    if (collider) collider->SetEnabled(enable);
}

void KidsRoomManager::EnableParticlesWithDelay(bool enable) { StartRoutine(IEnableParticles(enable)); }

engine::Routine KidsRoomManager::IEnableParticles(bool enable) {
  co_await engine::Seconds(PARTICLES_DELAY);
  EnableParticles(enable);
  EnableParticleColliders(enable);
}

void KidsRoomManager::ResetHatSoon() {
  // No routine is started on an inactive component, so the hat then keeps its shape.
  if (isActiveAndEnabled()) StartRoutine(IResetHat());
}

engine::Routine KidsRoomManager::IResetHat() {
  co_await engine::Seconds(SPEED_CHRISTMAS_HAT_RESET);
  if (jointTriggerChristmasHat) jointTriggerChristmasHat->ResetChristmasHat();
}

void KidsRoomManager::QuitGame() {
  // The visit's coin counter is found by its object's name, which the scene has to use as well.
  GoHomeWithCoins(ComponentOnObject<ValuesKidRoom>(MainPrefsKidsRoom::VALUES_KID_ROOM));
}

}  // namespace game
