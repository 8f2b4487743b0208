/*
 * Decides the baby's next animation with an ordered table: flags first, then the state that has
 * just played, then a numbered idle. A separate function picks that idle's number.
 */
#include "game/baby_home/baby_state_choice.h"

#include "game/shared/main_prefs.h"

namespace game {
namespace {

// How fast an idle takes over: softly after a touch, a refusal or talking, slowly after
// waking, at once otherwise.
float IdleFade(const std::string& current) {
  if (current == MainPrefs::ANIM_LEGS_TOUCHED_LEFT || current == MainPrefs::ANIM_LEGS_TOUCHED_RIGHT ||
      current == MainPrefs::ANIM_TALKING || current == MainPrefs::ANIM_DONT_WANT_NOTHNIG ||
      current == MainPrefs::ANIM_SURPRISED_STILL_HUNGRY)
    return 0.3f;
  if (current == MainPrefs::ANIM_WAKE_UP) return 0.6f;
  return 0;
}

}  // namespace

BabyStateChoice ChooseBabyState(const BabyFlags& f, const std::string& current, int idleNumber) {
  using P = MainPrefs;
  // The order settles conflicts: with IsSleeping and IsCrying both set, the sleeping row is met
  // first and crying is never reached. Moving a row changes which flag wins.
  if (f.isLayingDown) return {P::ANIM_SLEEP_IDLE, 0.4f};
  if (f.IsSleeping) return {P::ANIM_SLEEP_IDLE, 0.1f};
  if (f.waitingForToy) return {P::ANIM_WAITING_FOR_TOY, 0.4f};
  if (f.isPlayingLeft) return {P::ANIM_PLAYING_LEFT, 0.2f};
  if (f.isPlayingRight) return {P::ANIM_PLAYING_RIGHT, 0.2f};
  if (f.waitingForMilk) return {P::ANIM_WAIT_FOR_MILK, 0.4f};
  if (f.isMilking) return {P::ANIM_DRINKING_MILK, 0.7f};
  if (f.isListening) return {P::ANIM_LISTEN_LOOP, 0.2f};
  if (f.IsDirty) return {P::ANIM_DIRTY, 0.2f, true};
  if (f.IsCrying) return {P::ANIM_CRYING, 0.2f};
  if (f.isTalking) return {P::ANIM_TALKING, 0.5f};
  // No flag is set from here on, so the current state alone decides.
  if (current == P::ANIM_TURN_LEFT) return {P::ANIM_IDLE_2, 0.3f};
  if (current == P::ANIM_FUN) return {P::ANIM_IDLE_2, 0.3f, true};
  if (current == P::ANIM_TURN_RIGHT) return {P::ANIM_IDLE_1, 0.3f};
  if (current == P::ANIM_BATH_IDLE) return {P::ANIM_BATH_IDLE, 0.3f};
  // Coming from ANIM_WAKE_UP with idle number 2, this gives "Idle_2" with a fade of 0.6.
  return {P::ANIM_IDLE_PREFIX + std::to_string(idleNumber), IdleFade(current), true, true};
}

int NextIdle(int coin, int draw, int lastIdle) {
  // Tested before `lastIdle`, so 0 may follow 0; only the draws 1 to 3 are kept from repeating.
  // With a last idle of 2, a draw of 2 becomes 3; with 3, a draw of 3 becomes 1.
  if (coin == 1) return 0;
  if (draw != lastIdle) return draw;
  return draw == 3 ? 1 : draw + 1;
}

}  // namespace game
