#pragma once
// The timed moves that the racing cars and the camera share: a slide along x and a tilt out
// and back, one step each frame, cut short when `stopped` says so.
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/transform.h"
#include "engine/routine/routine.h"

namespace game::racing_motion {

// x goes from startX to endX over `duration` seconds; the first step runs at once.
engine::Routine SlideX(engine::WeakRef<engine::Transform> target, float startX, float endX, float duration,
                       std::function<bool()> stopped);

// The rotation turns to endRot over `half` seconds and back to where it was over as long.
engine::Routine TiltAndBack(engine::WeakRef<engine::Transform> target, engine::Quaternion endRot, float half,
                            std::function<bool()> stopped);

}  // namespace game::racing_motion
