/*
 * Both handlers ignore everything but the player's collider and pass the event to the room
 * manager. Entering turns this object's own name into a toy index, so the trigger objects must
 * keep the names listed in ToyOfTrigger. Leaving does the same work whichever toy it was.
 */
#include "game/baby_home/care_rooms/toy_trigger_enter.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"

namespace game {

namespace {

using Names = MainPrefsKidsRoom;

// Looked up anew on every event. A missing room object or manager gives null, and both handlers
// then do nothing.
KidsRoomManager* RoomManager() {
  auto* root = ComponentOnObject<MainKidsRoom>(Names::CLASS_OBJECT);
  return root ? root->m_KidsRoomManager.get() : nullptr;
}

bool IsPlayer(const engine::Collider& other) { return other.gameObject()->name == Names::PLAYER; }

}  // namespace

int ToyTriggerEnter::ToyOfTrigger(const std::string& name) {
  if (name == Names::COLLIDER_SWING_01) return static_cast<int>(Toys::Swing01);
  if (name == Names::COLLIDER_SWING_02) return static_cast<int>(Toys::Swing02);
  if (name == Names::COLLIDER_SLIDE) return static_cast<int>(Toys::Slide);
  if (name == Names::COLLIDER_CAROUSEL) return static_cast<int>(Toys::Carousel);
  return -1;
}

void ToyTriggerEnter::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  const int toy = ToyOfTrigger(gameObject()->name);
  KidsRoomManager* manager = RoomManager();
  if (toy >= 0 && manager) manager->EnterToy(toy);
}

void ToyTriggerEnter::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (KidsRoomManager* manager = RoomManager()) {
    // The colliders go off at once, while the particles themselves return through the delayed
    // call.
    manager->EnableParticleColliders(false);
    manager->EnableParticlesWithDelay(true);
  }
}

}  // namespace game
