#pragma once
// Reminder notifications on Android.
// Least form that records the hub's calls, to be completed with the badge and the notifications.
#include "engine/core/component.h"

namespace game {

class UNativeLibNotification : public engine::Behaviour {};

}  // namespace game
