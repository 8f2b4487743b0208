#pragma once
// Reminder notifications on one platform.
// Least form that records the hub's calls, to be completed by the ads layer.
#include "engine/core/component.h"

namespace game {

class iOSLocalNotification : public engine::Behaviour {};

}  // namespace game
