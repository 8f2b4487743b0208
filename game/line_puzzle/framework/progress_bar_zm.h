#pragma once
// A horizontal bar whose filled part grows from minSize (progress 0) to the full width of
// its area (progress 1). Progress is not clamped. The bar's width is its size delta: it
// hangs from one anchor point, its left edge.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class RectTransform;
}

namespace game {

class ProgressBarZM : public engine::Behaviour {
 public:
  engine::WeakRef<engine::RectTransform> barFillArea;
  engine::WeakRef<engine::RectTransform> bar;
  float minSize = 60;  // canvas units

  // At the end of this frame, once the layout has its size.
  void SetProgress(float progress);
  // From `fromProgress` at once to `toProgress`, linear, after `startDelay` seconds.
  void SetProgressAnimated(float fromProgress, float toProgress, float animDuration, float startDelay);
  float WidthFor(float progress) const;

  // A copy (a pooled list entry) takes its own bar.
  void Awake() override;
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ProgressBarZM>(*this); }

 private:
  engine::Routine ISetProgress(float progress);
};

}  // namespace game
