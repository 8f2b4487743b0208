/*
 * Records on the ball itself that it has hit this collider, so that Hoop::OnTriggerEnter can pass
 * the flag to ScoreShot when the ball drops through.
 */
#include "game/small_games/basketball/check_ball_hit.h"

#include "engine/core/game_object.h"
#include "engine/physics/collision.h"
#include "game/small_games/basketball/ball_flags.h"
#include "game/small_games/basketball/basketball_rules.h"

namespace game::basketball {

void CheckBallHit::OnCollisionEnter(const engine::Collision& collision) {
  engine::GameObject* ball = collision.gameObject;
  if (!ball || !TagContains(ball->tag, "Ball")) return;
  // A ball without BallFlags has nowhere to keep the mark and is passed over.
  if (auto* flags = ball->GetComponent<BallFlags>()) flags->touchedRing = true;
}

}  // namespace game::basketball
