/*
 * Sorts what enters the floor's trigger by the ball's own flags, and reports a miss through
 * OnBallMissed, which ends a game in the score mode.
 */
#include "game/small_games/basketball/trigger_game_over.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/small_games/basketball/ball_flags.h"
#include "game/small_games/basketball/basketball_rules.h"

namespace game::basketball {

void TriggerGameOver::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* object = other.gameObject();
  auto* flags = object->GetComponent<BallFlags>();
  // A ball without BallFlags cannot show that it scored, so it counts as a miss.
  if (TagContains(object->tag, "Ball") && !(flags && flags->scored)) {
    OnBallMissed->Raise();
    return;
  }
  // As a trigger the collider no longer blocks, so the ball falls on. Objects that are not balls
  // reach this line too.
  other.isTrigger = true;
}

}  // namespace game::basketball
