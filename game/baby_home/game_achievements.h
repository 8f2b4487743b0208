#pragma once
// The platform's leaderboards. Least form, to be completed with the device services.
#include "engine/core/component.h"

namespace game {

class GameAchievements : public engine::Behaviour {};

}  // namespace game
