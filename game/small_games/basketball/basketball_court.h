#pragma once
// The basketball scene's 3D world: the court, the basket with its ring, hoop, backboard
// and net, the floor's trigger, the launch points and the ball templates.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game::basketball {

class Hoop;

namespace court {

// World sizes the ring is tuned with: a ball of BALL_RADIUS drops cleanly through a ring
// of RING_RADIUS when its centre passes within RING_RADIUS - BALL_RADIUS - RING_TUBE.
inline constexpr float RING_RADIUS = 0.45f;
inline constexpr float RING_TUBE = 0.02f;
inline constexpr float BALL_RADIUS = 0.14f;
// The basket's scale at load; a special ball grows it to 1.
inline constexpr float BASKET_SCALE = 0.7f;
inline const engine::Vector3 BASKET_POSITION{0, 3.2f, 0};

struct Basket {
  engine::GameObject* basket;  // moved by the player, grown by special balls
  Hoop* hoop;
  engine::GameObject* net;
};

void Court();
Basket BuildBasket();
// The floor's trigger, below the launch points.
engine::GameObject* Floor();
std::vector<engine::GameObject*> SpawnPoints();
// The ball templates under a switched-off parent: two ordinary kinds and a special one.
std::vector<engine::GameObject*> BallTemplates(const char* specialSuffix);

}  // namespace court
}  // namespace game::basketball
