#pragma once
// The reminder schedule and the exit to the background.
// Least form that records the hub's calls, to be completed with the badge and the notifications.
#include "engine/core/component.h"

namespace game {

class NotificationsRegister : public engine::Behaviour {};

}  // namespace game
