#pragma once
// The primary pointer's edges as the steering reads them inside physics steps: a press or
// release is seen by the first step after it, even when the frame it came in had no step.
namespace game::runner {

bool PointerDownSinceStep();
bool PointerHeld();

}  // namespace game::runner
