/*
 * Each frame turns the coin by speed times frame time: at 350, a 0.02 s frame gives 7 degrees.
 */
#include "game/baby_home/care_rooms/coin_reward_rotation.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game {

void CoinRewardRotation::Update() { transform()->Rotate(engine::Vec3::up, engine::Time::deltaTime() * speed); }

}  // namespace game
