/*
 * Passes animator state changes on to the kids room. The sound and slide hooks find the room's
 * root by object name on each call and go through its references, while the coin hook goes
 * straight to the counter. A missing root, manager or counter skips that call without an error.
 */
#include "game/baby_home/care_rooms/kids_room_state_hooks.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/baby_home/care_rooms/care_room_audio.h"
#include "game/baby_home/care_rooms/care_room_hub.h"
#include "game/baby_home/care_rooms/kids_room_manager.h"
#include "game/baby_home/care_rooms/main_kids_room.h"
#include "game/baby_home/care_rooms/main_prefs_kids_room.h"
#include "game/baby_home/care_rooms/room_coin_counter.h"

namespace game {

namespace {
MainKidsRoom* Root() { return ComponentOnObject<MainKidsRoom>(MainPrefsKidsRoom::CLASS_OBJECT); }
}  // namespace

void AudioToyFunBehaviour::OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  MainKidsRoom* root = Root();
  if (root && root->m_AudioManager) root->m_AudioManager->PlayAudioToyFun();
}

void EventSlideExit::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&, int) {
  MainKidsRoom* root = Root();
  if (root && root->m_KidsRoomManager) root->m_KidsRoomManager->PlayerIsDownExitFromToy();
}

void CoinRewardDestroyer::OnStateExit(engine::Animator& coin, const engine::AnimatorStateInfo&, int) {
  // The destroy below stands outside this check, so a coin goes even when no counter is found.
  if (auto* counter = ComponentOnObject<ValuesKidRoom>(MainPrefsKidsRoom::VALUES_KID_ROOM)) counter->UpdateCoinsCount(1);
  engine::Destroy(coin.gameObject());
}

}  // namespace game
