#pragma once
// Local times after a length of real time. Adding hours to a local time directly would
// be an hour off whenever a daylight-saving change falls in between.
#include "engine/time/date_time.h"

namespace game {

// The local time (the machine's zone) `elapsed` after the local time `now`. A `now` that
// no zone rule can read falls back to adding `elapsed` to it.
engine::DateTime LocalTimeAfter(engine::DateTime now, engine::TimeSpan elapsed);

}  // namespace game
