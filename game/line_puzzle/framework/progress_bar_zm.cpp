/*
 * Turns a progress value into the bar's width, either once at the end of the frame or through a
 * width tween. Both paths use WidthFor, so the same progress ends at the same width.
 */
#include "game/line_puzzle/framework/progress_bar_zm.h"

#include "engine/ui/clone_remap.h"
#include "engine/ui/rect_transform.h"
#include "game/line_puzzle/framework/ui_animation_zm.h"

namespace game {

void ProgressBarZM::Awake() {
  if (const engine::GameObject* original = copiedFrom()) {
    barFillArea = engine::RemapIntoCopy(barFillArea, original, gameObject());
    bar = engine::RemapIntoCopy(bar, original, gameObject());
  }
}

// With minSize 60 and an area 300 wide, progress 0.5 gives 60 + 240 * 0.5 = 180. Without an area,
// every progress gives minSize.
float ProgressBarZM::WidthFor(float progress) const {
  engine::RectTransform* area = barFillArea.get();
  const float full = area ? area->rect().width : minSize;
  return minSize + (full - minSize) * progress;
}

void ProgressBarZM::SetProgress(float progress) { StartRoutine(ISetProgress(progress)); }

engine::Routine ProgressBarZM::ISetProgress(float progress) {
  co_await engine::EndOfFrame();
  if (engine::RectTransform* b = bar.get()) b->sizeDelta.x = WidthFor(progress);
}

void ProgressBarZM::SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay) {
  engine::RectTransform* b = bar.get();
  if (!b) return;
  // Earlier tweens go first, so that none keeps writing the width the new one drives.
  UIAnimationZM::DestroyAllAnimations(b->gameObject());
  const float from = WidthFor(fromProgress);
  b->sizeDelta.x = from;
  UIAnimationZM* grow = UIAnimationZM::Width(b, from, WidthFor(toProgress), animDuration);
  grow->startDelay = startDelay;
  grow->Play();
}

}  // namespace game
