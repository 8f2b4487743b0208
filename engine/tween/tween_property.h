#pragma once
// What a tween reads from and writes to its object, by kind.
#include "engine/tween/tween_record.h"

namespace engine {

// Takes the start value from the object (unless SetFrom gave one) when the tween starts.
void CaptureStart(TweenRecord& r);
// Puts the blend `e` between start and end (beyond 0..1 for overshooting eases) on the
// object, or hands it to a Value tween's callback. Colours are kept within 0..1.
void ApplyBlend(TweenRecord& r, float e);

}  // namespace engine
