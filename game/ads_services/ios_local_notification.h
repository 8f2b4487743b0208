#pragma once
// Reminder notifications on one platform.
// Least form that records the hub's calls, to be completed with the badge and the notifications.
#include "engine/core/component.h"

namespace game {

class iOSLocalNotification : public engine::Behaviour {};

}  // namespace game
