/*
 * Holds the steps the toys share, reaching the room through the root given to Initialize. Until
 * then, or when a manager is missing, the helpers do nothing or answer false or null.
 */
#include "game/baby_home/care_rooms/kids_room_toy.h"

#include "game/baby_home/care_rooms/care_room_tap.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/player_nav_controller.h"

namespace game {

void KidsRoomToy::Initialize(MainKidsRoom* root) { main = root; }

void KidsRoomToy::HideHintGesture() {
  if (hintHandAnimator) hintHandAnimator->gameObject()->SetActive(false);
}

void KidsRoomToy::BeginPush() {
  HideHintGesture();
  if (KidsRoomManager* manager = main ? main->m_KidsRoomManager.get() : nullptr)
    PlaceTapMark(manager->cursorToys.get(), manager->canvasCursor.get());
}

void KidsRoomToy::SpawnRewardCoin() {
  if (!coinReward || !transformContainerCoinReward) return;
  // The coin template is kept inactive and a copy starts the same way, so it must be switched on
  // before its animation can play.
  engine::Instantiate(coinReward.get(), transformContainerCoinReward.get())->SetActive(true);
}

bool KidsRoomToy::IsBabyIn(int toy) const {
  const KidsRoomManager* manager = main ? main->m_KidsRoomManager.get() : nullptr;
  // Both parts are needed: the last selected toy alone does not say that the baby is sitting in
  // it.
  return manager && manager->IsInTheToy && manager->LastSeletedToy == toy;
}

engine::Animator* KidsRoomToy::BabyAnimator() const {
  PlayerNavController* nav = main ? main->m_PlayerNavController.get() : nullptr;
  return nav ? nav->playerAnimator.get() : nullptr;
}

}  // namespace game
