#pragma once
// Kept on "Ads" for the hub's wiring; the reminders of the other platform would live here,
// and it has none.
#include "engine/core/component.h"

namespace game {

class iOSLocalNotification : public engine::Behaviour {};

}  // namespace game
