#pragma once
// The wall clock. It reads the system unless a test fixes it; a fixed clock stands still
// until it is advanced, so a test decides exactly how much time passes.
#include "engine/time/date_time.h"

namespace engine {

class Clock {
 public:
  // Local time (the machine's time zone).
  static DateTime Now();
  // UTC. A fixed clock has no zone, so there UtcNow equals Now.
  static DateTime UtcNow();

  // From now on Now and UtcNow return `now` until advanced or released.
  static void SetFixed(DateTime now);
  // Moves the fixed clock forward (or back, for a negative span); on the system clock it
  // adds an offset that lasts until UseSystem.
  static void Advance(TimeSpan span);
  // Back to the system clock, with no offset.
  static void UseSystem();
};

}  // namespace engine
