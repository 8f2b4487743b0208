/*
 * Turns the halves one after the other: the first covers progress 0 to 0.5, the second 0.5 to 1.
 */
#include "game/line_puzzle/framework/spare/progress_ring_zm.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"

namespace game {
namespace {

void Turn(engine::RectTransform* half, float share) {
  if (!half) return;
  engine::Vector3 e = half->localEulerAngles();
  e.z = 180 - 180 * share;
  half->SetLocalEulerAngles(e);
}

}  // namespace

void ProgressRingZM::SetProgress(float progress) {
  // At progress 0.75 the shares are 1 and 0.5, so the halves stand at 0 and 90 degrees.
  Turn(firstHalf.get(), std::clamp(2 * progress, 0.0f, 1.0f));
  Turn(secondHalf.get(), std::clamp(2 * progress - 1, 0.0f, 1.0f));
}

}  // namespace game
